/*
 * Holds Scan_HMS against sscanf on random short texts, comparing the count of fields and then the
 * fields themselves. Hours that an int cannot hold are left out there and checked against fixed
 * answers in the second test.
 */
#include "durations/rules/hms_scan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The C library's own "%d:%2d:%2d" is the yardstick, wherever its result is
// defined (hours inside an int).
TEST(ScanHMS, AgreesWithTheCLibrary) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(20261218);
    const char alphabet[] = "0123456789::::  \t\n+-x";
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int len = static_cast<int>(rng() % 14);
        for (int i = 0; i < len; ++i) text += alphabet[rng() % (sizeof alphabet - 1)];
        int h = 111, m = 222, s = 333;
        const int want = std::sscanf(text.c_str(), "%d:%2d:%2d", &h, &m, &s);
        std::int64_t gh = 111;
        int gm = 222, gs = 333;
        const int got = Scan_HMS(text.c_str(), &gh, &gm, &gs);
        if (got >= 1 && (gh < INT_MIN || gh > INT_MAX)) continue;  // undefined for the C library
        // sscanf gives EOF, which is negative, for text that is empty or all white space, where
        // Scan_HMS gives 0.
        ASSERT_EQ(got, want < 0 ? 0 : want) << '"' << text << '"';
        // Only fields that were converted are compared.
        if (got >= 1) {
            ASSERT_EQ(gh, h) << '"' << text << '"';
        }
        if (got >= 2) {
            ASSERT_EQ(gm, m) << '"' << text << '"';
        }
        if (got >= 3) {
            ASSERT_EQ(gs, s) << '"' << text << '"';
        }
    }
}

TEST(ScanHMS, HoursBeyondAnIntStayOutOfRange) {
    // One past INT_MAX still comes back exact; hours further out come back as the cap with their
    // sign.
    const std::pair<const char *, std::int64_t> cases[] = {
        {"2147483647:00:00", 2147483647},
        {"2147483648:00:00", 2147483648},
        {"4294967297:00:00", HMS_HOURS_CAP},  // would wrap to 1 in 32 bits
        {"99999999999999999999999999:00:00", HMS_HOURS_CAP},
        {"00000000000000000000000001:00:00", 1},
        {"-2147483649:0:0", -HMS_HOURS_CAP},
    };
    for (const auto &[text, hours] : cases) {
        std::int64_t h = 0;
        int m = 0, s = 0;
        EXPECT_EQ(Scan_HMS(text, &h, &m, &s), 3) << text;
        EXPECT_EQ(h, hours) << text;
    }
}

}  // namespace
