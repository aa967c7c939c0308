// Compiled for SSE2 whatever the build's own target, and only called where
// the processor has it: a 32-bit build without -msse2 still gets it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/scanner/byte_classes.h"

// A range of bytes is one signed compare: the range is moved to the bottom
// of the signed bytes, from -128, and everything else lies above it, bytes
// from 0x80 up included. Line feeds are counted in the vectors, each byte's
// count summed once a run.
[[gnu::target("sse2")]] int Classify_Bytes_Sse2(const char *at, int count, ByteClasses *out) {
    __m128i newline_sum = _mm_setzero_si128();
    const __m128i newline_byte = _mm_set1_epi8('\n');
    const __m128i digits_to_bottom = _mm_set1_epi8(static_cast<char>(0x80 - '0'));
    const __m128i past_colon = _mm_set1_epi8(static_cast<char>(-128 + (':' - '0' + 1)));
    const __m128i tab_to_bottom = _mm_set1_epi8(static_cast<char>(0x80 - '\t'));
    const __m128i past_return = _mm_set1_epi8(static_cast<char>(-128 + ('\r' - '\t' + 1)));
    const __m128i space = _mm_set1_epi8(' ');
    for (int c = 0; c < count; ++c, at += 64) {
        // Each class is put together in 32-bit halves: a 32-bit target would
        // otherwise shift and combine 64-bit words in vector registers.
        std::uint32_t newline[2] = {0, 0};
        std::uint32_t digit_colon[2] = {0, 0};
        std::uint32_t blank[2] = {0, 0};
        __m128i run_newlines = _mm_setzero_si128();
        // Unrolled, so that each mask goes to its place by a fixed shift,
        // which a 32-bit target makes without a branch on its size.
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
            const __m128i is_newline = _mm_cmpeq_epi8(v, newline_byte);
            run_newlines = _mm_sub_epi8(run_newlines, is_newline);
            const __m128i is_digit_colon = _mm_cmplt_epi8(_mm_add_epi8(v, digits_to_bottom), past_colon);
            const __m128i is_blank = _mm_or_si128(_mm_cmplt_epi8(_mm_add_epi8(v, tab_to_bottom), past_return),
                                                  _mm_cmpeq_epi8(v, space));
            const int half = i / 2;
            const int shift = 16 * (i % 2);
            newline[half] |= std::uint32_t{static_cast<std::uint16_t>(_mm_movemask_epi8(is_newline))}
                             << shift;
            digit_colon[half] |= std::uint32_t{static_cast<std::uint16_t>(_mm_movemask_epi8(is_digit_colon))}
                                 << shift;
            blank[half] |= std::uint32_t{static_cast<std::uint16_t>(_mm_movemask_epi8(is_blank))} << shift;
        }
        out[c] = ByteClasses{newline[0] | std::uint64_t{newline[1]} << 32,
                             digit_colon[0] | std::uint64_t{digit_colon[1]} << 32,
                             blank[0] | std::uint64_t{blank[1]} << 32};
        newline_sum = _mm_add_epi64(newline_sum, _mm_sad_epu8(run_newlines, _mm_setzero_si128()));
    }
    return _mm_cvtsi128_si32(newline_sum) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(newline_sum, newline_sum));
}
#endif
