#include "durations/input/utf16_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "each_variant.h"

namespace {

using namespace std::string_literals;

// Decodes `bytes` (no mark) fed in two parts split at `split`.
std::string decode(const std::string &bytes, bool big_endian, std::size_t split) {
    Utf16Decoder decoder;
    Start_Utf16(&decoder, big_endian);
    std::vector<char> out(Utf16_Output_Room(bytes.size()) * 2 + UTF16_FINISH_ROOM);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = Decode_Utf16(&decoder, in, split, out.data());
    n += Decode_Utf16(&decoder, in + split, bytes.size() - split, out.data() + n);
    n += Finish_Utf16(&decoder, out.data() + n);
    return std::string(out.data(), n);
}

std::string swapped(const std::string &bytes) {
    std::string out = bytes;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

struct DecodeCase {
    const char *what;
    std::string little_endian;  // the UTF-16 bytes, low byte first
    std::string utf8;
};

const std::string kReplacement = "\xEF\xBF\xBD";

std::string little_endian_of(const std::u16string &units) {
    std::string bytes;
    for (const char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

// Every case with each scanner's decoder of ASCII runs.
class DecodeUtf16 : public EachVariant {};
INSTANTIATE_FOR_EACH_VARIANT(DecodeUtf16);

TEST_P(DecodeUtf16, GivesUtf8WhereverTheBlocksEnd) {
    const DecodeCase cases[] = {
        {"nothing", "", ""},
        {"ASCII", "1\0:\0\n\0"s, "1:\n"},
        {"NUL stays", "\0\0a\0"s, "\0a"s},
        {"two bytes", "\xE9\0"s, "\xC3\xA9"},
        {"three bytes", "\xAC\x20", "\xE2\x82\xAC"},
        {"last of the plane", "\xFF\xFF", "\xEF\xBF\xBF"},
        {"a pair", "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        {"highest pair", "\xFF\xDB\xFF\xDF", "\xF4\x8F\xBF\xBF"},
        {"lone low", "\x00\xDCx\0"s, kReplacement + "x"},
        {"high then text", "\x00\xD8x\0"s, kReplacement + "x"},
        {"high then high then low", "\x00\xD8\x3D\xD8\x00\xDE"s, kReplacement + "\xF0\x9F\x98\x80"},
        {"high at the end", "a\0\x00\xD8"s, "a" + kReplacement},
        {"odd last byte", "a\0b"s, "a" + kReplacement},
        {"high and odd byte at the end", "\x00\xD8z"s, kReplacement + kReplacement},
        {"a mark inside is text", "\xFF\xFE", "\xEF\xBB\xBF"},
        // Runs of ASCII, read eight bytes at a time, broken at every place
        // in those eight by units with one byte that alone would be ASCII.
        {"ASCII runs around other units",
         little_endian_of(u"abcdefg\u0141hijklmn\u4100opqrs\u8041tuv\u00E9w\U0001F600xyz0123\u0080"
                          u"456789:\u0100 \t\r\n12:34:56\u0041"),
         "abcdefg\xC5\x81hijklmn\xE4\x84\x80opqrs\xE8\x81\x81tuv\xC3\xA9w\xF0\x9F\x98\x80xyz0123\xC2\x80"
         "456789:\xC4\x80 \t\r\n12:34:56A"},
    };
    for (const auto &c : cases) {
        for (std::size_t split = 0; split <= c.little_endian.size(); ++split) {
            EXPECT_EQ(decode(c.little_endian, false, split), c.utf8) << c.what << " split at " << split;
            EXPECT_EQ(decode(swapped(c.little_endian), true, split), c.utf8)
                << c.what << " split at " << split;
        }
    }
}

// Runs of ASCII longer than any decoder takes at once, each with one unit
// that is not ASCII at one place in it, in either byte order. Some of those
// units have a byte that alone would pass for ASCII, in one order or both.
TEST_P(DecodeUtf16, EndsRunsOfAsciiAtTheFirstOtherUnit) {
    const std::string ascii = "12:34:56 a long note of plain text that runs on and on past any\n";
    const struct {
        std::u16string unit;
        std::string utf8;
    } others[] = {{u"\u0080", "\xC2\x80"},     {u"\u00FF", "\xC3\xBF"},
                  {u"\u0100", "\xC4\x80"},     {u"\u4100", "\xE4\x84\x80"},
                  {u"\u8000", "\xE8\x80\x80"}, {u"\uFF00", "\xEF\xBC\x80"},
                  {u"\u0141", "\xC5\x81"},     {u"\U0001F600", "\xF0\x9F\x98\x80"}};
    const std::u16string run(ascii.begin(), ascii.end());
    for (const auto &other : others) {
        for (std::size_t at = 0; at <= ascii.size(); ++at) {
            const std::string bytes = little_endian_of(run.substr(0, at) + other.unit + run);
            const std::string want = ascii.substr(0, at) + other.utf8 + ascii;
            EXPECT_EQ(decode(bytes, false, bytes.size()), want) << other.utf8 << " at " << at;
            EXPECT_EQ(decode(swapped(bytes), true, bytes.size()), want) << other.utf8 << " at " << at;
        }
    }
}

// Straight from the scanner's decoder, into no more room than it promises
// to use, so that a write past it shows under the address sanitizer.
TEST_P(DecodeUtf16, TakesAsciiRunsWithinHalfTheirBytes) {
    const std::string ascii = "0:00:01 pilot\r\n\t12:34:56 !~\x7F\x01 notes\n";
    std::string text;
    while (text.size() < 100) text += ascii;
    const std::string bytes = little_endian_of(std::u16string(text.begin(), text.end()));
    for (const bool big_endian : {false, true}) {
        const std::string in = big_endian ? swapped(bytes) : bytes;
        for (std::size_t n = 0; n <= in.size(); ++n) {
            std::vector<char> out(n / 2);
            const std::size_t took = Current_Variant()->utf16_ascii.run(
                reinterpret_cast<const unsigned char *>(in.data()), n, big_endian, out.data());
            ASSERT_EQ(took % 2, 0u) << n;
            ASSERT_LE(took, n);
            EXPECT_LT(n - took, 64u) << n << " big endian " << big_endian;
            EXPECT_EQ(std::string(out.data(), took / 2), text.substr(0, took / 2)) << n;
        }
    }
}

TEST_P(DecodeUtf16, StaysWithinItsOutputRoom) {
    // Units that each write the most: a waiting high surrogate then a unit of
    // three bytes, over and over, after one left waiting from before.
    std::string bytes;
    for (int i = 0; i < 100; ++i) bytes += "\x00\xD8\xAC\x20"s;
    Utf16Decoder decoder;
    Start_Utf16(&decoder, false);
    char first[Utf16_Output_Room(2)];
    EXPECT_EQ(Decode_Utf16(&decoder, reinterpret_cast<const unsigned char *>("\x00\xD8"), 2, first), 0u);
    std::vector<char> out(Utf16_Output_Room(bytes.size()));
    const std::size_t n = Decode_Utf16(&decoder, reinterpret_cast<const unsigned char *>(bytes.data()),
                                       bytes.size(), out.data());
    EXPECT_EQ(n, 100u * 6 + 3);
    EXPECT_LE(n, Utf16_Output_Room(bytes.size()));
}

}  // namespace
