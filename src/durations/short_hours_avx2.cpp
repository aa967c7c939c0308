// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/short_hours.h"
#include "durations/words_avx2.h"

// Four texts at a time, one in each 64-bit lane, by the steps of
// Read_Short_Hours: digits become 0 to 9 and colons 10; "H:MM:SS" is
// shifted into "0H:MM:SS"; a lane is read when it then has colons at bytes
// 2 and 5 and digits elsewhere. The digit pairs are drawn together, made
// into hours, minutes and seconds, then seconds in all.
[[gnu::target("avx2")]] std::int64_t Sum_Short_Hours_Avx2(char *const *texts, int count,
                                                          std::uint64_t *others) {
    const __m256i zero_digit = _mm256_set1_epi8('0');
    const __m256i ten = _mm256_set1_epi8(10);
    const __m256i nine = _mm256_set1_epi8(9);
    const __m256i first_seven = _mm256_set1_epi64x(0x00FFFFFFFFFFFFFFLL);
    const __m256i one_digit_colons = _mm256_set1_epi64x(0x00000000FF0000FF00LL);
    const __m256i colon_places = _mm256_set1_epi64x(0x0000FF0000FF0000LL);
    const __m256i eight = _mm256_set1_epi64x(8);
    const __m256i pairs_together = _mm256_setr_epi8(0, 1, 3, 4, 6, 7, -1, -1, 8, 9, 11, 12, 14, 15, -1, -1, 0,
                                                    1, 3, 4, 6, 7, -1, -1, 8, 9, 11, 12, 14, 15, -1, -1);
    const __m256i tens_and_ones = _mm256_setr_epi8(10, 1, 10, 1, 10, 1, 0, 0, 10, 1, 10, 1, 10, 1, 0, 0, 10,
                                                   1, 10, 1, 10, 1, 0, 0, 10, 1, 10, 1, 10, 1, 0, 0);
    const __m256i in_seconds =
        _mm256_setr_epi16(3600, 60, 1, 0, 3600, 60, 1, 0, 3600, 60, 1, 0, 3600, 60, 1, 0);
    const __m256i low_half = _mm256_set1_epi64x(0xFFFFFFFFLL);
    __m256i sums = _mm256_setzero_si256();
    for (int w = 0; w < (count + 63) / 64; ++w) others[w] = 0;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256i x =
            _mm256_xor_si256(Words_At(texts[i], texts[i + 1], texts[i + 2], texts[i + 3]), zero_digit);
        const __m256i colons = _mm256_cmpeq_epi8(x, ten);
        const __m256i one_digit = _mm256_cmpeq_epi64(_mm256_and_si256(colons, first_seven), one_digit_colons);
        const __m256i hh = _mm256_sllv_epi64(x, _mm256_and_si256(one_digit, eight));
        const __m256i digits = _mm256_cmpeq_epi8(_mm256_min_epu8(hh, nine), hh);
        const __m256i hh_colons = _mm256_cmpeq_epi8(hh, ten);
        const __m256i shaped = _mm256_blendv_epi8(digits, hh_colons, colon_places);
        const __m256i read = _mm256_cmpeq_epi64(shaped, _mm256_set1_epi64x(-1));
        const __m256i fields = _mm256_maddubs_epi16(_mm256_shuffle_epi8(hh, pairs_together), tens_and_ones);
        const __m256i parts = _mm256_madd_epi16(fields, in_seconds);
        const __m256i value =
            _mm256_and_si256(_mm256_add_epi32(parts, _mm256_srli_epi64(parts, 32)), low_half);
        sums = _mm256_add_epi64(sums, _mm256_and_si256(value, read));
        const unsigned unread = ~static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(read))) & 0xF;
        others[i / 64] |= std::uint64_t{unread} << (i % 64);
    }
    long long lanes[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(lanes), sums);
    std::int64_t sum = lanes[0] + lanes[1] + lanes[2] + lanes[3];
    for (; i < count; ++i) {
        std::int64_t value = 0;
        const bool read = Read_Short_Hours(texts[i], &value);
        sum += read ? value : 0;
        others[i / 64] |= std::uint64_t{!read} << (i % 64);
    }
    return sum;
}
#endif
