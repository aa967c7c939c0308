// The minutes and seconds of the conversion of Scan_HMS, read after the
// hours' colon within one line without a branch on the fields' shapes:
// where lines of many odd shapes (signs, blanks, missing or doubled
// separators) follow each other, a character loop mispredicts on nearly
// every line.
#pragma once

#include <cstdint>

#include "durations/word_bytes.h"

// What Read_Minutes_Seconds gives for a text it leaves to Scan_HMS: two
// blanks or more before a field.
inline constexpr int LINE_FIELDS_LEFT = -1;

// One "%2d" conversion of the characters in `chars`, the first in the
// lowest byte.
struct LineField {
    int length;  // characters up to the field's end, where it converted
    int value;
    bool converted;
};

// Bit c set for each character c below 64 that the conversion skips (the
// line feed ends the text, so it is not one of them) or takes as a sign.
inline constexpr std::uint64_t FIELD_SKIPS =
    1ULL << ' ' | 1ULL << '\t' | 1ULL << '\v' | 1ULL << '\f' | 1ULL << '\r';
inline constexpr std::uint64_t FIELD_SIGNS = 1ULL << '+' | 1ULL << '-';

constexpr unsigned Char_In(std::uint64_t set, std::uint64_t c) {
    return static_cast<unsigned>((set >> (c & 63)) & static_cast<std::uint64_t>(c < 64));
}

// Blanks skipped, then an optional sign and digits, two characters at most,
// all computed from the word with bitwise, not logical, operators and no
// conditional expressions, which the compiler would turn into branches.
// Gives false after two blanks or more, rare enough to leave to Scan_HMS.
[[gnu::always_inline]] inline bool Read_Line_Field(std::uint64_t chars, LineField *field) {
    const unsigned skip = Char_In(FIELD_SKIPS, chars & 0xFF);
    const std::uint64_t from = chars >> (8 * skip);
    const std::uint64_t first = from & 0xFF;
    if ((skip & Char_In(FIELD_SKIPS, first)) != 0) return false;
    const unsigned sign = Char_In(FIELD_SIGNS, first);
    const unsigned negative = static_cast<unsigned>(first == '-');
    const std::uint64_t digits = from >> (8 * sign);
    const unsigned d0 = static_cast<unsigned>(digits & 0xFF) - '0';
    const unsigned d1 = static_cast<unsigned>((digits >> 8) & 0xFF) - '0';
    const unsigned one = static_cast<unsigned>(d0 < 10);
    const unsigned two = one & (sign ^ 1) & static_cast<unsigned>(d1 < 10);
    const unsigned magnitude = d0 + two * (9 * d0 + d1);
    field->value = static_cast<int>((magnitude ^ (0 - negative)) + negative);
    field->converted = one != 0;
    field->length = static_cast<int>(skip + sign + one + two);
    return true;
}

// Converts, as Scan_HMS does after the hours and their colon, the text at
// `after`, which lies in a line that a line feed ends (the conversion
// cannot go past it): gives the fields converted, 0 to 2, or
// LINE_FIELDS_LEFT. As many as 7 bytes past the line feed may be read,
// never used; a field not converted is given a value that means nothing.
[[gnu::always_inline]] inline int Read_Minutes_Seconds(const char *after, int *minutes, int *seconds) {
    const std::uint64_t chars = Load_Word(after);
    LineField m{};
    LineField s{};
    if (!Read_Line_Field(chars, &m)) return LINE_FIELDS_LEFT;
    // The minutes take four characters at most: the byte after them is
    // still in `chars`.
    const unsigned colon =
        static_cast<unsigned>(m.converted) & static_cast<unsigned>(((chars >> (8 * m.length)) & 0xFF) == ':');
    // Read even where the minutes did not convert (then not used), so that
    // no branch waits on them.
    if (!Read_Line_Field(Load_Word(after + m.length + static_cast<int>(colon)), &s)) return LINE_FIELDS_LEFT;
    *minutes = m.value;
    *seconds = s.value;
    return static_cast<int>(m.converted) + static_cast<int>(colon & static_cast<unsigned>(s.converted));
}
