// Compiled for SSE2 whatever the build's own target, and only called where
// the processor has it: a 32-bit build without -msse2 still gets it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/byte_classes.h"

// Signed compares: bytes from 0x80 up are below every class. Line feeds are
// counted in the vectors, each byte's count summed once a run.
[[gnu::target("sse2")]] int Classify_Bytes_Sse2(const char *at, int count, ByteClasses *out) {
    __m128i newline_sum = _mm_setzero_si128();
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i below_digits = _mm_set1_epi8('0' - 1);
    const __m128i above_colon = _mm_set1_epi8(':' + 1);
    const __m128i below_tab = _mm_set1_epi8('\t' - 1);
    const __m128i above_return = _mm_set1_epi8('\r' + 1);
    const __m128i space = _mm_set1_epi8(' ');
    for (int c = 0; c < count; ++c, at += 64) {
        ByteClasses k{0, 0, 0};
        __m128i run_newlines = _mm_setzero_si128();
        // Unrolled, so that each mask goes to its place by a fixed shift,
        // which a 32-bit target makes without a branch on its size.
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
            const __m128i is_newline = _mm_cmpeq_epi8(v, newline);
            run_newlines = _mm_sub_epi8(run_newlines, is_newline);
            const __m128i digit_colon =
                _mm_and_si128(_mm_cmpgt_epi8(v, below_digits), _mm_cmplt_epi8(v, above_colon));
            const __m128i blank =
                _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(v, below_tab), _mm_cmplt_epi8(v, above_return)),
                             _mm_cmpeq_epi8(v, space));
            const int shift = 16 * i;
            k.newline |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(is_newline))} << shift;
            k.digit_colon |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(digit_colon))}
                             << shift;
            k.blank |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(blank))} << shift;
        }
        out[c] = k;
        newline_sum = _mm_add_epi64(newline_sum, _mm_sad_epu8(run_newlines, _mm_setzero_si128()));
    }
    return _mm_cvtsi128_si32(newline_sum) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(newline_sum, newline_sum));
}
#endif
