#include "durations/file_total.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "durations/rules/duration_line.h"
#include "durations/rules/plain_listing.h"
#include "durations/scanner/minutes_seconds.h"
#include "durations/scanner/piece_rules.h"
#include "listed_total.h"
#include "support/reference_total.h"
#include "support/temp_file.h"
#include "support/utf16_text.h"

namespace {

using namespace std::string_literals;

struct FileCase {
    const char *what;
    std::string bytes;
    int status;
    std::int64_t total;
};

std::string long_line(std::size_t length, const std::string &tail) { return std::string(length, 'x') + tail; }

std::u16string repeated(std::u16string_view text, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// 511 two-byte characters: 1022 bytes once decoded, 1022 bytes as UTF-16 too
// only with the mark counted out, so a piece must be measured after decoding.
const std::u16string kAccents(511, u'\u00E9');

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
    // What a file read in the C run-time's text mode would lose on Windows.
    {"CR LF lines around a Ctrl-Z", "1:00:00\r\n\x1A\r\n0:30:00\r\n\x1A\r\n2:00:00\r\n", TOTAL_OK,
     3 * 3600 + 1800},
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
    {"short UTF-8 mark is text", "\xEF\xBB", TOTAL_OK, 0},
    {"UTF-16 little-endian", utf16_file(u"1:00:00\r\n  2:00:00 two\n", false), TOTAL_OK, 3 * 3600},
    {"UTF-16 big-endian", utf16_file(u"1:00:00\r\n  2:00:00 two\n", true), TOTAL_OK, 3 * 3600},
    {"UTF-16 mark alone", "\xFF\xFE", TOTAL_OK, 0},
    // A converter that adds its own mark to text that had one doubles it:
    // the second is dropped too, in either byte order, but only the second.
    {"UTF-16 doubled mark", utf16_file(u"\uFEFF1:00:00\n2:00:00\n", false), TOTAL_OK, 3 * 3600},
    {"UTF-16 big-endian doubled mark", utf16_file(u"\uFEFF1:00:00\n2:00:00\n", true), TOTAL_OK, 3 * 3600},
    {"UTF-16 doubled mark alone", utf16_file(u"\uFEFF", true), TOTAL_OK, 0},
    {"UTF-16 third mark is text", utf16_file(u"\uFEFF\uFEFF1:00:00\n2:00:00\n", false), TOTAL_OK, 7200},
    {"UTF-16 mark after the first unit is text", utf16_file(u"\n\uFEFF1:00:00\n2:00:00\n", true), TOTAL_OK,
     7200},
    {"UTF-16 swapped second mark is text", utf16_file(u"\uFFFE1:00:00\n2:00:00\n", false), TOTAL_OK, 7200},
    {"UTF-16 NUL ends a line's text", utf16_file(u"1:00:00\0 2:00:00\n3:00:00\n"s, true), TOTAL_OK, 4 * 3600},
    {"UTF-16 piece counted in decoded bytes", utf16_file(kAccents + u"1:00:00\n", false), TOTAL_OK, 3600},
    // Four bytes each for 255 characters beyond the first plane and two letters.
    {"UTF-16 surrogate pairs", utf16_file(repeated(u"\U0001F600", 255) + u"ab1:00:00\n", true), TOTAL_OK,
     3600},
    // Three bytes each for 340 lone surrogates and two letters: a full piece.
    {"UTF-16 lone surrogates", utf16_file(std::u16string(340, char16_t{0xDC00}) + u"ab1:00:00\n", false),
     TOTAL_OK, 3600},
    {"UTF-16 high surrogate before text",
     utf16_file(std::u16string(340, char16_t{0xD800}) + u"ab1:00:00\n", true), TOTAL_OK, 3600},
    {"UTF-16 odd last byte", utf16_file(u"2:00:00\n1:00:0", false) + "0", TOTAL_OK, 7200},
    {"UTF-16 hours beyond an int", utf16_file(u"2147483648:00:00\n", true), TOTAL_TOO_LARGE, 0},
};

// Every table runs against the streaming core, its regular-file-only form,
// the listing's reports and the plain fgets reading the core replaced.
struct Reader {
    const char *name;
    int (*total)(const char *path, std::int64_t *total);
    bool regular_only;
};

void PrintTo(const Reader &reader, std::ostream *out) { *out << reader.name; }

class TotalDurationFile : public testing::TestWithParam<Reader> {
  protected:
    int total_of(const std::string &path, std::int64_t *total) const {
        return GetParam().total(path.c_str(), total);
    }
};

TEST_P(TotalDurationFile, SumsTheDurationLinesOfAFile) {
    TempDir dir;
    for (const auto &c : kFiles) {
        const std::string path = dir.write("data.txt", c.bytes);
        std::int64_t total = -1;
        EXPECT_EQ(total_of(path, &total), c.status) << c.what;
        EXPECT_EQ(total, c.status == TOTAL_OK ? c.total : -1) << c.what;
    }
}

TEST_P(TotalDurationFile, RefusesASumBeyond64Bits) {
    std::string bytes;
    // 2147483647 hours a line: the 1,193,047th line takes the sum past 2^63 seconds.
    for (int i = 0; i < 1193047; ++i) bytes += "2147483647:00:00\n";
    TempDir dir;
    const std::string path = dir.write("huge.txt", bytes);
    std::int64_t total = -1;
    EXPECT_EQ(total_of(path, &total), TOTAL_TOO_LARGE);
    EXPECT_EQ(total, -1);
    bytes.resize(bytes.size() - 17);
    dir.write("huge.txt", bytes);
    EXPECT_EQ(total_of(path, &total), TOTAL_OK);
    EXPECT_EQ(total, 1193046LL * 2147483647LL * 3600);
}

TEST_P(TotalDurationFile, FailsOnWhatIsNotAReadableFile) {
    TempDir dir;
    std::int64_t total = -1;
    errno = 0;
    EXPECT_EQ(total_of(utf8_of(dir.path() / "missing.txt"), &total), TOTAL_OPEN_FAILED);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(total_of("", &total), TOTAL_OPEN_FAILED);
    EXPECT_EQ(errno, ENOENT);
#ifndef _WIN32
    // Linux opens a directory and fails to read it; Windows opens none (see
    // file_kinds_test.cpp), and its stdio reports that as "permission denied".
    EXPECT_EQ(total_of(utf8_of(dir.path()), &total),
              GetParam().regular_only ? TOTAL_OPEN_FAILED : TOTAL_READ_FAILED);
    EXPECT_EQ(errno, EISDIR);
#endif
    EXPECT_EQ(total, -1);
}

// A regular file read in a space of the caller's rather than the static one.
int total_in_own_space(const char *path, std::int64_t *total) {
    static StreamSpace own;
    return Total_Regular_File(path, total, NO_STOP, &own);
}

INSTANTIATE_TEST_SUITE_P(Readers, TotalDurationFile,
                         testing::Values(Reader{"Streaming", Total_Duration_File, false},
                                         Reader{"RegularOnly", Total_Regular_File, true},
                                         Reader{"OwnSpace", total_in_own_space, true},
                                         Reader{"Listing", Listed_Total_File, false},
                                         Reader{"Reference", Reference_Total_File, false}),
                         [](const testing::TestParamInfo<Reader> &info) {
                             return std::string(info.param.name);
                         });

// Readings in spaces of their own run at once on several threads, each with
// its own file, long enough for their blocks to interleave; the line whose
// hours do not fit is told in the space that read it.
TEST(TotalRegularFile, ReadsInTheCallersSpaceAlongsideOthers) {
    constexpr int kThreads = 4;
    TempDir dir;
    std::vector<std::string> paths;
    for (int t = 0; t < kThreads; ++t) {
        std::string bytes;
        for (int i = 0; i < 60000; ++i)
            bytes += std::to_string(t + 1) + ":00:0" + std::to_string(i % 10) + "\n";
        if (t == kThreads - 1) bytes += "2147483648:00:00\n";
        paths.push_back(dir.write("data" + std::to_string(t) + ".txt", bytes));
    }
    std::vector<StreamSpace> spaces(kThreads);
    std::vector<int> statuses(kThreads, -1);
    std::vector<std::int64_t> totals(kThreads, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const auto at = static_cast<std::size_t>(t);
            statuses[at] = Total_Regular_File(paths[at].c_str(), &totals[at], NO_STOP, &spaces[at]);
        });
    }
    for (auto &thread : threads) thread.join();
    for (int t = 0; t < kThreads - 1; ++t) {
        const auto at = static_cast<std::size_t>(t);
        EXPECT_EQ(statuses[at], TOTAL_OK) << t;
        EXPECT_EQ(totals[at], 60000LL * (t + 1) * 3600 + 6000 * 45) << t;
    }
    EXPECT_EQ(statuses.back(), TOTAL_TOO_LARGE);
    EXPECT_EQ(Too_Large_Line(&spaces.back()), 60001);
}

}  // namespace

// A status read in a debugger, a log or a mixed-up comparison names one
// thing: no two of the core's statuses share a value.
TEST(CoreStatuses, EachValueHasOneMeaning) {
    const struct {
        const char *name;
        int value;
    } statuses[] = {
        {"TOTAL_OK", TOTAL_OK},
        {"TOTAL_OPEN_FAILED", TOTAL_OPEN_FAILED},
        {"TOTAL_READ_FAILED", TOTAL_READ_FAILED},
        {"TOTAL_TOO_LARGE", TOTAL_TOO_LARGE},
        {"TOTAL_CANCELLED", TOTAL_CANCELLED},
        {"PIECE_HOURS_TOO_LARGE", PIECE_HOURS_TOO_LARGE},
        {"PIECE_NOT_PLAIN", PIECE_NOT_PLAIN},
        {"LINE_FIELDS_LEFT", LINE_FIELDS_LEFT},
        {"LINE_SKIPPED", LINE_SKIPPED},
        {"LINE_COUNTED", LINE_COUNTED},
        {"LINE_TOO_LARGE", LINE_TOO_LARGE},
        {"LINE_FEW_FIELDS", LINE_FEW_FIELDS},
        {"LISTED_COUNTED", LISTED_COUNTED},
        {"LISTED_SHORT", LISTED_SHORT},
        {"LISTED_FEW_FIELDS", LISTED_FEW_FIELDS},
        {"LISTING_HOURS_TOO_LARGE", LISTING_HOURS_TOO_LARGE},
        {"LISTING_SUM_TOO_LARGE", LISTING_SUM_TOO_LARGE},
    };
    for (const auto &a : statuses) {
        for (const auto &b : statuses) {
            if (&a == &b) continue;
            EXPECT_NE(a.value, b.value) << a.name << " and " << b.name;
        }
    }
}
