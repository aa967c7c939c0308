// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "durations/scanner/avx2/words_avx2.h"
#include "durations/scanner/short_hours.h"

// Each lane takes every fourth text of a run, and adds up their hours,
// minutes and seconds, each at most 99, in words of their own: the sums fit
// 15 bits, and are made into seconds once at the end, where a lane's
// seconds fit the 32 bits of each of its halves.
constexpr int SHORT_HOURS_PER_LANE = SHORT_HOURS_MAX / 4;
static_assert(99 * SHORT_HOURS_PER_LANE < (1 << 15));
static_assert(std::uint64_t{SHORT_HOURS_VALUE_MAX} * SHORT_HOURS_PER_LANE < (std::uint64_t{1} << 31));

namespace {

// Four texts at a time, one in each 64-bit lane, by the steps of
// Read_Short_Hours: digits become 0 to 9 and colons 10; "H:MM:SS", told by
// its colon at byte 1, is shifted into "0H:MM:SS"; a lane is read when it
// then has colons at bytes 2 and 5 and digits elsewhere. The first seven
// bytes are digits or colons, so the bytes at 2 and 5, which come from
// them, are colons if they are 10 or above: with 10 taken from them, every
// byte of a lane that is read is 9 at most. The digit pairs are drawn
// together and made into hours, minutes and seconds, which are added to the
// words of *fields of the lanes that are read. Gives the lanes read (all
// ones).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i read_four(char *const *at, __m256i *fields) {
    const __m256i zero_digit = _mm256_set1_epi8('0');
    const __m256i ten = _mm256_set1_epi8(10);
    const __m256i nine = _mm256_set1_epi8(9);
    const __m256i eight_at_1 = _mm256_set1_epi64x(0x0800);
    const __m256i colon_places = _mm256_set1_epi64x(0x00000A00000A0000LL);
    const __m256i pairs_together = _mm256_setr_epi8(0, 1, 3, 4, 6, 7, -1, -1, 8, 9, 11, 12, 14, 15, -1, -1, 0,
                                                    1, 3, 4, 6, 7, -1, -1, 8, 9, 11, 12, 14, 15, -1, -1);
    const __m256i tens_and_ones = _mm256_setr_epi8(10, 1, 10, 1, 10, 1, 0, 0, 10, 1, 10, 1, 10, 1, 0, 0, 10,
                                                   1, 10, 1, 10, 1, 0, 0, 10, 1, 10, 1, 10, 1, 0, 0);
    const __m256i x = _mm256_xor_si256(Words_At(at[0], at[1], at[2], at[3]), zero_digit);
    const __m256i colon_at_1 = _mm256_and_si256(_mm256_cmpeq_epi8(x, ten), eight_at_1);
    const __m256i hh = _mm256_sllv_epi64(x, _mm256_srli_epi64(colon_at_1, 8));
    const __m256i over_nine = _mm256_subs_epu8(_mm256_sub_epi8(hh, colon_places), nine);
    const __m256i read = _mm256_cmpeq_epi64(over_nine, _mm256_setzero_si256());
    const __m256i here = _mm256_maddubs_epi16(_mm256_shuffle_epi8(hh, pairs_together), tens_and_ones);
    *fields = _mm256_add_epi16(*fields, _mm256_and_si256(here, read));
    return read;
}

// The lanes read of eight texts, k to k + 3 in `low` and k + 4 to k + 7 in
// `high`, in one mask: bit 2j is text k + j's, bit 2j + 1 text k + 4 + j's.
// One step for eight texts, where a mask of each four in order would take
// four.
[[gnu::target("avx2"), gnu::always_inline]] inline unsigned read_eight(__m256i low, __m256i high) {
    return static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_blend_epi32(low, high, 0xAA))));
}

// Bits i and i + s of each group that `mask` selects exchanged.
constexpr std::uint64_t exchange(std::uint64_t x, std::uint64_t mask, int s) {
    const std::uint64_t t = ((x >> s) ^ x) & mask;
    return x ^ t ^ (t << s);
}

// Each byte of read_eight's masks in the order of its texts.
constexpr std::uint64_t in_order(std::uint64_t interleaved) {
    return exchange(exchange(interleaved, 0x2222222222222222ULL, 1), 0x0C0C0C0C0C0C0C0CULL, 2);
}
static_assert(in_order(0b00100001) == 0b01000001 && in_order(0b00000010) == 0b00010000 &&
              in_order(0b00000100) == 0b00000010 && in_order(0b01000000) == 0b00001000);

}  // namespace

[[gnu::target("avx2")]] std::int64_t Sum_Short_Hours_Avx2(char *const *texts, int count,
                                                          std::uint64_t *others) {
    __m256i fields = _mm256_setzero_si256();
    int i = 0;
    for (int from = 0; from < count; from += 64) {
        // The bits of a word are gathered in a register: one store a word.
        std::uint64_t read = 0;
        const int fours = (count - from < 64 ? count - from : 64) & ~3;
        int k = 0;
        // Unrolled, so that each mask goes to its place by a fixed shift
        // rather than by one of a count, which takes three steps.
#pragma GCC unroll 8
        for (; k + 8 <= fours; k += 8) {
            const __m256i low = read_four(texts + from + k, &fields);
            read |= std::uint64_t{read_eight(low, read_four(texts + from + k + 4, &fields))} << k;
        }
        read = in_order(read);
        if (k < fours) {
            const __m256i last = read_four(texts + from + k, &fields);
            read |= std::uint64_t{static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(last)))} << k;
        }
        others[from / 64] = ~read & (fours == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << fours) - 1);
        i = from + fours;
    }
    const __m256i in_seconds =
        _mm256_setr_epi16(3600, 60, 1, 0, 3600, 60, 1, 0, 3600, 60, 1, 0, 3600, 60, 1, 0);
    unsigned halves[8];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(halves), _mm256_madd_epi16(fields, in_seconds));
    std::int64_t sum = 0;
    for (const unsigned half : halves) sum += half;
    for (; i < count; ++i) {
        std::int64_t value = 0;
        const bool read = Read_Short_Hours(texts[i], &value);
        sum += read ? value : 0;
        others[i / 64] |= std::uint64_t{!read} << (i % 64);
    }
    return sum;
}
#endif
