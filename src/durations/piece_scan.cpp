#include "durations/piece_scan.h"

#include <bit>
#include <cstring>

#include "durations/duration_line.h"
#include "durations/file_total.h"
#include "durations/text_class.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Eight bytes at a time: the first byte of text in the lowest bits.
constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGHS = ONES * 0x80;

std::uint64_t load8(const char *at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The top bit of each byte of `word` that lies in [lo, hi] (0 < lo <= hi <
// 0x80), and no other bit; bytes from 0x80 up are never in range. No sum
// carries into the next byte.
constexpr std::uint64_t bytes_in(std::uint64_t word, unsigned lo, unsigned hi) {
    const std::uint64_t low7 = word & ~HIGHS;
    const std::uint64_t at_least_lo = low7 + ONES * (0x80 - lo);
    const std::uint64_t above_hi = low7 + ONES * (0x7F - hi);
    return at_least_lo & ~above_hi & ~word & HIGHS;
}

constexpr std::uint64_t blanks(std::uint64_t w) { return bytes_in(w, '\t', '\r') | bytes_in(w, ' ', ' '); }
constexpr std::uint64_t digits(std::uint64_t w) { return bytes_in(w, '0', '9'); }
constexpr std::uint64_t colons(std::uint64_t w) { return bytes_in(w, ':', ':'); }
constexpr int first_byte(std::uint64_t bits) { return std::countr_zero(bits) >> 3; }

// The seven characters of the check: digits and colons, '0' to ':'.
constexpr std::uint64_t FIRST_SEVEN = HIGHS >> 8;
// "MM:SS" from a field's first byte.
constexpr std::uint64_t FIELD_DIGITS = 0x0000008080008080ULL;
constexpr std::uint64_t FIELD_COLON = 0x0000000000800000ULL;

static_assert(digits(0x3A39303020FF2F30ULL) == 0x0080808000000080ULL);
static_assert(blanks(0x8D0E0D0C0B0A0920ULL) == 0x0000808080808080ULL);

// One to eight digits, the first in the lowest byte, as a number: the
// digits are shifted to the top and summed in pairs, fours, then eights.
constexpr std::int64_t number_of(std::uint64_t word, int count) {
    std::uint64_t v = (word << (8 * (8 - count))) & (ONES * 0x0F);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
    return static_cast<std::int64_t>((v * 10000 + (v >> 32)) & 0xFFFFFFFFULL);
}

static_assert(number_of(0xFF37363534333231ULL, 7) == 1234567);
static_assert(number_of(0x3938373635343332ULL, 8) == 23456789);
static_assert(number_of(0x3A3A3A3A3A3A3039ULL, 2) == 90);

// The general conversion of the piece's text from `text` to `end`, with the
// piece briefly terminated in place.
[[gnu::noinline]] int add_general(char *text, char *end, std::int64_t *sum) {
    const char after = *end;
    *end = '\0';
    const int status = Add_Duration_Line(text, sum);
    *end = after;
    return status == LINE_TOO_LARGE ? TOTAL_TOO_LARGE : TOTAL_OK;
}

constexpr int NOT_PLAIN = -1;

// The usual shape, "H...H:MM:SS" with one to seven digits of hours and two
// each of minutes and seconds, read from `text`, `length` bytes of the
// piece; anything else gives NOT_PLAIN and is left to the general
// conversion. Bytes past the piece may be read: they can only send a line
// to the general conversion, never change a value.
[[gnu::always_inline]] inline int add_plain(const char *text, std::ptrdiff_t length, std::int64_t *sum) {
    const std::uint64_t head = load8(text);
    const std::uint64_t not_digits = ~digits(head) & HIGHS;
    const int hours_length = first_byte(not_digits);
    if (hours_length == 0 || hours_length > 7 || hours_length + 6 > length) return NOT_PLAIN;
    const std::uint64_t fields = load8(text + hours_length);  // ":MM:SS"
    const std::uint64_t rest = fields >> 8;
    if ((colons(fields) & 0x80) == 0 || (digits(rest) & FIELD_DIGITS) != FIELD_DIGITS ||
        (colons(rest) & FIELD_COLON) == 0) {
        return NOT_PLAIN;
    }
    const std::int64_t value =
        number_of(head, hours_length) * 3600 + number_of(rest, 2) * 60 + number_of(rest >> 24, 2);
    std::int64_t next = 0;
    if (__builtin_add_overflow(*sum, value, &next)) return TOTAL_TOO_LARGE;
    *sum = next;
    return TOTAL_OK;
}

// Judges the piece [begin, end) as the line it stands for: gives TOTAL_OK,
// or TOTAL_TOO_LARGE. Its text ends at its first NUL; a NUL is neither
// blank nor digit nor colon, so the blanks and the seven-character check
// stop there by themselves. Bytes past `end` may be read, never used.
[[gnu::always_inline]] inline int add_piece(char *begin, char *end, std::int64_t *sum) {
    const std::uint64_t not_blank = ~blanks(load8(begin)) & HIGHS;
    char *text = begin + first_byte(not_blank);
    if (not_blank == 0) {
        while (text < end && is_blank(*text)) ++text;
    }
    if (end - text < 7 || (bytes_in(load8(text), '0', ':') & FIRST_SEVEN) != FIRST_SEVEN) return TOTAL_OK;
    const int plain = add_plain(text, end - text, sum);
    return plain != NOT_PLAIN ? plain : add_general(text, end, sum);
}

// Judges the pieces of the line [*line, line_end): a line longer than a
// piece is judged a piece at a time.
int end_line(char **line, char *line_end, std::int64_t *sum) {
    char *p = *line;
    for (; line_end - p > LINE_PIECE_MAX; p += LINE_PIECE_MAX) {
        if (add_piece(p, p + LINE_PIECE_MAX, sum) == TOTAL_TOO_LARGE) return TOTAL_TOO_LARGE;
    }
    *line = line_end;
    return add_piece(p, line_end, sum);
}

// Bit i set when at[i] is a line feed, for 64 bytes.
std::uint64_t newline_mask(const char *at) {
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
        const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
        mask |= static_cast<std::uint64_t>(bits) << (16 * i);
    }
#else
    for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(at[i] == '\n') << i;
#endif
    return mask;
}

// Adds to the held piece from [*begin, end); once it is complete, judges it.
int continue_held(PieceScan *scan, char **begin, char *end) {
    const std::size_t room = static_cast<std::size_t>(LINE_PIECE_MAX - scan->held);
    const std::size_t have = static_cast<std::size_t>(end - *begin);
    const std::size_t look = have < room ? have : room;
    const char *newline = static_cast<const char *>(std::memchr(*begin, '\n', look));
    const std::size_t take = newline != nullptr ? static_cast<std::size_t>(newline - *begin) + 1 : look;
    std::memcpy(scan->piece + scan->held, *begin, take);
    scan->held += static_cast<int>(take);
    *begin += take;
    if (newline == nullptr && scan->held < LINE_PIECE_MAX) return TOTAL_OK;
    const int length = scan->held;
    scan->held = 0;
    return add_piece(scan->piece, scan->piece + length, &scan->sum);
}

}  // namespace

void Start_Pieces(PieceScan *scan) {
    scan->sum = 0;
    scan->held = 0;
}

int Scan_Pieces(PieceScan *scan, char *begin, char *end) {
    char *line = begin;
    if (scan->held > 0) {
        if (continue_held(scan, &line, end) == TOTAL_TOO_LARGE) return TOTAL_TOO_LARGE;
        if (scan->held > 0) return TOTAL_OK;  // all of the block went into it
    }
    // Line feeds are found 64 bytes at a time; most lines are short.
    char *at = line;
    for (; end - at >= 64; at += 64) {
        for (std::uint64_t bits = newline_mask(at); bits != 0; bits &= bits - 1) {
            if (end_line(&line, at + std::countr_zero(bits) + 1, &scan->sum) == TOTAL_TOO_LARGE) {
                return TOTAL_TOO_LARGE;
            }
        }
    }
    for (; at < end; ++at) {
        if (*at == '\n' && end_line(&line, at + 1, &scan->sum) == TOTAL_TOO_LARGE) return TOTAL_TOO_LARGE;
    }
    // The block ends inside a line: its full pieces are complete; the rest
    // is kept for the next block.
    for (; end - line >= LINE_PIECE_MAX; line += LINE_PIECE_MAX) {
        if (add_piece(line, line + LINE_PIECE_MAX, &scan->sum) == TOTAL_TOO_LARGE) return TOTAL_TOO_LARGE;
    }
    std::memcpy(scan->piece, line, static_cast<std::size_t>(end - line));
    scan->held = static_cast<int>(end - line);
    return TOTAL_OK;
}

int Finish_Pieces(PieceScan *scan) {
    if (scan->held == 0) return TOTAL_OK;
    const int length = scan->held;
    scan->held = 0;
    return add_piece(scan->piece, scan->piece + length, &scan->sum);
}
