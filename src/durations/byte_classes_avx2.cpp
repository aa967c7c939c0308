// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/byte_classes.h"

// Signed compares: bytes from 0x80 up are below every class. Line feeds are
// counted in the vectors: at most two a run in each byte, so a byte holds
// the count of all runs, summed at the end.
[[gnu::target("avx2")]] int Classify_Bytes_Avx2(const char *at, int count, ByteClasses *out) {
    static_assert(2 * BYTE_CLASSES_MAX_RUNS < 256);
    __m256i newline_counts = _mm256_setzero_si256();
    const __m256i newline = _mm256_set1_epi8('\n');
    const __m256i below_digits = _mm256_set1_epi8('0' - 1);
    const __m256i above_colon = _mm256_set1_epi8(':' + 1);
    const __m256i below_tab = _mm256_set1_epi8('\t' - 1);
    const __m256i above_return = _mm256_set1_epi8('\r' + 1);
    const __m256i space = _mm256_set1_epi8(' ');
    for (int c = 0; c < count; ++c, at += 64) {
        ByteClasses k{0, 0, 0};
        // Unrolled, so that each mask goes to its place by a fixed shift,
        // which a 32-bit target makes without a branch on its size.
#pragma GCC unroll 2
        for (int i = 0; i < 2; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 32 * i));
            const __m256i is_newline = _mm256_cmpeq_epi8(v, newline);
            newline_counts = _mm256_sub_epi8(newline_counts, is_newline);
            const __m256i digit_colon =
                _mm256_and_si256(_mm256_cmpgt_epi8(v, below_digits), _mm256_cmpgt_epi8(above_colon, v));
            const __m256i blank = _mm256_or_si256(
                _mm256_and_si256(_mm256_cmpgt_epi8(v, below_tab), _mm256_cmpgt_epi8(above_return, v)),
                _mm256_cmpeq_epi8(v, space));
            const int shift = 32 * i;
            k.newline |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(is_newline))} << shift;
            k.digit_colon |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(digit_colon))}
                             << shift;
            k.blank |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(blank))} << shift;
        }
        out[c] = k;
    }
    const __m256i sums = _mm256_sad_epu8(newline_counts, _mm256_setzero_si256());
    const __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return _mm_cvtsi128_si32(halves) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves));
}
#endif
