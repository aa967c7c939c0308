#include "durations/input/stream_total.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "descriptors.h"
#include "durations/file_total.h"
#include "each_variant.h"
#include "support/chunked_source.h"
#include "support/reference_total.h"
#include "support/utf16_text.h"

namespace {

using namespace std::string_literals;

StreamSpace space;

struct Result {
    int status;
    std::int64_t total;
    std::int64_t failed_line;  // after TOTAL_TOO_LARGE; else 0
};

Result reference(const std::string &bytes) {
    Result r{-1, -1, -1};
    r.status = Reference_Total_Bytes(bytes, &r.total, &r.failed_line);
    if (r.status != TOTAL_TOO_LARGE) r.failed_line = 0;
    return r;
}

Result streamed(ChunkedSource source) {
    Result r{-1, -1, 0};
    r.status = Total_Duration_Stream(source.source(), &space, &r.total);
    if (r.status == TOTAL_TOO_LARGE) r.failed_line = space.pieces.failed_line;
    return r;
}

std::string filler(std::size_t n, char c) { return std::string(n, c); }

std::string repeated(const std::string &line, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line;
    return text;
}

// Durations behind blank runs of every length up to a few times 64 bytes,
// between lines that pass or just miss the seven-character check, so that
// texts, blank runs and the check's seven bytes fall across every 64-byte
// boundary wherever the blocks begin.
std::string shifting_lines() {
    std::string text;
    for (int n = 0; n < 150; n += 1 + n / 8) {
        text += filler(static_cast<std::size_t>(n), n % 3 == 0 ? '\t' : ' ');
        text += std::to_string(n) + ":0" + std::to_string(n % 10) + ":0" + std::to_string(n % 7) + "\n";
        text += n % 2 == 0 ? "9:05:0\n" : "123:45 x\n";
        text += filler(static_cast<std::size_t>(n % 5), ' ') + "\n";
    }
    return text;
}

// Durations behind blanks that end a few bytes before a piece's end, at
// it, and after it, each line followed by a short one: a line found long
// where its line feed is, from any place in a word of classes, has only
// its pieces judged.
std::string piece_ends() {
    std::string text;
    for (int n = LINE_PIECE_MAX - 7; n <= LINE_PIECE_MAX + 1; ++n) {
        text += filler(static_cast<std::size_t>(n), ' ') + "5:00:00\n";
        text += "1:00:00\n";
    }
    return text;
}

// Eight texts that fill 64 bytes, each of a value of its own (a bit each),
// so that a text taken twice in place of another changes the sum.
const std::string kEightValues = "0:00:01\n0:00:02\n0:00:04\n0:00:08\n0:00:16\n0:00:32\n0:01:04\n0:02:08\n";

// Texts whose pieces, marks or durations sit at the places where a block may
// end: each is fed in two blocks split at every position, and a byte at a time.
const std::string kEdges[] = {
    "",
    "1:00:00\n",
    "\xEF\xBB\xBF"
    "1:00:00\n2:00:00",
    "\xEF\xBB"
    "1:00:00\n",
    "\xEF\xBB\xBF",
    "\xFF\xFE",
    "\xFF",
    "\xFE\xFF\0"s,
    utf16_file(u"1:00:00\n 12:34:56\r\n", false) + "7",
    utf16_file(u"\xE9\xE9\n1:00:00\n", true),
    utf16_file(u"\uFEFF1:00:00\n2:00:00", false),
    utf16_file(u"\uFEFF\uFEFF1:00:00\n2:00:00", true),
    utf16_file(u"\uFEFF", false) + "1",
    "  \t 1:30:00 pilot\r\n9:05:0\n1:2:3\n  0000001:-5: 3\n"s,
    "1:00:00\0"
    "5:00:00\n\0"
    "3:00:00\n2:00:00"s,
    filler(1022, 'x') + "1:00:00\n",
    filler(1019, ' ') + "1:00:00\n",
    filler(1015, ' ') + "1:00:00\n",
    filler(1021, 'x') + "\n2:00:00\n",
    filler(1022, ' ') + "\n2:00:00\n",
    "1234567:" + filler(1010, ' ') + "05:" + filler(20, ' ') + "07\n",
    filler(2044, 'y') + "3:00:00",
    "2147483647:00:00\n2147483648:0:0\n",
    "1:00:00\n99999999999:00:00 x\n",
    // Texts a byte away from the shapes read eight bytes at a time, and hours
    // of up to sixteen digits and more, repeated past the bytes that the
    // scanner leaves to its plain loop at a block's end.
    repeated("1:23:45\n12:34:56\n12:34:5x\n12:34:5\xFF\n1:23:4:\n12:34:5:\n1:2::45\n::::::::\n9:59:5\n"
             "123:45:67\n12:345:6\n1:23:456\n12:34:567\n0:00:00\n99:99:99\n",
             3),
    repeated("12345678\n1234567890123456\n1234567 \n0000000000000012:00:00\n00000000000000012:34:56\n"
             "2147483647:59:59\n",
             3) +
        "1234567890123456:00:00\n",
    repeated("0:00:01\n", 20) + "12345678901234567:00:00\n",
    // Hours of 16 to 24 digits, mostly zeros, and runs of blanks before the
    // fields, around the most that are read from a word.
    repeated("1234567:  5:6\n0000000000000042:2:3\n00000000000000000000042:02:03\n1000000000000042:2:3\n"
             "000000000000000000000042:2:3\n00000000000002147483647:0:0\n1:     5:6\n1:      5:6\n"
             "12:\t\v\f\r 5: \t 6\n7:  +5:  -6\n",
             3),
    repeated("0:00:01\n", 20) + "0000000002147483648:00:00\n",
    // A run of texts that starts with odd ones and goes on with the usual
    // shapes, which the reader of odd lines is then left to read.
    repeated("1234567\n123:45:-6\n0000000000000042:2:3\n1:  2:3\n", 2) +
        repeated("1:00:00\n12:34:56\n9:59:59 x\n", 40) + "00000000000000000012:34:56\n",
    // Runs of one shape in every lane of the reader of odd lines: hours of
    // sixteen digits exactly, of ten before ":MM:SS", and of eight with
    // fields to the sixteenth byte.
    repeated("0000000000000042:2:3\n", 12) + repeated("1234567890:12:34\n", 12) +
        repeated("12345678: -5:-6\n", 12) + "0000000000000042:2:3\n",
    // Hours that do not fit in a later piece of a long line, after a NUL, in
    // a last line without a line feed, after a sum that nearly does not.
    "1:00:00\r\n" + filler(1022, 'x') + "2147483648:00:00\n3:00:00\n",
    "\r\n\n"s + filler(2044, ' ') + "4294967297:0:0",
    "1:00:00\n\0\n \0 2147483648:00:00\n2147483648:00:00\n"s,
    utf16_file(u"1:00:00\n\n\u00E9\n2147483648:00:00\n", false),
    "2147483647:59:59\n" + repeated("2147483647:00:00\n", 5) + "99999999999:00:00\n",
    shifting_lines(),
    // Blank runs of nearly a whole 64 bytes and of nearly half, each before
    // a text, so that a carry through the blanks and the seven-character
    // check reach the middle and the end of every 64 bytes wherever the
    // blocks begin.
    repeated(filler(56, ' ') + "1:00:00\n", 20) + repeated(filler(24, '\t') + "2:00:00\n", 20) +
        repeated(filler(23, ' ') + "3:00:00\n" + filler(24, ' ') + "1234567\n", 10),
    // Lines longer than a piece among short ones: only whole pieces count.
    repeated("5:00:00\n", 20) + "6:00:00 " + filler(1100, 'x') + "\n" + filler(1022, ' ') + "7:00:00\n" +
        filler(1014, ' ') + "8:00:00\n" + filler(1015, ' ') + "9:00:00\n" + repeated("10:00:00\n", 20),
    repeated("1:00:00\n", 20) + filler(1021, ':') + "\n2:00:00\n" + filler(2044, ':') + "3:00:00\n",
    // Up to eight texts in 64 bytes, and more of them than are kept at once.
    repeated("1:00:00\n12:00:00\n", 160) + "\t 1:00:00\n",
    // Eight texts in every 64 bytes, wherever a block begins.
    repeated("1:00:00\n", 100) + "\n" + repeated("2:00:00\n", 100),
    // Eight texts of values of their own in every 64 bytes.
    repeated(kEightValues, 20),
    // More texts than are kept at once, eight in every 64 bytes and each of
    // a value of its own, then a line cut into pieces: the texts kept fill
    // the room for them in the middle of a run of 64-byte words.
    repeated(kEightValues, 80) + filler(LINE_PIECE_MAX + 3, ' ') + "5:00:00\n" + repeated(kEightValues, 70),
    piece_ends(),
    // NULs where a plain line would be.
    repeated("3:00:00\n", 20) + "  \0 1:00:00\n1:00:00\0 5\n12:34:5\0\n \0\n1:00:00\n"s,
};

class StreamEachScanner : public EachVariant {};
INSTANTIATE_FOR_EACH_VARIANT(StreamEachScanner);

TEST_P(StreamEachScanner, AgreesWithTheReferenceWhereverBlocksEnd) {
    for (const auto &bytes : kEdges) {
        const Result want = reference(bytes);
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            const Result got = streamed(ChunkedSource(bytes, {split, 0}));
            ASSERT_EQ(got.status, want.status) << testing::PrintToString(bytes) << " split at " << split;
            ASSERT_EQ(got.total, want.total) << testing::PrintToString(bytes) << " split at " << split;
            ASSERT_EQ(got.failed_line, want.failed_line)
                << testing::PrintToString(bytes) << " split at " << split;
        }
        const Result bytewise = streamed(ChunkedSource(bytes, {1}));
        EXPECT_EQ(bytewise.status, want.status) << testing::PrintToString(bytes);
        EXPECT_EQ(bytewise.total, want.total) << testing::PrintToString(bytes);
        EXPECT_EQ(bytewise.failed_line, want.failed_line) << testing::PrintToString(bytes);
    }
}

TEST_P(StreamEachScanner, NamesTheLineWhoseHoursDoNotFitBlocksAfterTheStart) {
    // Lines of every shape the scanner tells apart, long enough to fill
    // several blocks, before the line that does not fit.
    const std::string lines =
        repeated("1:00:00\n  12:34:56 x\r\n\n1234567\n" + filler(1500, 'y') + "\n", 300);
    const struct {
        std::string bytes;
        std::int64_t line;
    } cases[] = {
        {lines + "2147483648:00:00\n", 1501},
        {lines + filler(3000, ' ') + "9999999999:00:00\n", 1501},
        {lines + "1:00:00\n" + filler(1022, ':') + "2147483648:00:00", 1502},
        {utf16_file(u"1:00:00\n" + std::u16string(200000, u'\n') + u"2147483648:00:00\n", true), 200002},
    };
    for (const auto &c : cases) {
        for (const std::vector<std::size_t> &lengths :
             {std::vector<std::size_t>{}, {1021}, {4096, 1}, {STREAM_BLOCK_SIZE - 1}}) {
            const Result got = streamed(ChunkedSource(c.bytes, lengths));
            EXPECT_EQ(got.status, TOTAL_TOO_LARGE) << c.line;
            EXPECT_EQ(got.failed_line, c.line)
                << c.line << ", first block " << (lengths.empty() ? 0 : lengths[0]);
        }
        EXPECT_EQ(reference(c.bytes).failed_line, c.line);
    }
}

TEST_P(StreamEachScanner, ReportsAReadErrorWithItsErrno) {
    const std::string utf8 = "1:00:00\n" + filler(300000, '\n') + "2:00:00\n";
    const std::string utf16 = utf16_file(u"1:00:00\n" + std::u16string(100000, u'\n'), false);
    const struct {
        const std::string &bytes;
        std::size_t fail_after;
    } cases[] = {{utf8, 0}, {utf8, 2}, {utf8, 200000}, {utf16, 3}, {utf16, 150000}};
    for (const auto &c : cases) {
        ChunkedSource source(c.bytes, {}, c.fail_after);
        std::int64_t total = -1;
        errno = 0;
        EXPECT_EQ(Total_Duration_Stream(source.source(), &space, &total), TOTAL_READ_FAILED) << c.fail_after;
        EXPECT_EQ(errno, EIO) << c.fail_after;
        EXPECT_EQ(total, -1) << c.fail_after;
    }
    // A value that does not fit ends the reading before the error is met.
    const std::string too_large_first = "2147483648:00:00\n" + utf8;
    ChunkedSource early(too_large_first, {}, 1000);
    std::int64_t total = -1;
    EXPECT_EQ(Total_Duration_Stream(early.source(), &space, &total), TOTAL_TOO_LARGE);
}

// A long text made on the fly: `first_count` copies of `first`, then
// `second_count` copies of `second`.
struct Repeat {
    std::string first, second;
    long first_count, second_count;
    long done = 0;
    std::size_t offset = 0;

    static long read(void *context, char *into, std::size_t room) {
        auto *self = static_cast<Repeat *>(context);
        std::size_t n = 0;
        while (n < room && self->done < self->first_count + self->second_count) {
            const std::string &line = self->done < self->first_count ? self->first : self->second;
            const std::size_t take = std::min(room - n, line.size() - self->offset);
            std::memcpy(into + n, line.data() + self->offset, take);
            n += take;
            self->offset += take;
            if (self->offset == line.size()) {
                self->offset = 0;
                ++self->done;
            }
        }
        return static_cast<long>(n);
    }
};

TEST_P(StreamEachScanner, RefusesASumBeyond64BitsWhicheverShapeTakesItThere) {
    const std::int64_t wide = 2147483647LL * 3600 + 59 * 60 + 59;  // ten digits of hours
    const std::int64_t plain = 999999999LL * 3600 + 59 * 60 + 59;  // the common shape
    const long most_wide = INT64_MAX / wide;
    // How many plain lines still fit after `w` wide ones.
    const auto room = [&](long w) { return static_cast<long>((INT64_MAX - w * wide) / plain); };
    const struct {
        long wide_lines, plain_lines;
        int status;
    } cases[] = {
        {most_wide, room(most_wide), TOTAL_OK},
        {most_wide, room(most_wide) + 1, TOTAL_TOO_LARGE},
        {most_wide - 1, room(most_wide - 1), TOTAL_OK},
        {most_wide - 1, room(most_wide - 1) + 1, TOTAL_TOO_LARGE},
    };
    for (const auto &c : cases) {
        Repeat text{"2147483647:59:59\n", "999999999:59:59\r\n", c.wide_lines, c.plain_lines};
        std::int64_t total = -1;
        EXPECT_EQ(Total_Duration_Stream(ByteSource{Repeat::read, &text}, &space, &total), c.status)
            << c.wide_lines << " and " << c.plain_lines;
        EXPECT_EQ(total, c.status == TOTAL_OK ? c.wide_lines * wide + c.plain_lines * plain : -1);
        // The sum, not a line, did not fit.
        if (c.status == TOTAL_TOO_LARGE) {
            EXPECT_EQ(space.pieces.failed_line, 0);
        }
    }
}

// A source that another thread stops: the flag is set during its
// `stop_at`th read (0: never), and every read is counted.
struct StoppingSource {
    ChunkedSource chunks;
    int stop_at;
    std::atomic<bool> stop{false};
    int reads = 0;
    static long read(void *context, char *into, std::size_t room) {
        auto *self = static_cast<StoppingSource *>(context);
        if (++self->reads == self->stop_at) self->stop.store(true);
        const ByteSource inner = self->chunks.source();
        return inner.read(inner.context, into, room);
    }
};

TEST(TotalDurationStream, StopsBeforeTheBlockAfterItsFlagIsSet) {
    // About forty blocks of 4096 bytes each.
    const std::string utf8 = repeated("1:00:00\n" + filler(4000, 'x') + "\n", 40);
    const std::string utf16 = utf16_file(u"1:00:00\n" + std::u16string(80000, u' ') + u"\n2:00:00\n", false);
    const struct {
        const char *what;
        const std::string &bytes;
        int stop_at;
        int status;
        std::int64_t total;
    } cases[] = {
        {"going on", utf8, 0, TOTAL_OK, 40 * 3600},
        {"stopped", utf8, 5, TOTAL_CANCELLED, -1},
        {"UTF-16 going on", utf16, 0, TOTAL_OK, 3 * 3600},
        {"UTF-16 stopped", utf16, 5, TOTAL_CANCELLED, -1},
    };
    for (const auto &c : cases) {
        StoppingSource source{ChunkedSource(c.bytes, {4096}), c.stop_at};
        std::int64_t total = -1;
        EXPECT_EQ(
            Total_Duration_Stream(ByteSource{StoppingSource::read, &source}, &space, &total, &source.stop),
            c.status)
            << c.what;
        EXPECT_EQ(total, c.total) << c.what;
        // Stopped, not one read more; going on, to the end.
        if (c.stop_at != 0) {
            EXPECT_EQ(source.reads, c.stop_at) << c.what;
        } else {
            EXPECT_GT(source.reads, 20) << c.what;
        }
    }
}

TEST(TotalDurationFd, FindsTheMarkInAPipeThatSeeksNothing) {
    const std::string texts[] = {
        "\xEF\xBB\xBF"
        "1:00:00\n" +
            filler(400000, 'z') + "\n2:00:00\n",
        utf16_file(u"1:00:00\n" + std::u16string(300000, u' ') + u"2:00:00\n", true),
        utf16_file(u"\uFEFF1:00:00\n" + std::u16string(300000, u' ') + u"2:00:00\n", false),
    };
    for (const auto &bytes : texts) {
        int ends[2];
        ASSERT_EQ(open_pipe(ends), 0);
        // Written a byte at a time at first, so the mark arrives in parts.
        std::thread writer([&] {
            for (std::size_t i = 0; i < 4; ++i) (void)!::write(ends[1], bytes.data() + i, 1);
            for (std::size_t at = 4; at < bytes.size();) {
                const ssize_t n = ::write(ends[1], bytes.data() + at, bytes.size() - at);
                if (n <= 0) break;
                at += static_cast<std::size_t>(n);
            }
            ::close(ends[1]);
        });
        std::int64_t total = -1;
        EXPECT_EQ(Total_Duration_Fd(ends[0], &total), TOTAL_OK);
        EXPECT_EQ(total, 3 * 3600);
        writer.join();
        ::close(ends[0]);
    }
}

}  // namespace
