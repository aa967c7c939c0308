// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it, and with it BMI1 and POPCNT.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <array>

#include "durations/line_starts.h"
#include "durations/line_starts_loop.h"

namespace {

#if defined(__x86_64__)
// For each set of the 8 bytes of a word that are zero (bit g for byte g),
// the places of the others, in order: the shuffle that packs them.
constexpr std::array<std::uint64_t, 256> PACK_NONZERO = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned zero = 0; zero < 256; ++zero) {
        int packed = 0;
        for (unsigned g = 0; g < 8; ++g) {
            if ((zero >> g & 1) == 0) table[zero] |= std::uint64_t{g} << (8 * packed++);
        }
    }
    return table;
}();

// The slots from vectors: as found texts stand 8 bytes apart at least, each
// byte of the candidates has one bit at most, whose place the tables of its
// two halves give; the bytes that have one are packed in order and widened
// to pointers, four in each of two stores. The eight stores of one text at
// a time would keep the processor's one store port busy.
struct VectorSlots {
    [[gnu::target("avx2")]] static void write(char **slots, char *p, line_starts::Bits candidates) {
        const __m128i low_place = _mm_setr_epi8(0, 0, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0);
        const __m128i high_place = _mm_setr_epi8(0, 4, 5, 0, 6, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0);
        const __m128i bytes_before = _mm_setr_epi8(0, 8, 16, 24, 32, 40, 48, 56, 0, 0, 0, 0, 0, 0, 0, 0);
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i bits = _mm_cvtsi64_si128(static_cast<long long>(candidates));
        const __m128i places = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(low_place, _mm_and_si128(bits, nibble)),
                         _mm_shuffle_epi8(high_place, _mm_and_si128(_mm_srli_epi16(bits, 4), nibble))),
            bytes_before);
        const unsigned zero =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bits, _mm_setzero_si128())));
        const __m128i pack = _mm_cvtsi64_si128(static_cast<long long>(PACK_NONZERO[zero & 0xFF]));
        const __m128i packed = _mm_shuffle_epi8(places, pack);
        const __m256i base = _mm256_set1_epi64x(reinterpret_cast<long long>(p));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(slots),
                            _mm256_add_epi64(base, _mm256_cvtepu8_epi64(packed)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(slots + 4),
                            _mm256_add_epi64(base, _mm256_cvtepu8_epi64(_mm_srli_si128(packed, 4))));
    }
};
static_assert(line_starts::FOUND_PER_RUN == 8);
#else
// A 32-bit target's words hold four texts at most, written one at a time.
using VectorSlots = line_starts::BitSlots<line_starts::Features{true, true}>;
#endif

}  // namespace

[[gnu::target("avx2,bmi,popcnt")]] int Scan_Lines_Avx2(const ScannerKind *kind, char **line, char **at,
                                                       char *end, std::int64_t *sum, std::int64_t *lines) {
    return line_starts::Scan_Lines_By<Classify_Bytes_Avx2, line_starts::Features{true, true}, VectorSlots>(
        kind, line, at, end, sum, lines);
}
#endif
