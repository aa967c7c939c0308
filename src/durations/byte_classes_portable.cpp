#include <cstdint>

#include "durations/byte_classes.h"
#include "durations/text_class.h"
#include "durations/word_bytes.h"

namespace {

// The classes of eight bytes, a bit each.
struct Group {
    std::uint32_t newline;
    std::uint32_t digit_colon;
    std::uint32_t blank;
};

#if __SIZEOF_POINTER__ >= 8
// A 64-bit target classes the eight bytes in one word.
using Counts = std::uint64_t;

// The top bits of the bytes of a word gathered into its lowest bits.
constexpr std::uint32_t gather(std::uint64_t tops) {
    return static_cast<std::uint32_t>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}

static_assert(gather(std::uint64_t{0x8000800000000080}) == 0xA1);

// Line feeds are counted a byte at a time in the bytes of the word, added to
// *newline_bytes.
[[gnu::always_inline]] inline Group group_at(const char *at, Counts *newline_bytes) {
    const std::uint64_t word = Load_Word(at);
    const std::uint64_t newline = Word_Bytes_In(word, '\n', '\n');
    *newline_bytes += newline >> 7;
    return Group{gather(newline), gather(Word_Bytes_In(word, '0', ':')), gather(Word_Blanks(word))};
}

constexpr int newlines_in(Counts newline_bytes) {
    return static_cast<int>((newline_bytes * 0x0101010101010101ULL) >> 56);
}
#else
// A 32-bit target takes each byte's classes from a table: classing a word
// of four takes it as many steps as one of eight would, and then half as
// many bytes' bits are gathered at a time. Byte k of eight has table k,
// whose entries hold the classes where gather() takes them: a line feed at
// bit 8 * (k % 4) + 4 * (k / 4), a digit or colon one above, a blank two
// above. 8 KiB in all.
using Counts = std::uint32_t;

struct ByteTables {
    std::uint32_t of[8][256];
};

constexpr ByteTables byte_tables() {
    ByteTables tables{};
    for (int k = 0; k < 8; ++k) {
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const std::uint32_t bits = std::uint32_t{c == '\n'} |
                                       std::uint32_t{is_digit(c) || c == ':'} << 1 |
                                       std::uint32_t{is_blank(c)} << 2;
            tables.of[k][b] = bits << (8 * (k % 4) + 4 * (k / 4));
        }
    }
    return tables;
}

constexpr ByteTables BYTE_TABLES = byte_tables();

// Bits 0 and 4 of the bytes of a word gathered by one multiplication into
// bits 0 to 7: the products of no two bits meet below bit 32.
constexpr std::uint32_t gather(std::uint32_t placed) { return (placed * 0x01020408U) >> 24; }

static_assert(gather(0x01101110) == 0x7A && gather(0x11111111) == 0xFF);
// A line feed (a blank too) as byte 5, a space as byte 3, a colon as byte
// 4, a carriage return as byte 7; a slash and 0x8A in no class.
static_assert(BYTE_TABLES.of[5][0x0A] == 0x5000 && BYTE_TABLES.of[3][0x20] == 0x4000000 &&
              BYTE_TABLES.of[4][0x3A] == 0x20 && BYTE_TABLES.of[7][0x0D] == 0x40000000 &&
              BYTE_TABLES.of[0][0x2F] == 0 && BYTE_TABLES.of[0][0x8A] == 0);

// Line feeds are counted in the nibbles of *newline_nibbles.
[[gnu::always_inline]] inline Group group_at(const char *at, Counts *newline_nibbles) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    std::uint32_t placed = 0;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) placed |= BYTE_TABLES.of[k][bytes[k]];
    constexpr std::uint32_t CLASS = 0x11111111;
    const std::uint32_t newline = placed & CLASS;
    *newline_nibbles += newline;
    return Group{gather(newline), gather(placed >> 1 & CLASS), gather(placed >> 2 & CLASS)};
}

constexpr int newlines_in(Counts newline_nibbles) {
    constexpr std::uint32_t LOW = 0x0F0F0F0F;
    return static_cast<int>((((newline_nibbles & LOW) + (newline_nibbles >> 4 & LOW)) * 0x01010101U) >> 24);
}
#endif

}  // namespace

int Classify_Bytes_Portable(const char *at, int count, ByteClasses *out) {
    // The line feeds of a run are summed once, as a count of set bits takes
    // a library call where the processor has no instruction for it: a run
    // has at most 8 in each byte or nibble that counts them.
    int newlines = 0;
    for (int c = 0; c < count; ++c) {
        Counts newline_counts = 0;
        // Each class is put together in 32-bit halves: a 32-bit target would
        // otherwise shift and combine pairs of registers.
        std::uint32_t newline[2] = {0, 0};
        std::uint32_t digit_colon[2] = {0, 0};
        std::uint32_t blank[2] = {0, 0};
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            // Not unrolled on a 32-bit target, where it takes fewer steps
            // rolled: its registers are too few for the groups side by side,
            // and a shift by a count is one instruction.
#if __SIZEOF_POINTER__ >= 8
#pragma GCC unroll 4
#else
#pragma GCC unroll 1
#endif
            for (int shift = 0; shift < 32; shift += 8, at += 8) {
                const Group k = group_at(at, &newline_counts);
                newline[h] |= k.newline << shift;
                digit_colon[h] |= k.digit_colon << shift;
                blank[h] |= k.blank << shift;
            }
        }
        out[c] = ByteClasses{newline[0] | std::uint64_t{newline[1]} << 32,
                             digit_colon[0] | std::uint64_t{digit_colon[1]} << 32,
                             blank[0] | std::uint64_t{blank[1]} << 32};
        newlines += newlines_in(newline_counts);
    }
    return newlines;
}
