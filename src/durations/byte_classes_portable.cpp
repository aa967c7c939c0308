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
// A run's classes come in 64 / (8 * WORD_BYTES) parts, each of eight words.
constexpr int PARTS = 8 / WORD_BYTES;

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

// The top bits of the bytes of a word gathered into its lowest bits.
constexpr std::uint64_t gather(std::uint64_t tops) { return ((tops >> 7) * 0x0102040810204080ULL) >> 56; }
constexpr std::uint32_t gather(std::uint32_t tops) { return ((tops >> 7) * 0x10204080U) >> 28; }

// Two sets of top bits of a word of four gathered by one multiplication, the
// first into bits 0 to 3 and the second into 4 to 7: the products of no two
// bits meet below bit 32.
constexpr std::uint32_t gather_two(std::uint32_t tops, std::uint32_t more_tops) {
    return ((tops >> 7 | more_tops >> 3) * 0x01020408U) >> 24;
}

static_assert(gather(std::uint64_t{0x8000800000000080}) == 0xA1);
static_assert(gather(std::uint32_t{0x80008000}) == 0xA);
static_assert(gather_two(0x80008000, 0x00808080) == 0x7A && gather_two(0x80808080, 0x80808080) == 0xFF);

}  // namespace

int Classify_Bytes_Portable(const char *at, int count, ByteClasses *out) {
    // Line feeds are counted a byte at a time in the bytes of one word: a
    // run has at most 64 / WORD_BYTES in each, and they are summed once a
    // run, as a count of set bits takes a library call where the processor
    // has no instruction for it.
    constexpr Word ONES = static_cast<Word>(~Word{0} / 0xFF);
    static_assert(64 / WORD_BYTES < 0x100);
    int newlines = 0;
    for (int c = 0; c < count; ++c) {
        ByteClasses k{0, 0, 0};
        Word newline_bytes = 0;
#pragma GCC unroll 2
        for (int part = 0; part < PARTS; ++part) {
            Word newline = 0;
            Word digit_colon = 0;
            Word blank = 0;
#pragma GCC unroll 8
            for (int i = 0; i < 8; ++i, at += WORD_BYTES) {
                const Word word = load(at);
                const Word newline_tops = Word_Bytes_In(word, '\n', '\n');
                newline_bytes += newline_tops >> 7;
                newline |= gather(newline_tops) << (WORD_BYTES * i);
                const Word digit_colon_tops = Word_Bytes_In(word, '0', ':');
                const Word blank_tops = Word_Blanks(word);
                if constexpr (WORD_BYTES == 4) {
                    const std::uint32_t both = gather_two(digit_colon_tops, blank_tops);
                    digit_colon |= (both & 0xF) << (4 * i);
                    blank |= (both >> 4) << (4 * i);
                } else {
                    digit_colon |= gather(digit_colon_tops) << (8 * i);
                    blank |= gather(blank_tops) << (8 * i);
                }
            }
            const int shift = 8 * WORD_BYTES * part;
            k.newline |= std::uint64_t{newline} << shift;
            k.digit_colon |= std::uint64_t{digit_colon} << shift;
            k.blank |= std::uint64_t{blank} << shift;
        }
        out[c] = k;
        newlines += static_cast<int>((newline_bytes * ONES) >> (8 * WORD_BYTES - 8));
    }
    return newlines;
}
