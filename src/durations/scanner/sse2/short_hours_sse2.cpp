// Compiled for SSE2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/scanner/short_hours.h"

// Two texts at a time, one in each 64-bit lane, by the steps of
// Read_Short_Hours: digits become 0 to 9 and colons 10; "H:MM:SS" is shifted
// into "0H:MM:SS"; a lane is read when it then has colons at bytes 2 and 5
// and digits elsewhere. SSE2 cannot shift each lane by a count of its own,
// so a lane takes the shifted text where its byte 1 is a colon: that is
// enough, as the test of the shape then refuses all but "H:MM:SS" among
// those.
[[gnu::target("sse2")]] std::int64_t Sum_Short_Hours_Sse2(char *const *texts, int count,
                                                          std::uint64_t *others) {
    const __m128i zero_digit = _mm_set1_epi8('0');
    const __m128i ten = _mm_set1_epi8(10);
    // Colons (10) at bytes 2 and 5 become 0; then every byte of a read lane
    // is at most its limit: 9 for a digit, 0 for a colon.
    const __m128i colon_places = _mm_set1_epi64x(0x00000A00000A0000LL);
    const __m128i limits = _mm_set1_epi64x(0x0909000909000909LL);
    // The pairs' values: hours in byte 0, seconds in 6, minutes in 3, which
    // is moved into word 1, so that one multiply-add makes them seconds.
    const __m128i hours_seconds = _mm_set1_epi64x(0x00FF0000000000FFLL);
    const __m128i minutes_word = _mm_set1_epi64x(0x00000000FFFF0000LL);
    const __m128i in_seconds = _mm_setr_epi16(3600, 60, 0, 1, 3600, 60, 0, 1);
    const __m128i all = _mm_set1_epi32(-1);
    const __m128i ten_times = _mm_set1_epi16(10);
    // Each lane's dwords add at most SHORT_HOURS_VALUE_MAX for each of
    // SHORT_HOURS_MAX / 2 texts: within 31 bits.
    static_assert(std::uint64_t{SHORT_HOURS_VALUE_MAX} * (SHORT_HOURS_MAX / 2) < (std::uint64_t{1} << 31));
    __m128i sums = _mm_setzero_si128();
    std::uint32_t unread[SHORT_HOURS_MAX / 32] = {};
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const __m128i v =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(texts[i])),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i *>(texts[i + 1])));
        const __m128i x = _mm_xor_si128(v, zero_digit);
        // Byte 1's colon test spread over its lane.
        const __m128i colon_1 = _mm_srai_epi16(_mm_cmpeq_epi8(x, ten), 8);
        const __m128i one_digit = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colon_1, 0), 0);
        const __m128i hh =
            _mm_or_si128(_mm_andnot_si128(one_digit, x), _mm_and_si128(one_digit, _mm_slli_epi64(x, 8)));
        const __m128i shape = _mm_xor_si128(hh, colon_places);
        const __m128i fits = _mm_cmpeq_epi8(_mm_min_epu8(shape, limits), shape);
        const __m128i halves = _mm_cmpeq_epi32(fits, all);
        const __m128i read = _mm_and_si128(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
        // Byte k becomes ten times byte k plus byte k + 1, no byte carrying
        // into the next in a lane that is read.
        const __m128i pairs = _mm_add_epi8(_mm_mullo_epi16(hh, ten_times), _mm_srli_epi64(hh, 8));
        const __m128i fields = _mm_or_si128(_mm_and_si128(pairs, hours_seconds),
                                            _mm_and_si128(_mm_srli_epi16(pairs, 8), minutes_word));
        sums = _mm_add_epi32(sums, _mm_and_si128(_mm_madd_epi16(fields, in_seconds), read));
        const auto lanes_unread = static_cast<std::uint32_t>(~_mm_movemask_pd(_mm_castsi128_pd(read)) & 3);
        unread[i / 32] |= lanes_unread << (i % 32);
    }
    std::uint32_t lane_sums[4];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(lane_sums), sums);
    std::int64_t sum = std::int64_t{lane_sums[0]} + lane_sums[1] + lane_sums[2] + lane_sums[3];
    if (i < count) {
        std::int64_t value = 0;
        const bool read = Read_Short_Hours(texts[i], &value);
        sum += read ? value : 0;
        unread[i / 32] |= std::uint32_t{!read} << (i % 32);
    }
    Widen_Unread(unread, count, others);
    return sum;
}
#endif
