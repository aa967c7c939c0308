// The rules for one piece of a line, as fast as its shape allows: blanks
// skipped and the seven-character check a word at a time, the plain shapes
// read from words, and only what is left handed to the general conversion.
// Each gives the same as the plain reading of duration_line.h.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "durations/file_total.h"
#include "durations/rules/text_class.h"
#include "durations/scanner/short_hours.h"
#include "durations/scanner/word_bytes.h"
#include "durations/scanner/word_numbers.h"

// What judging a piece can give besides TOTAL_OK and TOTAL_TOO_LARGE (the
// sum does not fit): its hours do not fit, which names the line.
inline constexpr int PIECE_HOURS_TOO_LARGE = -11;

// Adds `value` to the sum, or gives TOTAL_TOO_LARGE.
[[gnu::always_inline]] inline int Add_Value(std::int64_t value, std::int64_t *sum) {
    std::int64_t next = 0;
    if (__builtin_add_overflow(*sum, value, &next)) return TOTAL_TOO_LARGE;
    *sum = next;
    return TOTAL_OK;
}

// The general conversion of the piece's text from `text` to `end`, with the
// piece briefly terminated in place. The text starts with seven digits or
// colons, so trimming it and the seven-character check would change
// nothing: the conversion is all that is left of the line's rules.
int Add_General(char *text, char *end, std::int64_t *sum);

// What Add_Plain gives for a text it leaves to another reading.
inline constexpr int PIECE_NOT_PLAIN = -10;

// Hours that Add_Plain read, where a colon follows them.
struct PlainHours {
    std::int64_t hours;
    int length;
};

// The text of a piece that starts with seven digits or colons, read from
// `text`, `length` bytes of the piece, where its shape is plain: hours of
// any length followed by ":MM:SS", or a text that cannot have three fields
// because its hours (none, or all its digits) are not followed by a colon.
// Anything else gives PIECE_NOT_PLAIN, with *read set to the hours where
// they were read and a colon follows them (otherwise left as it was, which
// callers make a length of 0). Bytes past the piece may be read: they can
// only send a line to another reading, never change a value.
[[gnu::always_inline]] inline int Add_Plain(const char *text, std::ptrdiff_t length, std::int64_t *sum,
                                            PlainHours *read) {
    // ":MM:SS", the six bytes after the hours.
    constexpr std::uint64_t FIELD_SHAPE = 0x000030303A30303AULL;
    constexpr std::uint64_t FIELD_BYTES = 0x0000FFFFFFFFFFFFULL;
    constexpr std::uint64_t FIELD_LIMIT = 0x000076767F76767FULL;
    int hours_length = 0;
    std::int64_t hours = Read_Hours(text, &hours_length);
    if (hours_length == HOURS_PAST_WORDS) hours = Long_Hours(text, length, &hours_length);
    // No hours, or hours that end at the piece's end or at anything but a
    // colon: one field at most, so the line adds nothing.
    if (hours_length == 0 || hours_length >= length || text[hours_length] != ':') return TOTAL_OK;
    *read = PlainHours{hours, hours_length};
    if (hours_length + 6 > length) return PIECE_NOT_PLAIN;
    // ":MM:SS" becomes 0, m, m, 0, s, s: any other byte there has its top
    // bit set, or gains it when added to FIELD_LIMIT.
    const std::uint64_t fields = (Load_Word(text + hours_length) ^ FIELD_SHAPE) & FIELD_BYTES;
    if (((fields | (fields + FIELD_LIMIT)) & WORD_HIGHS) != 0) return PIECE_NOT_PLAIN;
    if (hours > INT_MAX) return PIECE_HOURS_TOO_LARGE;
    // Both pairs at once: minutes in the lowest byte, seconds in the fourth.
    const std::uint64_t pairs = (fields >> 8) * 10 + (fields >> 16);
    return Add_Value(hours * 3600 + static_cast<std::int64_t>(pairs & 0xFF) * 60 +
                         static_cast<std::int64_t>((pairs >> 24) & 0xFF),
                     sum);
}

// Judges the piece [begin, end) as the line it stands for: gives TOTAL_OK,
// TOTAL_TOO_LARGE or PIECE_HOURS_TOO_LARGE. Its text ends at its first NUL;
// a NUL is neither blank nor digit nor colon, so the blanks and the
// seven-character check stop there by themselves. Bytes past `end` may be
// read, never used.
[[gnu::always_inline]] inline int Add_Piece(char *begin, char *end, std::int64_t *sum) {
    // The seven characters of the check: digits and colons, '0' to ':'.
    constexpr std::uint64_t FIRST_SEVEN = WORD_HIGHS >> 8;
    const std::uint64_t not_blank = ~Word_Blanks(Load_Word(begin)) & WORD_HIGHS;
    char *text = begin + First_Byte(not_blank);
    if (not_blank == 0) {
        while (text < end && is_blank(*text)) ++text;
    }
    if (end - text < 7 || (Word_Bytes_In(Load_Word(text), '0', ':') & FIRST_SEVEN) != FIRST_SEVEN)
        return TOTAL_OK;
    PlainHours read{};
    const int plain = Add_Plain(text, end - text, sum, &read);
    return plain != PIECE_NOT_PLAIN ? plain : Add_General(text, end, sum);
}

// Judges the pieces of the line [*line, line_end): a line longer than a
// piece is judged a piece at a time. Leaves *line at line_end, or, when a
// piece does not fit, at that piece.
int Add_Line_Pieces(char **line, char *line_end, std::int64_t *sum);

// Judges the line whose text, one of those that pass the seven-character
// check, begins at `text` and whose line feed lies before `end`, the line
// being a piece, where Read_Short_Hours does not read it.
int Add_Text_Other(char *text, char *end, std::int64_t *sum);

// Judges the line as Add_Text_Other does, whatever its shape.
[[gnu::always_inline]] inline int Add_Text(char *text, char *end, std::int64_t *sum) {
    std::int64_t value = 0;
    if (Read_Short_Hours(text, &value)) return Add_Value(value, sum);
    // Through a copy, so that the caller's sum can stay in a register.
    std::int64_t other = *sum;
    const int status = Add_Text_Other(text, end, &other);
    *sum = other;
    return status;
}
