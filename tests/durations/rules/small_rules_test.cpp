/*
 * Checks three small helpers against tables of inputs and expected results: trimming leading
 * blanks, the seven-character look of a time, and splitting seconds into hours, minutes and
 * seconds.
 */
#include "durations/rules/small_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TrimCase {
    std::string in;
    std::string out;
};

TEST(LTrim, DropsOnlyLeadingBlanks) {
    const TrimCase cases[] = {
        {"", ""},           {"  \t\n", ""},       {"  \t1:00:00\n", "1:00:00\n"}, {" a b ", "a b "},
        {"\v\f\r1", "1"},   {"\xA0 x", "\xA0 x"},  // bytes above 0x7F are text, never blanks
        {"\x85x", "\x85x"},
    };
    for (const auto &c : cases) {
        std::string copy = c.in;
        // The old content makes an all-blank input fail unless the terminator is written.
        char out[64] = "garbage";
        LTrim(copy.c_str(), out);
        EXPECT_EQ(out, c.out) << '"' << c.in << '"';
        LTrim(copy.data(), copy.data());  // in place
        // Compared as C strings, since trimming in place leaves the string's size() unchanged.
        EXPECT_STREQ(copy.c_str(), c.out.c_str()) << '"' << c.in << '"';
    }
}

TEST(FtnCheckHMS, LooksAtExactlySevenCharacters) {
    // "12:34:5" passes with seven characters of digits and colons, while "1:00:0\n" fails on its
    // seventh.
    const std::pair<const char *, int> cases[] = {
        {"1:00:00", 1}, {"12:34:56", 1},   {"1234567", 1},  {":::::::", 1},  {"1:00:00 and more", 1},
        {"12:34:5", 1}, {"1:2:3", 0},      {"1:00:0\n", 0}, {"-1:00:00", 0}, {" 1:00:00", 0},
        {"", 0},        {"1:00:0\xB0", 0}, {"1:0a:00", 0},
    };
    for (const auto &[text, want] : cases) EXPECT_EQ(Ftn_CheckHMS(text), want) << '"' << text << '"';
}

TEST(ExtractHMSFromStime, SplitsTruncatingTowardZero) {
    struct Case {
        std::int64_t total, hours;
        int minutes, seconds;
    };
    // Negative totals carry the sign into each nonzero part: -61 gives 0, -1, -1.
    const Case cases[] = {
        {0, 0, 0, 0},
        {59, 0, 0, 59},
        {3599, 0, 59, 59},
        {3600, 1, 0, 0},
        {25 * 3600 + 61, 25, 1, 1},
        {-61, 0, -1, -1},
        {INT64_MAX, INT64_MAX / 3600, 30, 7},
    };
    for (const auto &c : cases) {
        // No case expects -7, so an output left unwritten shows up.
        std::int64_t h = -7;
        int m = -7, s = -7;
        Extract_HMS_from_Stime(c.total, &h, &m, &s);
        EXPECT_EQ(h, c.hours) << c.total;
        EXPECT_EQ(m, c.minutes) << c.total;
        EXPECT_EQ(s, c.seconds) << c.total;
    }
}

}  // namespace
