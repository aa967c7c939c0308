// Compiled for SSE2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <bit>

#include "durations/scanner/utf16_ascii.h"

// 32 bytes, 16 units, at a time: their low bytes are packed into 16 and
// stored whatever they are; then the bytes up to the first unit that is not
// ASCII count, two bits of the mask for each unit's two bytes.
[[gnu::target("sse2")]] std::size_t Take_Ascii_Units_Sse2(const unsigned char *in, std::size_t n,
                                                          bool big_endian, char *out) {
    const __m128i not_ascii = _mm_set1_epi16(static_cast<short>(big_endian ? 0x80FF : 0xFF80));
    const __m128i low_byte_at = _mm_cvtsi32_si128(big_endian ? 8 : 0);
    const __m128i zero = _mm_setzero_si128();
    std::size_t i = 0;
    for (; n - i >= 32; i += 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 16));
        const auto ascii_a =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(a, not_ascii), zero)));
        const auto ascii_b =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(b, not_ascii), zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i / 2),
                         _mm_packus_epi16(_mm_srl_epi16(a, low_byte_at), _mm_srl_epi16(b, low_byte_at)));
        const unsigned ascii = ascii_a | ascii_b << 16;
        if (ascii != 0xFFFFFFFF) return i + static_cast<std::size_t>(std::countr_one(ascii));
    }
    return i;
}
#endif
