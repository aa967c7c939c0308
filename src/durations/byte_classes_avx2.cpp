// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/byte_classes.h"

// Signed compares: bytes from 0x80 up are below every class.
[[gnu::target("avx2")]] void Classify_Bytes_Avx2(const char *at, int count, ByteClasses *out) {
    const __m256i newline = _mm256_set1_epi8('\n');
    const __m256i below_digits = _mm256_set1_epi8('0' - 1);
    const __m256i above_colon = _mm256_set1_epi8(':' + 1);
    const __m256i below_tab = _mm256_set1_epi8('\t' - 1);
    const __m256i above_return = _mm256_set1_epi8('\r' + 1);
    const __m256i space = _mm256_set1_epi8(' ');
    for (int c = 0; c < count; ++c, at += 64) {
        ByteClasses k{0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 32 * i));
            const __m256i digit_colon =
                _mm256_and_si256(_mm256_cmpgt_epi8(v, below_digits), _mm256_cmpgt_epi8(above_colon, v));
            const __m256i blank = _mm256_or_si256(
                _mm256_and_si256(_mm256_cmpgt_epi8(v, below_tab), _mm256_cmpgt_epi8(above_return, v)),
                _mm256_cmpeq_epi8(v, space));
            const int shift = 32 * i;
            k.newline |=
                std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, newline)))}
                << shift;
            k.digit_colon |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(digit_colon))}
                             << shift;
            k.blank |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(blank))} << shift;
        }
        out[c] = k;
    }
}
#endif
