// The line starts and the texts of 64 bytes found at once in a 64-bit lane
// of a vector register, on a 32-bit target, whose general registers hold
// half of a word of classes: the steps of the line loop's halves, done on
// the whole word. The 64 bytes that end a long line, or that could fill the
// slots, still go by halves.
#pragma once

#if defined(__i386__)
#include <emmintrin.h>

#include <bit>
#include <cstdint>

#include "durations/byte_classes.h"
#include "durations/line_starts_loop.h"

namespace line_starts {

static_assert(BITS == 32);

// The bits of `x`, in each of its two lanes, shifted right by k, with those
// of the lane above coming in at the top of the first.
template <int k>
[[gnu::target("sse2")]] inline __m128i lane_funnel(__m128i x) {
    return _mm_or_si128(_mm_srli_epi64(x, k), _mm_slli_epi64(_mm_srli_si128(x, 8), 64 - k));
}

[[gnu::target("sse2")]] inline __m128i lane_word(const std::uint64_t &bits) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&bits));
}

// The texts of the 64 bytes of `now` that pass the seven-character check,
// in the low lane, `next` being the classes of the 64 bytes after them;
// *start_in is carried as from one half to the next.
[[gnu::target("sse2")]] inline __m128i lane_candidates(const ByteClasses &now, const ByteClasses &next,
                                                       Bits *start_in) {
    const __m128i newlines = lane_word(now.newline);
    const __m128i blank = _mm_andnot_si128(newlines, lane_word(now.blank));
    const __m128i starts =
        _mm_or_si128(_mm_slli_epi64(newlines, 1), _mm_cvtsi32_si128(static_cast<int>(*start_in)));
    const __m128i past = _mm_add_epi64(blank, _mm_and_si128(starts, blank));
    // The sum carries out of its top bit where a blank run's has it and the
    // sum's has not: the first bits of the runs lie within them, and one at
    // the top, after a line feed, has no carry coming into it.
    const __m128i carried = _mm_andnot_si128(past, blank);
    *start_in = static_cast<Bits>(_mm_cvtsi128_si32(_mm_srli_epi64(_mm_or_si128(newlines, carried), 63)));
    const __m128i texts = _mm_andnot_si128(blank, _mm_or_si128(past, starts));
    // Seven digits or colons from each byte: the lane of the next 64 bytes'
    // classes, above, comes in as the loop's words do.
    __m128i seven = _mm_unpacklo_epi64(lane_word(now.digit_colon), lane_word(next.digit_colon));
    seven = _mm_and_si128(seven, lane_funnel<1>(seven));
    seven = _mm_and_si128(seven, lane_funnel<2>(seven));
    seven = _mm_and_si128(seven, lane_funnel<3>(seven));
    return _mm_and_si128(texts, seven);
}

// Moves *open to the line after the last line feed of the 64 bytes at p,
// where they have one.
inline void open_after(char **open, char *p, std::uint64_t newlines) {
    if (newlines != 0) *open = p + 64 - std::countl_zero(newlines);
}

// The slots from general registers, the lane's halves in turn.
template <Features F>
struct LaneSlots : BitSlots<F> {
    [[gnu::target("sse2")]] static void keep_64(const ByteClasses &now, const ByteClasses &next, char *p,
                                                Bits *start_in, char ***slot, char **open) {
        const __m128i candidates = lane_candidates(now, next, start_in);
        const auto low = static_cast<Bits>(_mm_cvtsi128_si32(candidates));
        const auto high = static_cast<Bits>(_mm_cvtsi128_si32(_mm_srli_epi64(candidates, 32)));
        BitSlots<F>::write(*slot, p, low);
        *slot += count_texts<F>(low);
        BitSlots<F>::write(*slot, p + 32, high);
        *slot += count_texts<F>(high);
        open_after(open, p, now.newline);
    }
};

}  // namespace line_starts
#endif
