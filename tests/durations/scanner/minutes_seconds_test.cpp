#include "durations/scanner/minutes_seconds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "durations/rules/hms_scan.h"

namespace {

bool is_skipped(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// Scan_HMS on the hours, their colon and the line up to its line feed is
// the yardstick; whatever follows the line feed (here random bytes) must
// never change a result. A text left to Scan_HMS must really have the run
// of blanks that sends it there.
TEST(ReadMinutesSeconds, AgreesWithScanHMSWhateverFollowsTheLine) {
    std::mt19937 rng(20261218);
    const char alphabet[] = "0123456789:::  \t\v\f\r+-x\x80";
    const char after[] = "0123456789: \t\n+-";
    for (int n = 0; n < 200000; ++n) {
        std::string line;
        // Runs of up to seven blanks now and then, around the most that
        // are skipped in a word.
        const int length = static_cast<int>(rng() % 14);
        for (int i = 0; i < length; ++i) {
            const char c = alphabet[rng() % (sizeof alphabet - 1)];
            line.append(is_skipped(c) && rng() % 3 == 0 ? 1 + rng() % 7 : 1, c);
        }
        std::string buffer = line + '\n';
        for (int i = 0; i < 16; ++i) buffer += after[rng() % (sizeof after - 1)];
        int minutes = 0;
        int seconds = 0;
        const int got = Read_Minutes_Seconds(buffer.c_str(), &minutes, &seconds);
        if (got == LINE_FIELDS_LEFT) {
            std::size_t run = 0, longest = 0;
            for (const char c : line) {
                run = is_skipped(c) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            EXPECT_GT(longest, static_cast<std::size_t>(LINE_FIELD_BLANKS_MAX)) << '"' << line << '"';
            continue;
        }
        std::int64_t want_hours = 0;
        int want_minutes = 0;
        int want_seconds = 0;
        const int want = Scan_HMS(("7:" + line + '\n').c_str(), &want_hours, &want_minutes, &want_seconds);
        ASSERT_EQ(got + 1, want < 1 ? 1 : want) << '"' << line << '"';
        if (got >= 1) {
            ASSERT_EQ(minutes, want_minutes) << '"' << line << '"';
        }
        if (got >= 2) {
            ASSERT_EQ(seconds, want_seconds) << '"' << line << '"';
        }
    }
}

}  // namespace
