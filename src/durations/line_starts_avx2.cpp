// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it, and with it BMI1 and POPCNT.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

#include "durations/found_texts.h"
#include "durations/line_lanes.h"
#include "durations/line_starts.h"
#include "durations/line_starts_loop.h"

namespace {

using line_starts::Bits;
using line_starts::FOUND_PER_RUN;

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
// place the tables of its two halves give, and the bytes that have one are
// packed.
struct Places {
    __m128i packed;
    unsigned empty;  // bit g set when byte g has no text
};

[[gnu::target("avx2")]] inline Places places_of(__m128i bits) {
    const __m128i low_place = _mm_setr_epi8(0, 0, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0);
    const __m128i high_place = _mm_setr_epi8(0, 4, 5, 0, 6, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0);
    const __m128i bytes_before = _mm_setr_epi8(0, 8, 16, 24, 32, 40, 48, 56, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i places = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(low_place, _mm_and_si128(bits, nibble)),
                     _mm_shuffle_epi8(high_place, _mm_and_si128(_mm_srli_epi16(bits, 4), nibble))),
        bytes_before);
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
// The texts of each 64 bytes found in a vector lane, and their eight slots
// written in one store.
struct VectorLines : VectorSlots {
    [[gnu::target("avx2,bmi,popcnt")]] static void keep_64(const ByteClasses &now, const ByteClasses &next,
                                                           char *p, Bits *start_in, char ***slot,
                                                           char **open) {
        const Places found = places_of(line_starts::lane_candidates(now, next, start_in));
        const __m256i base = _mm256_set1_epi32(static_cast<int>(reinterpret_cast<std::intptr_t>(p)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(*slot),
                            _mm256_add_epi32(base, _mm256_cvtepu8_epi32(found.packed)));
        *slot += FOUND_PER_64 - std::popcount(found.empty);
        line_starts::open_after(open, p, now.newline);
    }
};
using Slots = VectorLines;
#endif

}  // namespace

[[gnu::target("avx2,bmi,popcnt")]] int Scan_Lines_Avx2(const ScannerKind *kind, char **line, char **at,
                                                       char *end, std::int64_t *sum, std::int64_t *lines) {
    return line_starts::Scan_Lines_By<Classify_Bytes_Avx2, line_starts::Features{true, true}, Slots>(
        kind, line, at, end, sum, lines);
}
#endif
