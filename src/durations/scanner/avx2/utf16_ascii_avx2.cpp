// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <bit>
#include <cstdint>

#include "durations/scanner/utf16_ascii.h"

// 64 bytes, 32 units, at a time, as the SSE2 way does 32. Packing works in
// each 128-bit half, so the packed quarters are put back in order.
[[gnu::target("avx2")]] std::size_t Take_Ascii_Units_Avx2(const unsigned char *in, std::size_t n,
                                                          bool big_endian, char *out) {
    const __m256i not_ascii = _mm256_set1_epi16(static_cast<short>(big_endian ? 0x80FF : 0xFF80));
    const __m128i low_byte_at = _mm_cvtsi32_si128(big_endian ? 8 : 0);
    const __m256i zero = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; n - i >= 64; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i + 32));
        const auto ascii_a = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi16(_mm256_and_si256(a, not_ascii), zero)));
        const auto ascii_b = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi16(_mm256_and_si256(b, not_ascii), zero)));
        const __m256i packed =
            _mm256_packus_epi16(_mm256_srl_epi16(a, low_byte_at), _mm256_srl_epi16(b, low_byte_at));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i / 2), _mm256_permute4x64_epi64(packed, 0xD8));
        const std::uint64_t ascii = ascii_a | std::uint64_t{ascii_b} << 32;
        if (ascii != ~std::uint64_t{0}) return i + static_cast<std::size_t>(std::countr_one(ascii));
    }
    return i;
}
#endif
