#include <bit>
#include <cstdint>

#include "durations/rules/text_class.h"
#include "durations/scanner/byte_classes.h"
#include "durations/scanner/word_bytes.h"

namespace {

#if __SIZEOF_POINTER__ >= 8
// A 64-bit target classes eight bytes in one word.

// The top bits of the bytes of a word gathered into its lowest bits.
constexpr std::uint32_t gather(std::uint64_t tops) {
    return static_cast<std::uint32_t>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}

static_assert(gather(std::uint64_t{0x8000800000000080}) == 0xA1);

// Classes the 64 bytes at `at` into *out; gives their line feeds, which
// are counted a byte at a time in the bytes of a word and summed once, as a
// count of set bits takes a library call where the processor has no
// instruction for it.
int classify_run(const char *at, ByteClasses *out) {
    std::uint64_t newline_bytes = 0;
    ByteClasses k{0, 0, 0};
#pragma GCC unroll 8
    for (int shift = 0; shift < 64; shift += 8, at += 8) {
        const std::uint64_t word = Load_Word(at);
        const std::uint64_t newline = Word_Bytes_In(word, '\n', '\n');
        newline_bytes += newline >> 7;
        k.newline |= std::uint64_t{gather(newline)} << shift;
        k.digit_colon |= std::uint64_t{gather(Word_Bytes_In(word, '0', ':'))} << shift;
        k.blank |= std::uint64_t{gather(Word_Blanks(word))} << shift;
    }
    *out = k;
    return static_cast<int>((newline_bytes * 0x0101010101010101ULL) >> 56);
}
#else
// A 32-bit target takes each byte's classes from a table: classing a word
// of four takes it as many steps as one of eight would. Byte k of eight
// has table k, whose entries hold the classes where the run's words want
// them: a line feed at bit k, a digit or colon at 8 + k, a blank at 16 + k,
// and a line feed again, as a count, at bit 24. The entries of eight bytes
// share no class bit, so their sum is the eight bytes' class bytes and
// their count of line feeds: each class byte is stored as it is, with no
// steps to gather its bits. 8 KiB in all.
struct ByteTables {
    std::uint32_t of[8][256];
};

constexpr ByteTables byte_tables() {
    ByteTables tables{};
    for (int k = 0; k < 8; ++k) {
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            tables.of[k][b] =
                (std::uint32_t{c == '\n'} << k | std::uint32_t{is_digit(c) || c == ':'} << (8 + k) |
                 std::uint32_t{is_blank(c)} << (16 + k)) +
                (std::uint32_t{c == '\n'} << 24);
        }
    }
    return tables;
}

constexpr ByteTables BYTE_TABLES = byte_tables();

// A line feed (a blank too) as byte 5, a space as byte 3, a colon as byte
// 4, a carriage return as byte 7; a slash and 0x8A in no class.
static_assert(BYTE_TABLES.of[5][0x0A] == 0x01200020 && BYTE_TABLES.of[3][0x20] == 0x80000 &&
              BYTE_TABLES.of[4][0x3A] == 0x1000 && BYTE_TABLES.of[7][0x0D] == 0x800000 &&
              BYTE_TABLES.of[0][0x2F] == 0 && BYTE_TABLES.of[0][0x8A] == 0);

// Where byte g of a word of classes lies in memory.
constexpr int byte_place(int g) { return std::endian::native == std::endian::little ? g : 7 - g; }

// Classes the 64 bytes at `at` into *out; gives their line feeds.
int classify_run(const char *at, ByteClasses *out) {
    // Written a byte at a time: the line loop reads them whole only after
    // the run of many, when the stores have long been done.
    auto *const newline = reinterpret_cast<unsigned char *>(&out->newline);
    auto *const digit_colon = reinterpret_cast<unsigned char *>(&out->digit_colon);
    auto *const blank = reinterpret_cast<unsigned char *>(&out->blank);
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    std::uint32_t newlines = 0;
    // Unrolled, so that each class byte is stored at a fixed place.
#pragma GCC unroll 8
    for (int g = 0; g < 8; ++g, bytes += 8) {
        std::uint32_t placed = 0;
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) placed += BYTE_TABLES.of[k][bytes[k]];
        newline[byte_place(g)] = static_cast<unsigned char>(placed);
        digit_colon[byte_place(g)] = static_cast<unsigned char>(placed >> 8);
        blank[byte_place(g)] = static_cast<unsigned char>(placed >> 16);
        newlines += placed >> 24;
    }
    return static_cast<int>(newlines);
}
#endif

}  // namespace

int Classify_Bytes_Portable(const char *at, int count, ByteClasses *out) {
    int newlines = 0;
    for (int c = 0; c < count; ++c, at += 64) newlines += classify_run(at, &out[c]);
    return newlines;
}
