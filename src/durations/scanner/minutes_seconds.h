// The minutes and seconds of the conversion of Scan_HMS, read after the
// hours' colon within one line without a branch on the fields' shapes:
// where lines of many odd shapes (signs, blanks, missing or doubled
// separators) follow each other, a character loop mispredicts on nearly
// every line.
#pragma once

#include <cstdint>

#include "durations/scanner/word_bytes.h"
#include "durations/scanner/word_numbers.h"

// The most blanks before a field that Read_Line_Field skips: with a sign
// and two digits the field still lies in the word it reads.
inline constexpr int LINE_FIELD_BLANKS_MAX = 5;

// What Read_Minutes_Seconds gives for a text it leaves to Scan_HMS: more
// than LINE_FIELD_BLANKS_MAX blanks before a field. Apart from the counts
// of fields it gives otherwise, and from the core's statuses.
inline constexpr int LINE_FIELDS_LEFT = -20;

// One "%2d" conversion of the characters in `chars`, the first in the
// lowest byte.
struct LineField {
    int length;  // characters up to the field's end, where it converted
    int value;
    bool converted;
};

// Bit c set for each character c below 64 that the conversion takes as a
// sign.
inline constexpr std::uint64_t FIELD_SIGNS = 1ULL << '+' | 1ULL << '-';

constexpr unsigned Char_In(std::uint64_t set, std::uint64_t c) {
    return static_cast<unsigned>((set >> (c & 63)) & static_cast<std::uint64_t>(c < 64));
}

// The top bit of each byte of `word` that the conversion skips before a
// number: the blanks but the line feed, which ends the text.
constexpr std::uint64_t Word_Skipped(std::uint64_t word) {
    return Word_Bytes_In(word, '\t', '\t') | Word_Bytes_In(word, '\v', '\r') | Word_Bytes_In(word, ' ', ' ');
}

static_assert(Word_Skipped(0x0D0C0B0A0920FF30ULL) == 0x8080800080800000ULL);

// Blanks skipped, then an optional sign and digits, two characters at most,
// all computed from the word with bitwise, not logical, operators and no
// conditional expressions, which the compiler would turn into branches.
// Gives false after more than LINE_FIELD_BLANKS_MAX blanks, rare enough to
// leave to Scan_HMS.
[[gnu::always_inline]] inline bool Read_Line_Field(std::uint64_t chars, LineField *field) {
    // All eight skipped: no bit left, and a count of 8.
    const unsigned skip = static_cast<unsigned>(First_Byte(~Word_Skipped(chars) & WORD_HIGHS));
    if (skip > LINE_FIELD_BLANKS_MAX) return false;
    const std::uint64_t from = chars >> (8 * skip);
    const std::uint64_t first = from & 0xFF;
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
    LineField m{};
    LineField s{};
    if (!Read_Line_Field(Load_Word(after), &m)) return LINE_FIELDS_LEFT;
    // The byte after the minutes: at most the line feed.
    const unsigned colon = static_cast<unsigned>(m.converted) & static_cast<unsigned>(after[m.length] == ':');
    // Read even where the minutes did not convert (then not used), so that
    // no branch waits on them.
    if (!Read_Line_Field(Load_Word(after + m.length + static_cast<int>(colon)), &s)) return LINE_FIELDS_LEFT;
    *minutes = m.value;
    *seconds = s.value;
    return static_cast<int>(m.converted) + static_cast<int>(colon & static_cast<unsigned>(s.converted));
}
