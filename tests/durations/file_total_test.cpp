#include "durations/file_total.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_file.h"

namespace {

using namespace std::string_literals;

struct FileCase {
    const char *what;
    std::string bytes;
    int status;
    std::int64_t total;
};

std::string long_line(std::size_t length, const std::string &tail) { return std::string(length, 'x') + tail; }

const FileCase kFiles[] = {
    {"empty file", "", TOTAL_OK, 0},
    {"no duration line", "title\nnotes\n\n", TOTAL_OK, 0},
    {"three lines", "1:30:00\n0:45:30\n2:00:00\n", TOTAL_OK, 4 * 3600 + 15 * 60 + 30},
    {"hours past a day", "10:00:00\n10:00:00\n10:00:00\n", TOTAL_OK, 30 * 3600},
    {"carry into the hour", "0:59:59\n0:00:01\n", TOTAL_OK, 3600},
    {"mixed with other text", "Episode list\n  1:00:00 pilot\nshort 1:2:3\n9:05:0\n\t0:30:00\n", TOTAL_OK,
     5400},
    {"no final line feed", "1:00:00\n0:00:05", TOTAL_OK, 3605},
    {"carriage returns stay", "1:00:00\r\n0:30:00\r\n", TOTAL_OK, 5400},
    {"a Ctrl-Z ends nothing", "1:00:00\n\x1A\n1:00:00\n", TOTAL_OK, 7200},
    {"UTF-8 byte order mark",
     "\xEF\xBB\xBF"
     "1:00:00\n2:00:00\n",
     TOTAL_OK, 3 * 3600},
    {"a mark later is text",
     "1:00:00\n\xEF\xBB\xBF"
     "2:00:00\n",
     TOTAL_OK, 3600},
    {"NUL ends a line's text",
     "1:00:00\0"
     "5:00:00\n\0"
     "3:00:00\n2:00:00\n"s,
     TOTAL_OK, 3 * 3600},
    {"fewer than three fields add nothing", "1:00:00\n1234567\n:::::::\n1:234:56\n", TOTAL_OK, 3600},
    // A line is read in pieces of 1022 bytes; each piece is a line of its own.
    {"duration after one full piece", long_line(1022, "1:00:00\n"), TOTAL_OK, 3600},
    {"duration straddling a piece", long_line(1019, "1:00:00\n"), TOTAL_OK, 0},
    {"piece of exactly 1022 bytes", long_line(1021, "\n2:00:00\n"), TOTAL_OK, 7200},
    {"hours beyond an int", "1:00:00\n2147483648:00:00\n", TOTAL_TOO_LARGE, 0},
    {"hours at the limit", "2147483647:00:00\n", TOTAL_OK, 2147483647LL * 3600},
};

TEST(TotalDurationFile, SumsTheDurationLinesOfAFile) {
    TempDir dir;
    for (const auto &c : kFiles) {
        const std::string path = dir.write("data.txt", c.bytes);
        LineBuffer line;
        std::int64_t total = -1;
        EXPECT_EQ(Total_Duration_File(path.c_str(), line, &total), c.status) << c.what;
        EXPECT_EQ(total, c.status == TOTAL_OK ? c.total : -1) << c.what;
    }
}

TEST(TotalDurationFile, RefusesASumBeyond64Bits) {
    std::string bytes;
    // 2147483647 hours a line: the 1,193,047th line takes the sum past 2^63 seconds.
    for (int i = 0; i < 1193047; ++i) bytes += "2147483647:00:00\n";
    TempDir dir;
    const std::string path = dir.write("huge.txt", bytes);
    LineBuffer line;
    std::int64_t total = -1;
    EXPECT_EQ(Total_Duration_File(path.c_str(), line, &total), TOTAL_TOO_LARGE);
    EXPECT_EQ(total, -1);
    bytes.resize(bytes.size() - 17);
    dir.write("huge.txt", bytes);
    EXPECT_EQ(Total_Duration_File(path.c_str(), line, &total), TOTAL_OK);
    EXPECT_EQ(total, 1193046LL * 2147483647LL * 3600);
}

TEST(TotalDurationFile, FailsOnWhatIsNotAReadableFile) {
    TempDir dir;
    LineBuffer line;
    std::int64_t total = -1;
    EXPECT_EQ(Total_Duration_File((dir.path() / "missing.txt").c_str(), line, &total), TOTAL_OPEN_FAILED);
    EXPECT_EQ(Total_Duration_File("", line, &total), TOTAL_OPEN_FAILED);
    EXPECT_EQ(Total_Duration_File(dir.path().c_str(), line, &total), TOTAL_READ_FAILED);
    EXPECT_EQ(total, -1);
}

}  // namespace
