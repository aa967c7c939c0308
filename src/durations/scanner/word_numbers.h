// Reading the digits of a duration's hours eight bytes at a time, without
// a loop over the characters.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "durations/scanner/word_bytes.h"

// The byte of the lowest top bit set in `bits`.
constexpr int First_Byte(std::uint64_t bits) { return std::countr_zero(bits) >> 3; }

// One to eight digits, the first in the lowest byte, as a number: the
// digits are shifted to the top and summed in pairs, fours, then eights.
constexpr std::int64_t Number_Of_Digits(std::uint64_t word, int count) {
    std::uint64_t v = (word << (8 * (8 - count))) & (WORD_ONES * 0x0F);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
    return static_cast<std::int64_t>((v * 10000 + (v >> 32)) & 0xFFFFFFFFULL);
}

static_assert(Number_Of_Digits(0xFF37363534333231ULL, 7) == 1234567);
static_assert(Number_Of_Digits(0x3938373635343332ULL, 8) == 23456789);
static_assert(Number_Of_Digits(0x3A3A3A3A3A3A3039ULL, 2) == 90);

inline constexpr std::int64_t POWERS_OF_TEN[] = {1,      10,      100,      1000,     10000,
                                                 100000, 1000000, 10000000, 100000000};

// Hours of 24 digits or more, within the `length` bytes from `text`: sets
// *hours_length and gives their value, which beyond fifteen digits after
// the leading zeros is out of an int's range and capped as the conversion
// caps it.
std::int64_t Long_Hours(const char *text, std::ptrdiff_t length, int *hours_length);

// What Read_Hours sets as the length of hours it leaves to Long_Hours.
inline constexpr int HOURS_PAST_WORDS = 24;

// Hours of 16 to 23 digits: the third word tells where they end.
std::int64_t Hours_Of_Three_Words(const char *text, int *hours_length);

// The hours at `text`, the digits it starts with (none gives 0), and how
// many digits they are: up to fifteen digits from two words, up to 23 from
// three. Reads 16 bytes from `text`, 24 where the first 16 are digits; sets
// *hours_length to HOURS_PAST_WORDS, and gives nothing meaningful, where the
// 24 are digits too.
[[gnu::always_inline]] inline std::int64_t Read_Hours(const char *text, int *hours_length) {
    const std::uint64_t head = Load_Word(text);
    const std::uint64_t not_digits = ~Word_Digits(head) & WORD_HIGHS;
    if (not_digits != 0) {
        *hours_length = First_Byte(not_digits);
        return *hours_length == 0 ? 0 : Number_Of_Digits(head, *hours_length);
    }
    const std::uint64_t next = Load_Word(text + 8);
    const std::uint64_t more_not_digits = ~Word_Digits(next) & WORD_HIGHS;
    if (more_not_digits == 0) return Hours_Of_Three_Words(text, hours_length);
    const int more = First_Byte(more_not_digits);
    *hours_length = 8 + more;
    return Number_Of_Digits(head, 8) * POWERS_OF_TEN[more] + (more > 0 ? Number_Of_Digits(next, more) : 0);
}
