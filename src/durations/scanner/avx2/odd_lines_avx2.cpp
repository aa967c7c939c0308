// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <bit>
#include <climits>

#include "durations/scanner/avx2/words_avx2.h"
#include "durations/scanner/odd_lines.h"
#include "durations/scanner/short_hours.h"
#include "durations/scanner/word_numbers.h"

namespace {

// The classes of a byte that reading a field needs, as bits.
constexpr char DIGIT = 1;
constexpr char COLON = 2;
constexpr char MINUS = 4;
constexpr char SKIP = 8;  // a blank that the conversion skips before a number; not the line feed
constexpr char SIGN = 16;
constexpr char SPACE = 32;  // a SKIP, folded into that bit

// The eight bytes from the hours' end, one text in each 64-bit lane: their
// classes, found from two tables, one indexed by each half of the byte
// (bytes from 0x80 up have no class), and their values, digits becoming 0
// to 9. A field is read by shifting both, lane by lane, to where it starts.
struct FieldBytes {
    __m256i classes;
    __m256i value;
};

[[gnu::target("avx2"), gnu::always_inline]] inline FieldBytes field_bytes_of(__m256i bytes) {
    // By the low half: 0 is '0' or ' '; 9 is '9' or a tab; 11 to 13 are
    // blanks, and '+' and '-'.
    const __m256i by_low = _mm256_setr_epi8(
        DIGIT | SPACE, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT | SKIP, COLON,
        SKIP | SIGN, SKIP, SKIP | SIGN | MINUS, 0, 0, DIGIT | SPACE, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT, DIGIT,
        DIGIT, DIGIT, DIGIT | SKIP, COLON, SKIP | SIGN, SKIP, SKIP | SIGN | MINUS, 0, 0);
    const __m256i by_high =
        _mm256_setr_epi8(SKIP, 0, SIGN | MINUS | SPACE, DIGIT | COLON, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         SKIP, 0, SIGN | MINUS | SPACE, DIGIT | COLON, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i high_half = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0F));
    const __m256i classes =
        _mm256_and_si256(_mm256_shuffle_epi8(by_low, bytes), _mm256_shuffle_epi8(by_high, high_half));
    const __m256i space = _mm256_and_si256(_mm256_srli_epi16(classes, 2), _mm256_set1_epi8(SKIP));
    return FieldBytes{_mm256_or_si256(classes, space), _mm256_xor_si256(bytes, _mm256_set1_epi8('0'))};
}

// One "%2d" conversion in each lane, from the bit offset `from`: blanks, a
// sign, then one or two digits (one after a sign).
struct LaneField {
    __m256i end;        // the bit offset after the field
    __m256i value;      // signed, in the whole lane
    __m256i converted;  // 1 or 0
};

// Reads at most one blank where `RUNS` is false, for lanes that never have
// two blanks in a row, else runs of blanks: the runs cost a few
// instructions a field, and few lines have them. Signs are looked for only
// where `SIGNS`.
template <bool RUNS, bool SIGNS>
[[gnu::target("avx2"), gnu::always_inline]] inline LaneField read_field(const FieldBytes &f, __m256i from) {
    const __m256i one = _mm256_set1_epi64x(1);
    const __m256i eight = _mm256_set1_epi64x(8);
    static_assert(SKIP == 8 && DIGIT == 1);  // a blank is a shift of 8 bits; a digit, bit 0
    __m256i at_sign;
    if constexpr (RUNS) {
        // The run of blanks from `from`: with every bit but SKIP set, a
        // blank is all ones, and adding one carries through the run and
        // clears just it. Its SKIP bits summed, 8 a byte, are its length in
        // bits.
        const __m256i skips = _mm256_set1_epi8(SKIP);
        const __m256i blanks_ones =
            _mm256_or_si256(_mm256_srlv_epi64(f.classes, from), _mm256_set1_epi8(static_cast<char>(~SKIP)));
        const __m256i run = _mm256_and_si256(
            _mm256_andnot_si256(_mm256_sub_epi64(blanks_ones, _mm256_set1_epi64x(-1)), blanks_ones), skips);
        at_sign = _mm256_add_epi64(from, _mm256_sad_epu8(run, _mm256_setzero_si256()));
    } else {
        at_sign = _mm256_add_epi64(from, _mm256_and_si256(_mm256_srlv_epi64(f.classes, from), eight));
    }
    const __m256i sign_classes = _mm256_srlv_epi64(f.classes, at_sign);
    __m256i at_digits = at_sign;
    __m256i digits = sign_classes;
    __m256i negative = _mm256_setzero_si256();
    if constexpr (SIGNS) {
        const __m256i minus = _mm256_set1_epi64x(MINUS);
        negative = _mm256_cmpeq_epi64(_mm256_and_si256(sign_classes, minus), minus);
        at_digits = _mm256_add_epi64(at_sign, _mm256_and_si256(_mm256_srli_epi64(sign_classes, 1), eight));
        digits = _mm256_srlv_epi64(f.classes, at_digits);
    }
    const __m256i values = _mm256_srlv_epi64(f.value, at_digits);
    const __m256i converted = _mm256_and_si256(digits, one);
    // Two digits where the field starts with two, not with a sign.
    const __m256i two =
        _mm256_and_si256(_mm256_and_si256(sign_classes, _mm256_srli_epi64(sign_classes, 8)), one);
    // The first digit, weighed 1 alone or 10 before a second, weighed 1, in
    // the lane's low word.
    const __m256i weights = _mm256_add_epi64(_mm256_mul_epu32(two, _mm256_set1_epi64x(0x0109)), one);
    const __m256i magnitude = _mm256_maddubs_epi16(values, weights);
    const __m256i end = _mm256_add_epi64(at_digits, _mm256_slli_epi64(_mm256_add_epi64(converted, two), 3));
    if constexpr (!SIGNS) return LaneField{end, magnitude, converted};
    return LaneField{end, _mm256_sub_epi64(_mm256_xor_si256(magnitude, negative), negative), converted};
}

// The minutes and the seconds after the hours' colon, in each lane.
struct LaneFields {
    LaneField minutes;
    LaneField seconds;
    __m256i minutes_colon;  // 1 or 0
    __m256i unsure;         // not 0 where the conversion would read what the reading cannot tell
};

template <bool RUNS, bool SIGNS>
[[gnu::target("avx2"), gnu::always_inline]] inline LaneFields read_fields(const FieldBytes &f,
                                                                          __m256i hours_colon) {
    const __m256i one = _mm256_set1_epi64x(1);
    const LaneField minutes = read_field<RUNS, SIGNS>(f, _mm256_set1_epi64x(8));
    const __m256i minutes_colon =
        _mm256_and_si256(_mm256_srli_epi64(_mm256_srlv_epi64(f.classes, minutes.end), 1), minutes.converted);
    // Read after the minutes' colon, or where there is none, to no use.
    const LaneField seconds =
        read_field<RUNS, SIGNS>(f, _mm256_add_epi64(minutes.end, _mm256_set1_epi64x(8)));
    // One blank, then a sign and two digits at most, lie in the eight bytes
    // however far along a field starts. A lane's runs of blanks may take
    // its fields past them, but the conversion never looks past a byte of
    // no class (the line feed, say): where one lies in the eight, the
    // reading is the conversion's. The eight bytes are always read from the
    // text, none of them filled in by a shift.
    __m256i unsure = _mm256_setzero_si256();
    if constexpr (RUNS) {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i skips = _mm256_and_si256(f.classes, _mm256_set1_epi8(SKIP));
        const __m256i no_runs =
            _mm256_cmpeq_epi64(_mm256_and_si256(skips, _mm256_srli_epi64(skips, 8)), zero);
        const __m256i no_stop = _mm256_cmpeq_epi64(_mm256_cmpeq_epi8(f.classes, zero), zero);
        unsure =
            _mm256_and_si256(_mm256_cmpeq_epi64(hours_colon, one), _mm256_andnot_si256(no_runs, no_stop));
    }
    return LaneFields{minutes, seconds, minutes_colon, unsure};
}

// Eight digit bytes of 0 to 9 in each lane, the first the most
// significant, as a number.
[[gnu::target("avx2")]] inline __m256i number_of_eight(__m256i digits) {
    const __m256i pairs = _mm256_maddubs_epi16(digits, _mm256_set1_epi16(0x010A));
    const __m256i fours = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00010064));
    return _mm256_add_epi64(_mm256_mul_epu32(fours, _mm256_set1_epi64x(10000)), _mm256_srli_epi64(fours, 32));
}

[[gnu::target("avx2")]] inline __m256i digits_of(__m256i value) {
    return _mm256_cmpeq_epi8(_mm256_min_epu8(value, _mm256_set1_epi8(9)), value);
}

// In each lane, how many of the bytes that `digits` marks come before the
// first it does not (8 where it marks all).
[[gnu::target("avx2")]] inline __m256i digits_before_other(__m256i digits) {
    // Adding one carries through the low bytes that are all ones, and
    // clears just those.
    const __m256i cleared = _mm256_andnot_si256(_mm256_sub_epi64(digits, _mm256_set1_epi64x(-1)), digits);
    return _mm256_sad_epu8(_mm256_and_si256(cleared, _mm256_set1_epi8(1)), _mm256_setzero_si256());
}

struct FourLines {
    __m256i value;  // what each line adds, 0 where it is left
    unsigned left;  // bit k set where the text of lane k is left
};

// What the four lines add, from their hours and fields. Hours of eight
// digits or fewer (`FIT`) are below INT_MAX, and none is too long.
template <bool FIT>
[[gnu::target("avx2"), gnu::always_inline]] inline FourLines four_of(const LaneFields &fields, __m256i hours,
                                                                     __m256i hours_length, __m256i too_long,
                                                                     __m256i hours_colon) {
    const __m256i one = _mm256_set1_epi64x(1);
    const __m256i some_hours =
        _mm256_andnot_si256(too_long, _mm256_cmpgt_epi64(hours_length, _mm256_setzero_si256()));
    // The minutes' colon is counted only after minutes that converted.
    const __m256i fields_ones =
        _mm256_and_si256(hours_colon, _mm256_and_si256(fields.minutes_colon, fields.seconds.converted));
    const __m256i three = _mm256_and_si256(_mm256_cmpeq_epi64(fields_ones, one), some_hours);
    __m256i left = _mm256_and_si256(fields.unsure, some_hours);
    if constexpr (!FIT)
        left =
            _mm256_or_si256(_mm256_or_si256(too_long, left),
                            _mm256_and_si256(three, _mm256_cmpgt_epi64(hours, _mm256_set1_epi64x(INT_MAX))));
    const __m256i value =
        _mm256_add_epi64(_mm256_add_epi64(_mm256_mul_epu32(hours, _mm256_set1_epi64x(3600)),
                                          _mm256_mul_epi32(fields.minutes.value, _mm256_set1_epi64x(60))),
                         fields.seconds.value);
    return FourLines{_mm256_and_si256(value, _mm256_andnot_si256(left, three)),
                     static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(left)))};
}

// The classes of ":MM:SS", the first byte the lowest.
constexpr long long PLAIN_FIELDS = 0x010102010102LL;
static_assert(DIGIT == 1 && COLON == 2);

// Whether all four lanes have hours, then ":MM:SS".
[[gnu::target("avx2"), gnu::always_inline]] inline bool all_plain(const FieldBytes &f, __m256i hours_length) {
    const __m256i plain =
        _mm256_and_si256(_mm256_cmpeq_epi64(_mm256_and_si256(f.classes, _mm256_set1_epi64x(0xFFFFFFFFFFFF)),
                                            _mm256_set1_epi64x(PLAIN_FIELDS)),
                         _mm256_cmpgt_epi64(hours_length, _mm256_setzero_si256()));
    return _mm256_movemask_pd(_mm256_castsi256_pd(plain)) == 0xF;
}

// What four lines of hours and ":MM:SS" add: the minutes' digit pair is
// weighed from the byte after the colon, the seconds' from the fifth byte,
// then both in seconds, one in each half of the lane.
template <bool FIT>
[[gnu::target("avx2"), gnu::always_inline]] inline FourLines four_plain(const FieldBytes &f, __m256i hours) {
    const __m256i minutes = _mm256_maddubs_epi16(_mm256_srli_epi64(f.value, 8), _mm256_set1_epi64x(0x010A));
    const __m256i seconds = _mm256_maddubs_epi16(f.value, _mm256_set1_epi64x(0x010A00000000LL));
    const __m256i parts =
        _mm256_madd_epi16(_mm256_or_si256(minutes, seconds), _mm256_set1_epi64x(0x10000003CLL));
    const __m256i value = _mm256_add_epi64(
        _mm256_add_epi64(_mm256_mul_epu32(hours, _mm256_set1_epi64x(3600)), _mm256_srli_epi64(parts, 32)),
        _mm256_and_si256(parts, _mm256_set1_epi64x(0xFFFFFFFFLL)));
    if constexpr (FIT) return FourLines{value, 0};
    const __m256i left = _mm256_cmpgt_epi64(hours, _mm256_set1_epi64x(INT_MAX));
    return FourLines{_mm256_andnot_si256(left, value),
                     static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(left)))};
}

// Hours of sixteen digits or more, rare but for runs of them: where each
// lane's ends is told by a third word, and their last sixteen digits are
// read in place of the first sixteen. A digit other than zero before those
// puts the hours past an int, which `beyond` marks.
struct WideHours {
    __m256i head;
    __m256i next;
    __m256i beyond;
};

[[gnu::target("avx2"), gnu::always_inline]] inline WideHours wide_hours(char *const *at, long long *length,
                                                                        __m256i head, __m256i next) {
    static_assert(HOURS_PAST_WORDS == 24);  // sixteen and all of the third word
    const __m256i zero_digit = _mm256_set1_epi8('0');
    const __m256i third =
        _mm256_xor_si256(Words_At(at[0] + 16, at[1] + 16, at[2] + 16, at[3] + 16), zero_digit);
    const unsigned third_digits = static_cast<unsigned>(_mm256_movemask_epi8(digits_of(third)));
    const unsigned head_zeros =
        static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(head, _mm256_setzero_si256())));
    long long from[4];
    long long beyond[4];
    for (int k = 0; k < 4; ++k) {
        const int more = std::countr_zero((~(third_digits >> 8 * k) & 0xFFU) | 0x100U);
        from[k] = length[k] == 16 ? more : 0;
        length[k] += from[k];
        const unsigned zeros_wanted = (1U << from[k]) - 1;
        beyond[k] = ((head_zeros >> 8 * k) & zeros_wanted) == zeros_wanted ? 0 : -1;
    }
    if (from[0] + from[1] + from[2] + from[3] == 0) return WideHours{head, next, _mm256_setzero_si256()};
    return WideHours{
        _mm256_xor_si256(Words_At(at[0] + from[0], at[1] + from[1], at[2] + from[2], at[3] + from[3]),
                         zero_digit),
        _mm256_xor_si256(
            Words_At(at[0] + from[0] + 8, at[1] + from[1] + 8, at[2] + from[2] + 8, at[3] + from[3] + 8),
            zero_digit),
        _mm256_loadu_si256(reinterpret_cast<const __m256i *>(beyond))};
}

// The hours of each lane, eight digits at most, as a number: the digits of
// `head` moved to the top of the word.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i hours_of_one_word(__m256i head,
                                                                             __m256i hours_length) {
    return number_of_eight(_mm256_sllv_epi64(
        head, _mm256_sub_epi64(_mm256_set1_epi64x(64), _mm256_slli_epi64(hours_length, 3))));
}

// The hours of each lane as a number, from the digits of `head` and `next`
// (their last sixteen digits at most). Where no lane has more than eight
// digits, as in most runs of odd lines, they are read from one word; else
// moved to the end of the two words, the bytes before them zero:
// bits of shift across the two words, which AVX2 gives as 0 for a shift of
// 64 or more, where longer hours' shifts, below zero, become zero in both
// halves of the lane. Hours with a digit other than zero before their last
// sixteen are made too large.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i hours_of(__m256i head, __m256i next,
                                                                    __m256i hours_length, __m256i beyond) {
    const __m256i sixty_four = _mm256_set1_epi64x(64);
    const __m256i bits = _mm256_slli_epi64(hours_length, 3);
    const __m256i past_a_word = _mm256_cmpgt_epi64(hours_length, _mm256_set1_epi64x(8));
    if (_mm256_testz_si256(past_a_word, past_a_word)) return hours_of_one_word(head, hours_length);
    const __m256i shift =
        _mm256_max_epi32(_mm256_sub_epi64(_mm256_set1_epi64x(128), bits), _mm256_setzero_si256());
    const __m256i high = _mm256_sllv_epi64(head, shift);
    const __m256i low =
        _mm256_or_si256(_mm256_sllv_epi64(next, shift),
                        _mm256_or_si256(_mm256_srlv_epi64(head, _mm256_sub_epi64(sixty_four, shift)),
                                        _mm256_sllv_epi64(head, _mm256_sub_epi64(shift, sixty_four))));
    return _mm256_or_si256(
        _mm256_add_epi64(_mm256_mul_epu32(number_of_eight(high), _mm256_set1_epi64x(100000000)),
                         number_of_eight(low)),
        _mm256_srli_epi64(beyond, 1));
}

// The eight bytes from each lane's hours' end, `bits` bits into the
// sixteen already loaded, `head` then `next`: bytes past the sixteen come in
// as NULs, which have no class. AVX2 gives 0 for a shift of 64 or more,
// and a negative count is one.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i bytes_after(__m256i head, __m256i next,
                                                                       __m256i bits) {
    const __m256i sixty_four = _mm256_set1_epi64x(64);
    return _mm256_or_si256(_mm256_or_si256(_mm256_srlv_epi64(head, bits),
                                           _mm256_sllv_epi64(next, _mm256_sub_epi64(sixty_four, bits))),
                           _mm256_srlv_epi64(next, _mm256_sub_epi64(bits, sixty_four)));
}

// The fields of four lines once their hours are known: the fields' bytes,
// hours' lengths of eight digits at most, or sixteen, where the fields
// start at the third word, are all that is taken from memory again.
template <bool FIT>
[[gnu::target("avx2"), gnu::always_inline]] inline FourLines fields_of_four(const FieldBytes &f,
                                                                            __m256i hours,
                                                                            __m256i hours_length,
                                                                            __m256i too_long) {
    const __m256i hours_colon = _mm256_and_si256(_mm256_srli_epi64(f.classes, 1), _mm256_set1_epi64x(1));
    if (_mm256_testz_si256(hours_colon, hours_colon))
        return FourLines{_mm256_setzero_si256(),
                         static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(too_long)))};
    // Long hours are nearly always followed by ":MM:SS": where all four are,
    // the fields are read from their places.
    if (all_plain(f, hours_length)) return four_plain<FIT>(f, hours);

    // Runs of blanks are read only where a lane has two blanks in a row,
    // and among them signs only where a lane has one (runs of blanks come
    // in lines of a kind, where lines of signs and of one blank mix); each
    // way has its own copy of what follows, so that none waits on the
    // others' registers.
    const __m256i skips = _mm256_and_si256(f.classes, _mm256_set1_epi8(SKIP));
    if (!_mm256_testz_si256(skips, _mm256_srli_epi64(skips, 8))) {
        if (_mm256_testz_si256(f.classes, _mm256_set1_epi8(SIGN)))
            return four_of<FIT>(read_fields<true, false>(f, hours_colon), hours, hours_length, too_long,
                                hours_colon);
        return four_of<FIT>(read_fields<true, true>(f, hours_colon), hours, hours_length, too_long,
                            hours_colon);
    }
    return four_of<FIT>(read_fields<false, true>(f, hours_colon), hours, hours_length, too_long, hours_colon);
}

// Hours of sixteen digits or more in some lane: the third word tells where
// each ends. Where all four have sixteen digits exactly, as in a run of
// them, the fields are the third word; else each lane's last sixteen
// digits and its fields are read again from where they lie.
[[gnu::target("avx2"), gnu::always_inline]] inline FourLines four_wide(char *const *at, __m256i head,
                                                                       __m256i next, __m256i hours_length) {
    const __m256i third = Words_At(at[0] + 16, at[1] + 16, at[2] + 16, at[3] + 16);
    const __m256i third_run = digits_before_other(digits_of(_mm256_xor_si256(third, _mm256_set1_epi8('0'))));
    // Sixteen digits, and none in the third word's first byte.
    const __m256i sixteen_only = _mm256_cmpeq_epi64(
        _mm256_or_si256(hours_length, _mm256_slli_epi64(third_run, 5)), _mm256_set1_epi64x(16));
    if (_mm256_movemask_pd(_mm256_castsi256_pd(sixteen_only)) == 0xF)
        return fields_of_four<false>(
            field_bytes_of(third),
            _mm256_add_epi64(_mm256_mul_epu32(number_of_eight(head), _mm256_set1_epi64x(100000000)),
                             number_of_eight(next)),
            hours_length, _mm256_setzero_si256());
    long long length[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(length), hours_length);
    const WideHours wide = wide_hours(at, length, head, next);
    hours_length = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(length));
    const FieldBytes f =
        field_bytes_of(Words_At(at[0] + length[0], at[1] + length[1], at[2] + length[2], at[3] + length[3]));
    const __m256i too_long = _mm256_cmpeq_epi64(hours_length, _mm256_set1_epi64x(HOURS_PAST_WORDS));
    return fields_of_four<false>(f, hours_of(wide.head, wide.next, hours_length, wide.beyond), hours_length,
                                 too_long);
}

// Four lines whose hours, eight digits at most, end in their sixteen bytes,
// where their fields' bytes are taken from.
[[gnu::target("avx2"), gnu::always_inline]] inline FourLines four_in_sixteen(__m256i head_bytes,
                                                                             __m256i next_bytes,
                                                                             __m256i hours_length) {
    // The hours end within the first word, or at its end: the shift is 64
    // bits at most, and no byte comes from beyond the second word's start
    // past a shift of the second by 64 or more.
    const __m256i bits = _mm256_slli_epi64(hours_length, 3);
    const FieldBytes f = field_bytes_of(
        _mm256_or_si256(_mm256_srlv_epi64(head_bytes, bits),
                        _mm256_sllv_epi64(next_bytes, _mm256_sub_epi64(_mm256_set1_epi64x(64), bits))));
    const __m256i hours =
        hours_of_one_word(_mm256_xor_si256(head_bytes, _mm256_set1_epi8('0')), hours_length);
    return fields_of_four<true>(f, hours, hours_length, _mm256_setzero_si256());
}

// The texts at[0] to at[3]: their hours read from the sixteen bytes at each
// text (the last sixteen of their digits where there are more), then the
// fields from the eight bytes at the hours' end, which for hours of eight
// digits or fewer lie in the sixteen.
[[gnu::target("avx2"), gnu::always_inline]] inline FourLines read_four(char *const *at) {
    const __m256i zero_digit = _mm256_set1_epi8('0');
    // Sixteen bytes from each text, texts 0 and 2 in one register, 1 and 3
    // in the other: their first words, then their second, interleaved.
    const __m256i even = _mm256_loadu2_m128i(reinterpret_cast<const __m128i *>(at[2]),
                                             reinterpret_cast<const __m128i *>(at[0]));
    const __m256i odd = _mm256_loadu2_m128i(reinterpret_cast<const __m128i *>(at[3]),
                                            reinterpret_cast<const __m128i *>(at[1]));
    const __m256i head_bytes = _mm256_unpacklo_epi64(even, odd);
    const __m256i next_bytes = _mm256_unpackhi_epi64(even, odd);
    const __m256i head = _mm256_xor_si256(head_bytes, zero_digit);
    const __m256i head_digit_bytes = digits_of(head);
    const __m256i head_full = _mm256_cmpeq_epi64(head_digit_bytes, _mm256_set1_epi64x(-1));
    // Hours of seven digits or fewer end in the first word, and a colon
    // after them lies there too: where no lane has a colon in its first word
    // nor eight digits (a run of seven digits with no colon, say), no lane
    // has fields to read.
    const __m256i colons_or_full =
        _mm256_or_si256(_mm256_cmpeq_epi8(head, _mm256_set1_epi8(':' ^ '0')), head_full);
    if (_mm256_testz_si256(colons_or_full, colons_or_full)) return FourLines{_mm256_setzero_si256(), 0};
    // Each lane's hours, the digits before its first other byte: the bits
    // below the lowest byte that is not a digit, one a byte summed, in the
    // first word, and in the second where all of the first are digits. Most
    // runs have hours of seven digits or fewer, and no second word to
    // measure.
    const __m256i head_run = digits_before_other(head_digit_bytes);
    if (_mm256_testz_si256(head_full, head_full)) return four_in_sixteen(head_bytes, next_bytes, head_run);
    const __m256i next = _mm256_xor_si256(next_bytes, zero_digit);
    const __m256i next_digit_bytes = digits_of(next);
    const __m256i hours_length =
        _mm256_add_epi64(head_run, _mm256_and_si256(head_full, digits_before_other(next_digit_bytes)));
    const __m256i sixteen =
        _mm256_and_si256(head_full, _mm256_cmpeq_epi64(next_digit_bytes, _mm256_set1_epi64x(-1)));
    if (!_mm256_testz_si256(sixteen, sixteen)) return four_wide(at, head, next, hours_length);
    const __m256i past_a_word = _mm256_cmpgt_epi64(hours_length, _mm256_set1_epi64x(8));
    if (_mm256_testz_si256(past_a_word, past_a_word))
        return four_in_sixteen(head_bytes, next_bytes, hours_length);
    // Hours of nine to fifteen digits: ":MM:SS" lies in the sixteen bytes
    // for ten digits at most; anything else is read again from memory.
    const FieldBytes f =
        field_bytes_of(bytes_after(head_bytes, next_bytes, _mm256_slli_epi64(hours_length, 3)));
    const __m256i hours = hours_of(head, next, hours_length, _mm256_setzero_si256());
    if (all_plain(f, hours_length)) return four_plain<false>(f, hours);
    long long length[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(length), hours_length);
    return fields_of_four<false>(
        field_bytes_of(Words_At(at[0] + length[0], at[1] + length[1], at[2] + length[2], at[3] + length[3])),
        hours, hours_length, _mm256_setzero_si256());
}

}  // namespace

[[gnu::target("avx2")]] std::int64_t Sum_Odd_Lines_Avx2(char *const *texts, int count, std::uint64_t *left) {
    __m256i sums = _mm256_setzero_si256();
    for (int w = 0; w < (count + 63) / 64; ++w) left[w] = 0;
    int i = 0;
    // Each word of bits is put together in a register and stored once.
    for (int w = 0; i + 4 <= count; ++w) {
        const int word_end = i + 64 < count ? i + 64 : count;
        std::uint64_t bits = 0;
        for (int k = 0; i + 4 <= word_end; i += 4, k += 4) {
            const FourLines four = read_four(texts + i);
            sums = _mm256_add_epi64(sums, four.value);
            bits |= std::uint64_t{four.left} << k;
        }
        left[w] = bits;
    }
    if (i < count) {
        // The last texts, the first of them standing in for the lanes
        // beyond them, whose values and bits are dropped.
        char *rest[4] = {texts[i], texts[i], texts[i], texts[i]};
        const int n = count - i;
        for (int k = 1; k < n; ++k) rest[k] = texts[i + k];
        const FourLines four = read_four(rest);
        const __m256i lanes = _mm256_cmpgt_epi64(_mm256_set1_epi64x(n), _mm256_setr_epi64x(0, 1, 2, 3));
        sums = _mm256_add_epi64(sums, _mm256_and_si256(four.value, lanes));
        left[i / 64] |= std::uint64_t{four.left & ((1U << n) - 1)} << (i % 64);
    }
    long long lanes[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(lanes), sums);
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}
#endif
