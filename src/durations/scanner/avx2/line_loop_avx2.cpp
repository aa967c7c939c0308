// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it, and with it BMI1 and POPCNT.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

#include "durations/scanner/found_texts.h"
#include "durations/scanner/generic/line_loop_by.h"
#include "durations/scanner/line_loop.h"

namespace {

using line_loop::Bits;
using line_loop::FOUND_PER_RUN;

// For each set of the eight bytes of a word that are zero (bit g for byte
// g), the places of the others, in order: the shuffle that packs them.
constexpr std::array<std::uint64_t, 1 << FOUND_PER_64> PACK_NONZERO = [] {
    std::array<std::uint64_t, 1 << FOUND_PER_64> table{};
    for (unsigned zero = 0; zero < table.size(); ++zero) {
        int packed = 0;
        for (unsigned g = 0; g < FOUND_PER_64; ++g) {
            if ((zero >> g & 1) == 0) table[zero] |= std::uint64_t{g} << (8 * packed++);
        }
    }
    return table;
}();

// The places of the bits of the 64 at the bottom of `bits`, in order, a
// byte each, and the bytes that have none: as found texts stand 8 bytes
// apart at least, each byte of the candidates has one bit at most, whose
// place one table gives, and the bytes that have one are packed. The table
// is looked up by the low four bits of b - b / 8, which differ for each of
// the eight bits a byte b can have; whatever the shift brings in from the
// byte above is a multiple of 32, and is masked off.
struct Places {
    __m128i packed;
    unsigned empty;  // bit g set when byte g has no text
};

constexpr int place_key(int bit) { return ((1 << bit) - (1 << bit >> 3)) & 0x0F; }

[[gnu::target("avx2")]] inline Places places_of(__m128i bits) {
    constexpr std::array<char, 16> PLACE = [] {
        std::array<char, 16> table{};
        for (int bit = 0; bit < 8; ++bit) table[place_key(bit)] = static_cast<char>(bit);
        return table;
    }();
    // A key that two bits shared would leave the table the later one's.
    static_assert([&] {
        for (int bit = 0; bit < 8; ++bit) {
            if (PLACE[place_key(bit)] != bit) return false;
        }
        return true;
    }());
    const __m128i place = _mm_loadu_si128(reinterpret_cast<const __m128i *>(PLACE.data()));
    const __m128i bytes_before = _mm_setr_epi8(0, 8, 16, 24, 32, 40, 48, 56, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i key = _mm_and_si128(_mm_sub_epi8(bits, _mm_srli_epi16(bits, 3)), _mm_set1_epi8(0x0F));
    const __m128i places = _mm_or_si128(_mm_shuffle_epi8(place, key), bytes_before);
    const unsigned empty =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bits, _mm_setzero_si128()))) & 0xFF;
    const __m128i pack = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&PACK_NONZERO[empty]));
    return Places{_mm_shuffle_epi8(places, pack), empty};
}

// The slots from vectors: the places of the texts widened to pointers, four
// or eight in each store. The stores of one text at a time would keep the
// processor's one store port busy.
struct VectorSlots {
    [[gnu::target("avx2")]] static void write(char **slots, char *p, Bits candidates) {
        if constexpr (sizeof(char *) == 8) {
            const __m128i packed = places_of(_mm_set_epi64x(0, static_cast<long long>(candidates))).packed;
            const __m256i base = _mm256_set1_epi64x(reinterpret_cast<long long>(p));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(slots),
                                _mm256_add_epi64(base, _mm256_cvtepu8_epi64(packed)));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(slots + 4),
                                _mm256_add_epi64(base, _mm256_cvtepu8_epi64(_mm_srli_si128(packed, 4))));
        } else {
            const __m128i packed = places_of(_mm_cvtsi32_si128(static_cast<int>(candidates))).packed;
            const __m128i base = _mm_set1_epi32(static_cast<int>(reinterpret_cast<std::intptr_t>(p)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(slots),
                             _mm_add_epi32(base, _mm_cvtepu8_epi32(packed)));
        }
    }
};
static_assert(FOUND_PER_RUN == (sizeof(char *) == 8 ? 8 : 4));

#if __SIZEOF_POINTER__ >= 8
using Slots = VectorSlots;
#else
// A 32-bit target's general registers hold half of a word of classes, and
// its vector registers all of it: the line starts and the texts of each
// 64 bytes are found in one 64-bit lane, by the steps of the loop's halves,
// and their slots written in one store. The few 64 bytes that end a long
// line are taken by halves.
struct VectorLines : VectorSlots {
    // The bits of `x`, in each of its two lanes, shifted right by k, with
    // those of the lane above coming in at the top of the first.
    template <int k>
    [[gnu::target("avx2")]] static __m128i funnel(__m128i x) {
        return _mm_or_si128(_mm_srli_epi64(x, k), _mm_slli_epi64(_mm_srli_si128(x, 8), 64 - k));
    }

    [[gnu::target("avx2")]] static __m128i word(const std::uint64_t &bits) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&bits));
    }

    [[gnu::target("avx2,bmi,popcnt")]] static void keep_64(const ByteClasses &now, const ByteClasses &next,
                                                           char *p, Bits *start_in, char ***slot) {
        const __m128i newlines = word(now.newline);
        const __m128i blank = _mm_andnot_si128(newlines, word(now.blank));
        const __m128i starts =
            _mm_or_si128(_mm_slli_epi64(newlines, 1), _mm_cvtsi32_si128(static_cast<int>(*start_in)));
        const __m128i first_blanks = _mm_and_si128(starts, blank);
        const __m128i past = _mm_add_epi64(blank, first_blanks);
        // The sum carries out of its top bit where a blank run's has it and
        // the sum's has not: the first bits of the runs lie within them, and
        // one at the top, after a line feed, has no carry coming into it.
        const __m128i carried = _mm_andnot_si128(past, blank);
        *start_in = static_cast<Bits>(_mm_cvtsi128_si32(_mm_srli_epi64(_mm_or_si128(newlines, carried), 63)));
        const __m128i texts = _mm_andnot_si128(blank, _mm_or_si128(past, starts));
        // Seven digits or colons from each byte: the lane of the next 64
        // bytes' classes, above, comes in as the loop's words do.
        __m128i seven = _mm_unpacklo_epi64(word(now.digit_colon), word(next.digit_colon));
        seven = _mm_and_si128(seven, funnel<1>(seven));
        seven = _mm_and_si128(seven, funnel<2>(seven));
        seven = _mm_and_si128(seven, funnel<3>(seven));
        const Places found = places_of(_mm_and_si128(texts, seven));
        const __m256i base = _mm256_set1_epi32(static_cast<int>(reinterpret_cast<std::intptr_t>(p)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(*slot),
                            _mm256_add_epi32(base, _mm256_cvtepu8_epi32(found.packed)));
        *slot += FOUND_PER_64 - std::popcount(found.empty);
    }
};
using Slots = VectorLines;
#endif

}  // namespace

[[gnu::target("avx2,bmi,popcnt")]] int Scan_Lines_Avx2(const Variant *variant, char **line, char **at,
                                                       char *end, std::int64_t *sum, std::int64_t *lines) {
    return line_loop::Scan_Lines_By<Classify_Bytes_Avx2, line_loop::Features{true, true}, Slots>(
        variant, line, at, end, sum, lines);
}
#endif
