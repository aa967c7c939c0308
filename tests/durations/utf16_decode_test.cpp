/*
 * Checks a UTF-16 decoder that takes its input in blocks and must carry a half-read unit or a
 * waiting high surrogate from one block to the next. One test decodes a table of byte strings in
 * both byte orders, cut in two at every place, and expects the same UTF-8 wherever the cut falls;
 * decode() runs start, two blocks and finish for it. The other measures a worst-case input against
 * the output room that the decoder states.
 */
#include "durations/utf16_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Decodes `bytes` (no mark) fed in two parts split at `split`.
std::string decode(const std::string &bytes, bool big_endian, std::size_t split) {
    Utf16Decoder decoder;
    Start_Utf16(&decoder, big_endian);
    // Both blocks and the finish write into this one buffer; neither block is longer than the
    // whole input, so twice its room is enough for the two.
    std::vector<char> out(Utf16_Output_Room(bytes.size()) * 2 + UTF16_FINISH_ROOM);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = Decode_Utf16(&decoder, in, split, out.data());
    n += Decode_Utf16(&decoder, in + split, bytes.size() - split, out.data() + n);
    n += Finish_Utf16(&decoder, out.data() + n);
    return std::string(out.data(), n);
}

std::string swapped(const std::string &bytes) {
    std::string out = bytes;
    // An odd last byte stays where it is: 61 00 62 becomes 00 61 62, still a unit and a half.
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
    // U+1F600 is already two units here, D83D and DE00, and comes out as 3D D8 00 DE.
    for (const char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

TEST(DecodeUtf16, GivesUtf8WhereverTheBlocksEnd) {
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
        // A split at 0 or at the full size leaves one block empty; an odd one cuts a unit in half,
        // and an even one may part a surrogate pair.
        for (std::size_t split = 0; split <= c.little_endian.size(); ++split) {
            EXPECT_EQ(decode(c.little_endian, false, split), c.utf8) << c.what << " split at " << split;
            EXPECT_EQ(decode(swapped(c.little_endian), true, split), c.utf8)
                << c.what << " split at " << split;
        }
    }
}

TEST(DecodeUtf16, StaysWithinItsOutputRoom) {
    // Units that each write the most: a waiting high surrogate then a unit of
    // three bytes, over and over, after one left waiting from before.
    std::string bytes;
    for (int i = 0; i < 100; ++i) bytes += "\x00\xD8\xAC\x20"s;
    Utf16Decoder decoder;
    Start_Utf16(&decoder, false);
    char first[Utf16_Output_Room(2)];
    // A high surrogate alone writes nothing yet: the next unit tells whether it makes a pair.
    EXPECT_EQ(Decode_Utf16(&decoder, reinterpret_cast<const unsigned char *>("\x00\xD8"), 2, first), 0u);
    std::vector<char> out(Utf16_Output_Room(bytes.size()));
    const std::size_t n = Decode_Utf16(&decoder, reinterpret_cast<const unsigned char *>(bytes.data()),
                                       bytes.size(), out.data());
    // The surrogate left waiting gives a replacement of 3 bytes at the first unit; then each of
    // the 100 rounds gives 3 for its own surrogate and 3 for U+20AC, 603 in all.
    EXPECT_EQ(n, 100u * 6 + 3);
    EXPECT_LE(n, Utf16_Output_Room(bytes.size()));
}

}  // namespace
