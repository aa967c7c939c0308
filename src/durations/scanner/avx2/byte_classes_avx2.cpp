// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it, and with it POPCNT.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <bit>
#include <cstddef>
#include <cstring>

#include "durations/scanner/byte_classes.h"

namespace {

// A byte's classes are the bits that the tables of its low and of its high
// four bits share: a line feed at bit 7, tab to carriage return (the line
// feed among them) at 6, space at 5, digits and colons at 0. The table of
// the low four bits gives nothing for a byte from 0x80 up. Each class then
// comes to the top bit of its byte in one step: the line feed's is there;
// a digit's is shifted up to it, by 7 in each pair of bytes, which moves the
// other bits of the low byte into the high one only below its top; and
// adding 0x60 with saturation reaches it from any of the blanks' bits but
// from no other class.
constexpr char NEWLINE = static_cast<char>(0x80);
constexpr char CONTROL_BLANK = 0x40;
constexpr char SPACE = 0x20;
constexpr char DIGIT_COLON = 0x01;

}  // namespace

[[gnu::target("avx2,popcnt")]] int Classify_Bytes_Avx2(const char *at, int count, ByteClasses *out) {
    const __m128i low_table = _mm_setr_epi8(
        DIGIT_COLON | SPACE, DIGIT_COLON, DIGIT_COLON, DIGIT_COLON, DIGIT_COLON, DIGIT_COLON, DIGIT_COLON,
        DIGIT_COLON, DIGIT_COLON, DIGIT_COLON | CONTROL_BLANK, NEWLINE | DIGIT_COLON | CONTROL_BLANK,
        CONTROL_BLANK, CONTROL_BLANK, CONTROL_BLANK, 0, 0);
    const __m128i high_table =
        _mm_setr_epi8(NEWLINE | CONTROL_BLANK, 0, SPACE, DIGIT_COLON, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i low_classes = _mm256_broadcastsi128_si256(low_table);
    const __m256i high_classes = _mm256_broadcastsi128_si256(high_table);
    const __m256i low_bits = _mm256_set1_epi8(0x0F);
    const __m256i blank_up = _mm256_set1_epi8(0x60);
    int newlines = 0;
    for (int c = 0; c < count; ++c, at += 64) {
        // Each mask of 32 bytes is stored as its half of the word: putting
        // the halves together in a register would take two more steps for
        // each class, and the words are loaded only once all the runs are
        // classed.
        char *const to = reinterpret_cast<char *>(&out[c]);
        for (int i = 0; i < 2; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 32 * i));
            const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), low_bits);
            const __m256i classes = _mm256_and_si256(_mm256_shuffle_epi8(low_classes, v),
                                                     _mm256_shuffle_epi8(high_classes, high));
            const auto newline = static_cast<std::uint32_t>(_mm256_movemask_epi8(classes));
            const auto digit_colon =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(classes, 7)));
            const auto blanks =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_adds_epu8(classes, blank_up)));
            std::memcpy(to + offsetof(ByteClasses, newline) + 4 * i, &newline, 4);
            std::memcpy(to + offsetof(ByteClasses, digit_colon) + 4 * i, &digit_colon, 4);
            std::memcpy(to + offsetof(ByteClasses, blank) + 4 * i, &blanks, 4);
            newlines += std::popcount(newline);
        }
    }
    return newlines;
}
#endif
