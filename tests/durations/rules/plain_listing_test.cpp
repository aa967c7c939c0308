/*
 * Runs whole texts through Read_Text_Stream into a LineListing and compares the pieces it reports
 * with tables written by hand. The helper list starts the shared listing, feeds it the bytes in
 * blocks of chosen sizes, and gathers through record what is reported. Since the listing and the
 * stream space are shared, each run must start the listing afresh, and its fields have to be read
 * before the next run.
 */
#include "durations/rules/plain_listing.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "durations/file_total.h"
#include "support/chunked_source.h"
#include "support/utf16_text.h"

namespace {

using namespace std::string_literals;

StreamSpace space;
// Kept outside list so that a test can still read the line and the reason of a refusal after list
// has returned.
LineListing listing;

// Owns a copy of the piece's text, so it stays good after the reader has moved on to other blocks.
struct Listed {
    std::int64_t line;
    int kind;
    std::string start;
    std::int64_t value;  // for a counted piece
    std::int64_t total;
    bool operator==(const Listed &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Listed
// for failures to print readably.
void PrintTo(const Listed &l, std::ostream *out) {
    *out << "line " << l.line << " kind " << l.kind << " '" << l.start << "' value " << l.value << " total "
         << l.total;
}

void record(void *context, const ListedPiece *piece) {
    // The duration is read only for a counted piece; the other kinds are recorded with value 0.
    static_cast<std::vector<Listed> *>(context)->push_back(
        {piece->line, piece->kind, std::string(piece->start, static_cast<std::size_t>(piece->start_length)),
         piece->kind == LISTED_COUNTED ? piece->duration.value : 0, piece->total});
}

struct Listing {
    int status;
    std::vector<Listed> pieces;
};

Listing list(const std::string &bytes, std::vector<std::size_t> blocks, std::int64_t start = 0) {
    Listing out{-1, {}};
    // The listing keeps reporting into out.pieces until the read ends, so out has to outlive the
    // read.
    Start_Listing(&listing, start, record, &out.pieces);
    ChunkedSource source(bytes, std::move(blocks));
    out.status = Read_Text_Stream(source.source(), &space, Listing_Sink(&listing), NO_STOP);
    return out;
}

constexpr int C = LISTED_COUNTED;
constexpr int S = LISTED_SHORT;
constexpr int F = LISTED_FEW_FIELDS;

const std::string kPiece(1022, 'x');

const struct {
    const char *what;
    std::string bytes;
    std::vector<Listed> want;
} kTexts[] = {
    {"counted and skipped lines",
     "Episodes\n  1:30:00 pilot\n\t1:2:3\n12:30 lunch\n1234567\n1:234:56\n0:45:30\nabc 1:00:00\n+1:00:00\n",
     {{2, C, "1:30:00", 5400, 5400},
      {3, S, "1:2:3", 0, 5400},
      {4, S, "12:30", 0, 5400},
      {5, F, "1234567", 0, 5400},
      {6, F, "1:234:56", 0, 5400},
      {7, C, "0:45:30", 2730, 8130}}},
    {"line ends and a last line without one",
     "9:05:0\r\n1:00:00\r\n\n\n0:00:05",
     {{1, S, "9:05:0", 0, 0}, {2, C, "1:00:00", 3600, 3600}, {5, C, "0:00:05", 5, 3605}}},
    {"fields are not limited to 59",
     "1:75:90\n1:5:300\n",
     {{1, C, "1:75:90", 8190, 8190}, {2, C, "1:5:300", 3930, 12120}}},
    {"pieces of a long line carry its number",
     "1:00:00\n" + kPiece + "2:00:00 and " + kPiece + "\n" + kPiece + "\n3:00:00\n",
     {{1, C, "1:00:00", 3600, 3600}, {2, C, "2:00:00", 7200, 10800}, {4, C, "3:00:00", 10800, 21600}}},
    {"a NUL ends a piece's text",
     "1:00:00\0 5:00:00\n12:3\0"
     "4:56\n"s,
     {{1, C, "1:00:00", 3600, 3600}, {2, S, "12:3", 0, 3600}}},
    {"UTF-8 mark",
     "\xEF\xBB\xBF"
     "1:00:00\n2:00:00\n",
     {{1, C, "1:00:00", 3600, 3600}, {2, C, "2:00:00", 7200, 10800}}},
    {"UTF-16",
     utf16_file(u"\u00E9\r\n 1:00:00\r\n1:2:3", true),
     {{2, C, "1:00:00", 3600, 3600}, {3, S, "1:2:3", 0, 3600}}},
};

TEST(LineListing, ReportsWhatCountsAndWhatLooksLikeItWhereverBlocksEnd) {
    for (const auto &t : kTexts) {
        const Listing whole = list(t.bytes, {});
        EXPECT_EQ(whole.status, TOTAL_OK) << t.what;
        EXPECT_EQ(whole.pieces, t.want) << t.what;
        // Blocks of one byte put a break at every place, inside the UTF-8 mark and the UTF-16
        // units too.
        for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{1021}}) {
            const Listing cut = list(t.bytes, {block});
            EXPECT_EQ(cut.status, TOTAL_OK) << t.what << ", blocks of " << block;
            EXPECT_EQ(cut.pieces, t.want) << t.what << ", blocks of " << block;
        }
    }
}

TEST(LineListing, RunsOnFromTheTotalItIsStartedWith) {
    const Listing l = list("1:00:00\n", {}, 100);
    // The start goes into the total only: the value stays 3600 and the total is 100 + 3600.
    EXPECT_EQ(l.pieces, (std::vector<Listed>{{1, C, "1:00:00", 3600, 3700}}));
}

TEST(LineListing, NamesTheLineThatDoesNotFit) {
    // The piece that does not fit is not reported, so listed counts just those before it. In the
    // second case 11 seconds meet room for 10, and the one piece listed is the short "1:2:3".
    const struct {
        const char *what;
        std::string bytes;
        std::int64_t start;
        std::int64_t line;
        int why;
        std::size_t listed;
    } cases[] = {
        {"hours", "1:00:00\n\n" + kPiece + "2147483648:00:00\n3:00:00\n", 0, 3, LISTING_HOURS_TOO_LARGE, 1},
        {"the running total", "1:2:3\n0:00:11\n", INT64_MAX - 10, 2, LISTING_SUM_TOO_LARGE, 1},
        {"the last line, without a line feed", "\n\n2147483648:00:00", 0, 3, LISTING_HOURS_TOO_LARGE, 0},
    };
    for (const auto &c : cases) {
        const Listing l = list(c.bytes, {5}, c.start);
        EXPECT_EQ(l.status, TOTAL_TOO_LARGE) << c.what;
        EXPECT_EQ(listing.line, c.line) << c.what;
        EXPECT_EQ(listing.too_large, c.why) << c.what;
        EXPECT_EQ(l.pieces.size(), c.listed) << c.what;
    }
}

}  // namespace
