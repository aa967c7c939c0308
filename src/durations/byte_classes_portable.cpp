#include <bit>

#include "durations/byte_classes.h"
#include "durations/word_bytes.h"

namespace {

// The top bits of the eight bytes of a word gathered into its lowest byte.
constexpr std::uint64_t gather(std::uint64_t tops) { return ((tops >> 7) * 0x0102040810204080ULL) >> 56; }

static_assert(gather(0x8000800000000080ULL) == 0xA1);

}  // namespace

int Classify_Bytes_Portable(const char *at, int count, ByteClasses *out) {
    int newlines = 0;
    for (int c = 0; c < count; ++c, at += 64) {
        ByteClasses k{0, 0, 0};
        for (int i = 0; i < 8; ++i) {
            const std::uint64_t word = Load_Word(at + 8 * i);
            k.newline |= gather(Word_Bytes_In(word, '\n', '\n')) << (8 * i);
            k.digit_colon |= gather(Word_Bytes_In(word, '0', ':')) << (8 * i);
            k.blank |= gather(Word_Blanks(word)) << (8 * i);
        }
        out[c] = k;
        newlines += std::popcount(k.newline);
    }
    return newlines;
}
