#include <bit>
#include <cstring>
#include <type_traits>

#include "durations/byte_classes.h"
#include "durations/word_bytes.h"

namespace {

// Words as wide as the target's registers: a 32-bit target classes four
// bytes at a time in one register where eight would take two, each step a
// pair of instructions, and their gathering a 64-bit multiplication.
using Word = std::conditional_t<(sizeof(void *) >= 8), std::uint64_t, std::uint32_t>;
constexpr int WORD_BYTES = sizeof(Word);

Word load(const char *at) {
    if constexpr (WORD_BYTES == 8) {
        return Load_Word(at);
    } else {
        std::uint32_t word = 0;
        std::memcpy(&word, at, sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
        return word;
    }
}

// The top bits of the bytes of a word of eight gathered into its lowest
// bits.
constexpr std::uint32_t gather(std::uint64_t tops) {
    return static_cast<std::uint32_t>(((tops >> 7) * 0x0102040810204080ULL) >> 56);
}

// Bits 0 to 3 and 4 to 7 of the bytes of a word of four gathered by one
// multiplication into bits 0 to 7: the products of no two bits meet below
// bit 32.
constexpr std::uint32_t gather(std::uint32_t placed) { return (placed * 0x01020408U) >> 24; }

static_assert(gather(std::uint64_t{0x8000800000000080}) == 0xA1);
static_assert(gather(std::uint32_t{0x01101110}) == 0x7A && gather(std::uint32_t{0x11111111}) == 0xFF);

// The classes of eight bytes, a bit each.
struct Group {
    std::uint32_t newline;
    std::uint32_t digit_colon;
    std::uint32_t blank;
};

// The classes of eight bytes from one word. Line feeds are counted a byte at
// a time in the bytes of the word, added to *newline_bytes.
[[gnu::always_inline]] inline Group group_at(const char *at, std::uint64_t *newline_bytes) {
    const std::uint64_t word = load(at);
    const std::uint64_t newline = Word_Bytes_In(word, '\n', '\n');
    *newline_bytes += newline >> 7;
    return Group{gather(newline), gather(Word_Bytes_In(word, '0', ':')), gather(Word_Blanks(word))};
}

// The classes of eight bytes from two words of four. Each class's top bits
// are moved to where the gathering takes them, bit 0 of each byte for the
// first word and bit 4 for the second, and masked there: the mask of the
// bytes without a top bit is made once for the three. Line feeds are
// counted in the nibbles of *newline_bytes.
[[gnu::always_inline]] inline Group group_at(const char *at, std::uint32_t *newline_bytes) {
    constexpr std::uint32_t HIGHS = 0x80808080;
    const std::uint32_t first = load(at);
    const std::uint32_t second = load(at + 4);
    const std::uint32_t low7[2] = {first & ~HIGHS, second & ~HIGHS};
    const std::uint32_t first_in = (~first & HIGHS) >> 7;
    const std::uint32_t second_in = (~second & HIGHS) >> 3;
    const auto placed = [&](auto in_class) {
        return (in_class(low7[0]) >> 7 & first_in) | (in_class(low7[1]) >> 3 & second_in);
    };
    const std::uint32_t newline = placed([](std::uint32_t w) { return Word_Low7_In(w, '\n', '\n'); });
    *newline_bytes += newline;
    const std::uint32_t digit_colon = placed([](std::uint32_t w) { return Word_Low7_In(w, '0', ':'); });
    const std::uint32_t blank =
        placed([](std::uint32_t w) { return Word_Low7_In(w, '\t', '\r') | Word_Low7_In(w, ' ', ' '); });
    return Group{gather(newline), gather(digit_colon), gather(blank)};
}

// The line feeds of a run, from the counts in the bytes of group_at's word.
constexpr int newlines_in(std::uint64_t newline_bytes) {
    return static_cast<int>((newline_bytes * 0x0101010101010101ULL) >> 56);
}
constexpr int newlines_in(std::uint32_t newline_nibbles) {
    constexpr std::uint32_t LOW = 0x0F0F0F0F;
    return static_cast<int>((((newline_nibbles & LOW) + (newline_nibbles >> 4 & LOW)) * 0x01010101U) >> 24);
}

}  // namespace

int Classify_Bytes_Portable(const char *at, int count, ByteClasses *out) {
    // The line feeds of a word's bytes are summed once a run, as a count of
    // set bits takes a library call where the processor has no instruction
    // for it: a run has at most 8 in each byte or nibble.
    int newlines = 0;
    for (int c = 0; c < count; ++c) {
        Word newline_bytes = 0;
        // Each class is put together in 32-bit halves: a 32-bit target would
        // otherwise shift and combine pairs of registers.
        std::uint32_t newline[2] = {0, 0};
        std::uint32_t digit_colon[2] = {0, 0};
        std::uint32_t blank[2] = {0, 0};
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            // Not unrolled on a 32-bit target: the compiler would otherwise
            // class every word first, and there are too few registers to
            // keep what that leaves for the gathering. A shift by a count is
            // one instruction.
#if __SIZEOF_POINTER__ >= 8
#pragma GCC unroll 4
#else
#pragma GCC unroll 1
#endif
            for (int shift = 0; shift < 32; shift += 8, at += 8) {
                const Group k = group_at(at, &newline_bytes);
                newline[h] |= k.newline << shift;
                digit_colon[h] |= k.digit_colon << shift;
                blank[h] |= k.blank << shift;
            }
        }
        out[c] = ByteClasses{newline[0] | std::uint64_t{newline[1]} << 32,
                             digit_colon[0] | std::uint64_t{digit_colon[1]} << 32,
                             blank[0] | std::uint64_t{blank[1]} << 32};
        newlines += newlines_in(newline_bytes);
    }
    return newlines;
}
