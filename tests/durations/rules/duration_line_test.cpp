/*
 * Feeds single lines to Add_Duration_Line and checks both the status it returns and the running
 * total it adds to. A counted line adds its seconds, while a skipped or too large one must leave
 * the total as it was. The second test works at the two ends of the 64-bit range.
 */
#include "durations/rules/duration_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
    const char *line;
    int status;
    std::int64_t adds;
};

TEST(AddDurationLine, CountsOnlyWholeDurationLines) {
    const LineCase cases[] = {
        {"1:30:00\n", LINE_COUNTED, 5400},
        {"   0:30:00\n", LINE_COUNTED, 1800},
        {"\t12:34:56 chapter one\r\n", LINE_COUNTED, 12 * 3600 + 34 * 60 + 56},
        {"1:75:90\n", LINE_COUNTED, 3600 + 75 * 60 + 90},
        {"1:5:300\n", LINE_COUNTED, 3600 + 5 * 60 + 30},  // two characters of seconds at most
        {"1234567:-5: 3\n", LINE_COUNTED, 1234567LL * 3600 - 5 * 60 + 3},
        {"1:2:3\n", LINE_SKIPPED, 0},
        {"9:05:0\n", LINE_SKIPPED, 0},
        {"notes 1:00:00\n", LINE_SKIPPED, 0},
        {"\n", LINE_SKIPPED, 0},
        // Pass the seven-character check but convert fewer than three fields.
        {"1234567\n", LINE_SKIPPED, 0},
        {":::::::\n", LINE_SKIPPED, 0},
        {"1:234:56\n", LINE_SKIPPED, 0},
        {"12:3456\n", LINE_SKIPPED, 0},
        {"99999999999:00\n", LINE_SKIPPED, 0},  // huge hours, but not a whole duration
        {"2147483647:00:00\n", LINE_COUNTED, 2147483647LL * 3600},
        {"2147483648:00:00\n", LINE_TOO_LARGE, 0},
        {"4294967297:00:00\n", LINE_TOO_LARGE, 0},
    };
    for (const auto &c : cases) {
        // Copied because the function is handed a writable buffer, which a literal is not.
        std::string line = c.line;
        // Starts at 10 so that a total wrongly cleared or overwritten shows.
        std::int64_t total = 10;
        EXPECT_EQ(Add_Duration_Line(line.data(), &total), c.status) << c.line;
        EXPECT_EQ(total, 10 + c.adds) << c.line;
    }
}

TEST(AddDurationLine, RefusesASumBeyond64Bits) {
    // Adds about 7.7 trillion seconds where only 100 are left.
    std::string line = "2147483647:59:59\n";
    const std::int64_t near_max = INT64_MAX - 100;
    std::int64_t total = near_max;
    EXPECT_EQ(Add_Duration_Line(line.data(), &total), LINE_TOO_LARGE);
    EXPECT_EQ(total, near_max);

    std::string negative = "0000001:-5:-5\n";
    total = INT64_MIN + 1;
    // The net gain is 3600 - 305 = 3295, but the total is one above the minimum, so taking off the
    // minutes and seconds before adding the hours would overflow.
    EXPECT_EQ(Add_Duration_Line(negative.data(), &total), LINE_COUNTED);
    EXPECT_EQ(total, INT64_MIN + 1 + 3600 - 305);
}

}  // namespace
