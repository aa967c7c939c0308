// The streaming core and the listing against the plain fgets reading, on
// many random files made of the bytes and shapes where they could part: blanks, signs,
// digits and colons around the seven-character check, NULs, carriage
// returns, bytes above 0x7F, byte order marks, lines around the piece
// length, and files long enough for lines to cross the block size.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "durations/file_total.h"
#include "each_variant.h"
#include "listed_total.h"
#include "support/chunked_source.h"
#include "support/reference_total.h"
#include "support/temp_file.h"
#include "support/utf16_text.h"

namespace {

StreamSpace space;

class TextMaker {
  public:
    explicit TextMaker(std::uint64_t seed) : rng_(seed) {}

    std::string make() {
        std::string text;
        const int start = below(20);
        if (start == 0) text += "\xEF\xBB\xBF";
        if (start == 1) text += "\xEF\xBB";
        if (below(100) == 0) bulk(&text, STREAM_BLOCK_SIZE - 1500 + below(3000));
        const int lines = below(30);
        for (int i = 0; i < lines; ++i) line(&text);
        if (start == 2 || start == 3) return utf16(text, start == 3);
        return text;
    }

  private:
    int below(std::size_t n) { return static_cast<int>(rng_() % n); }
    char pick(const char *alphabet, std::size_t n) { return alphabet[below(n)]; }

    void blanks(std::string *out, int n) {
        for (int i = 0; i < n; ++i) *out += pick(" \t\v\f\r", 5);
    }

    void number(std::string *out, int digits) {
        for (int i = 0; i < digits; ++i) *out += static_cast<char>('0' + below(10));
    }

    void field(std::string *out) {
        if (below(8) == 0) blanks(out, 1 + below(3));
        if (below(10) == 0) *out += pick("+-", 2);
        number(out, below(12) == 0 ? 3 : below(12) == 0 ? 0 : 1 + below(2));
    }

    void duration(std::string *out) {
        static const char *const kHours[] = {"2147483647",
                                             "2147483648",
                                             "4294967297",
                                             "0000000001",
                                             "999999999",
                                             "0000000000000001234",
                                             "00000000000002147483647",
                                             "0000000000000002147483648",
                                             "123456789012345678",
                                             "0000000000000000000000"};
        if (below(50) == 0) {
            *out += kHours[below(sizeof kHours / sizeof kHours[0])];
        } else {
            if (below(10) == 0) *out += pick("+- ", 3);
            number(out, below(6) == 0 ? 4 + below(8) : 1 + below(3));
        }
        const int fields = below(10) == 0 ? below(3) : 2;
        for (int i = 0; i < fields; ++i) {
            *out += below(30) == 0 ? pick(":; ", 3) : ':';
            field(out);
        }
    }

    void noise(std::string *out, int n) {
        static const char kEdgy[] = "0123456789::::    \t\r\n\v\f+-x#\0\x80\xBF\xC3\xA9\xEF\xBB\xFF\xFE";
        for (int i = 0; i < n; ++i) *out += pick(kEdgy, sizeof kEdgy - 1);
    }

    // What stands before a line's text: nothing, a few blanks, or enough
    // blanks, letters or digits to bring the text to the end of a piece.
    void lead(std::string *out) {
        const int kind = below(20);
        if (kind < 16) {
            blanks(out, below(4));
            return;
        }
        const int length = kind < 19 ? LINE_PIECE_MAX - 12 + below(16) : 2 * LINE_PIECE_MAX - 12 + below(16);
        const char *const fill = below(2) == 0 ? " \t" : below(2) == 0 ? "x" : "0123456789:";
        const std::string alphabet = fill;
        for (int i = 0; i < length; ++i) *out += alphabet[below(alphabet.size())];
    }

    void line(std::string *out) {
        lead(out);
        // Now and then a byte just outside the classes: blanks are 9 to 13
        // and 32, digits and colons '0' to ':'.
        if (below(20) == 0) *out += pick("\b\x0E!/;", 5);
        const int kind = below(10);
        if (kind < 6) duration(out);
        if (kind >= 6 && kind < 8) noise(out, below(30));
        if (kind == 8) *out += "1:2:3";
        if (below(4) == 0) noise(out, below(12));
        const int end = below(20);
        if (end == 0) return;  // runs into the next line
        if (end == 1) *out += '\0';
        *out += end < 4 ? "\r\n" : "\n";
    }

    // Short lines, to push the text past a block's end.
    void bulk(std::string *out, std::size_t size) {
        while (out->size() < size) {
            duration(out);
            *out += below(3) == 0 ? " note\n" : "\n";
        }
    }

    // The text as UTF-16: each byte above 0x7F stands for a unit that
    // decodes to several bytes, a surrogate (paired or not) or a NUL.
    std::string utf16(const std::string &text, bool big_endian) {
        static const char16_t kUnits[] = {0x00E9, 0x20AC, 0xD800, 0xDC00, 0xFEFF, 0x0000, 0xFFFF};
        std::u16string units;
        // Now and then a second mark, as a converter adds its own; or a
        // swapped one, which is text.
        const int second = below(8);
        if (second == 0) units += u'\uFEFF';
        if (second == 1) units += u'\uFFFE';
        for (const char c : text) {
            if (static_cast<unsigned char>(c) < 0x80) {
                units += static_cast<char16_t>(c);
            } else if (below(8) == 0) {
                units += u"\U0001F600";
            } else {
                units += kUnits[below(sizeof kUnits / sizeof kUnits[0])];
            }
        }
        std::string bytes = utf16_file(units, big_endian);
        if (below(4) == 0) bytes += pick("0\n\xD8", 3);  // an odd last byte
        return bytes;
    }

    std::mt19937_64 rng_;
};

struct Outcome {
    int status = -1;
    std::int64_t total = -1;
    bool operator==(const Outcome &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Outcome &o) {
    return out << "status " << o.status << ", total " << o.total;
}

class ScannerAgreement : public EachVariant {};
INSTANTIATE_FOR_EACH_VARIANT(ScannerAgreement);

TEST_P(ScannerAgreement, MatchesTheReferenceOnRandomFiles) {
    constexpr std::uint64_t kFirstSeed = 20240501;
    constexpr int kFiles = 10000;
    TempDir dir;
    std::mt19937_64 cuts(kFirstSeed);
    int counted = 0, too_large = 0, long_files = 0;
    for (int i = 0; i < kFiles; ++i) {
        const std::uint64_t seed = kFirstSeed + static_cast<std::uint64_t>(i);
        const std::string text = TextMaker(seed).make();
        const std::string path = dir.write("random.txt", text);
        Outcome want, on_disk, chunked, listed;
        std::int64_t want_line = -1;
        want.status = Reference_Total_File(path.c_str(), &want.total, &want_line);
        on_disk.status = Total_Duration_File(path.c_str(), &on_disk.total);
        const std::int64_t on_disk_line = Too_Large_Line();
        // Blocks of a few sizes in turn, from a byte to a few pieces long.
        std::vector<std::size_t> lengths;
        for (int k = 0; k < 1 + static_cast<int>(cuts() % 4); ++k) {
            const std::size_t pick = cuts() % 8;
            lengths.push_back(pick < 3   ? 1 + pick
                              : pick < 6 ? LINE_PIECE_MAX - 4 + cuts() % 8
                                         : 1 + cuts() % 5000);
        }
        ChunkedSource source(text, lengths);
        chunked.status = Total_Duration_Stream(source.source(), &space, &chunked.total);
        const std::int64_t chunked_line = space.pieces.failed_line;
        ChunkedSource listed_source(text, lengths);
        listed.status = Listed_Total(
            [&](TextSink sink) { return Read_Text_Stream(listed_source.source(), &space, sink, NO_STOP); },
            &listed.total);
        ASSERT_EQ(on_disk, want) << "seed " << seed;
        ASSERT_EQ(chunked, want) << "seed " << seed << ", first block " << lengths[0];
        ASSERT_EQ(listed, want) << "listing, seed " << seed << ", first block " << lengths[0];
        if (want.status == TOTAL_TOO_LARGE) {
            ASSERT_EQ(on_disk_line, want_line) << "seed " << seed;
            ASSERT_EQ(chunked_line, want_line) << "seed " << seed << ", first block " << lengths[0];
        }
        counted += want.status == TOTAL_OK && want.total != 0;
        too_large += want.status == TOTAL_TOO_LARGE;
        long_files += text.size() > STREAM_BLOCK_SIZE;
    }
    // The files must keep reaching the interesting outcomes, or agreeing
    // proves little.
    EXPECT_GT(counted, kFiles / 2);
    EXPECT_GT(too_large, kFiles / 50);
    EXPECT_GT(long_files, kFiles / 200);
}

}  // namespace
