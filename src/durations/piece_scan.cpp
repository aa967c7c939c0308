#include "durations/piece_scan.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "durations/file_total.h"
#include "durations/hms_scan.h"
#include "durations/line_fields.h"
#include "durations/scanner_choice.h"
#include "durations/short_hours.h"
#include "durations/text_class.h"
#include "durations/word_bytes.h"

namespace {

constexpr int first_byte(std::uint64_t bits) { return std::countr_zero(bits) >> 3; }

// The seven characters of the check: digits and colons, '0' to ':'.
constexpr std::uint64_t FIRST_SEVEN = WORD_HIGHS >> 8;
// ":MM:SS", the six bytes after the hours.
constexpr std::uint64_t FIELD_SHAPE = 0x000030303A30303AULL;
constexpr std::uint64_t FIELD_BYTES = 0x0000FFFFFFFFFFFFULL;
constexpr std::uint64_t FIELD_LIMIT = 0x000076767F76767FULL;

// One to eight digits, the first in the lowest byte, as a number: the
// digits are shifted to the top and summed in pairs, fours, then eights.
constexpr std::int64_t number_of(std::uint64_t word, int count) {
    std::uint64_t v = (word << (8 * (8 - count))) & (WORD_ONES * 0x0F);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
    return static_cast<std::int64_t>((v * 10000 + (v >> 32)) & 0xFFFFFFFFULL);
}

static_assert(number_of(0xFF37363534333231ULL, 7) == 1234567);
static_assert(number_of(0x3938373635343332ULL, 8) == 23456789);
static_assert(number_of(0x3A3A3A3A3A3A3039ULL, 2) == 90);

// What judging a piece can give besides TOTAL_OK and TOTAL_TOO_LARGE (the
// sum does not fit): its hours do not fit, which names the line.
constexpr int HOURS_TOO_LARGE = -2;

// Adds `value` to the sum, or gives TOTAL_TOO_LARGE.
[[gnu::always_inline]] inline int add_value(std::int64_t value, std::int64_t *sum) {
    std::int64_t next = 0;
    if (__builtin_add_overflow(*sum, value, &next)) return TOTAL_TOO_LARGE;
    *sum = next;
    return TOTAL_OK;
}

// The general conversion of the piece's text from `text` to `end`, with the
// piece briefly terminated in place. The text starts with seven digits or
// colons, so trimming it and the seven-character check would change
// nothing: the conversion is all that is left of the line's rules.
[[gnu::noinline]] int add_general(char *text, char *end, std::int64_t *sum) {
    const char after = *end;
    *end = '\0';
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
    const int fields = Scan_HMS(text, &hours, &minutes, &seconds);
    *end = after;
    if (fields != 3) return TOTAL_OK;
    if (hours < INT_MIN || hours > INT_MAX) return HOURS_TOO_LARGE;
    return add_value(hours * 3600 + minutes * 60 + seconds, sum);
}

constexpr int NOT_PLAIN = -1;

constexpr std::int64_t POWERS_OF_TEN[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Where the run of bytes in [lo, hi] from text[from] ends, read a word at a
// time; `limit` at most. Reads up to 7 bytes past `limit`.
int run_end(const char *text, std::ptrdiff_t from, std::ptrdiff_t limit, unsigned lo, unsigned hi) {
    std::ptrdiff_t at = from;
    for (;;) {
        const std::uint64_t outside = ~Word_Bytes_In(Load_Word(text + at), lo, hi) & WORD_HIGHS;
        if (outside != 0) {
            at += first_byte(outside);
            break;
        }
        at += 8;
        if (at >= limit) break;
    }
    return static_cast<int>(std::min(at, limit));
}

// Hours of sixteen digits or more, within the `length` bytes of the piece
// from `text`: sets *hours_length and gives their value, which beyond
// fifteen digits after the leading zeros is out of an int's range and
// capped as the conversion caps it.
[[gnu::noinline]] std::int64_t long_hours(const char *text, std::ptrdiff_t length, int *hours_length) {
    const int zeros = run_end(text, 0, length, '0', '0');
    const int end = run_end(text, zeros, length, '0', '9');
    *hours_length = end;
    const int digits = end - zeros;
    if (digits > 15) return HMS_HOURS_CAP;
    if (digits == 0) return 0;
    const std::uint64_t head = Load_Word(text + zeros);
    if (digits <= 8) return number_of(head, digits);
    const int more = digits - 8;
    return number_of(head, 8) * POWERS_OF_TEN[more] + number_of(Load_Word(text + zeros + 8), more);
}

// The text of a piece that starts with seven digits or colons, read from
// `text`, `length` bytes of the piece, where its shape is plain: hours of
// any length followed by ":MM:SS", or a text that cannot have
// three fields because its hours (none, or all its digits) are not followed
// by a colon. Anything else gives NOT_PLAIN and is left to the general
// conversion, with *read set to the hours where they were read and a colon
// follows them (otherwise left as it was, which callers make a
// length of 0). Bytes past the piece may be
// read: they can only send a line to the general conversion, never change a
// value.
struct PlainHours {
    std::int64_t hours;
    int length;
};

[[gnu::always_inline]] inline int add_plain(const char *text, std::ptrdiff_t length, std::int64_t *sum,
                                            PlainHours *read) {
    const std::uint64_t head = Load_Word(text);
    const std::uint64_t not_digits = ~Word_Digits(head) & WORD_HIGHS;
    int hours_length = first_byte(not_digits);
    std::int64_t hours = 0;
    if (not_digits != 0) {
        if (hours_length == 0) return TOTAL_OK;  // no hours, no fields
        hours = number_of(head, hours_length);
    } else {
        const std::uint64_t next = Load_Word(text + 8);
        const std::uint64_t more_not_digits = ~Word_Digits(next) & WORD_HIGHS;
        if (more_not_digits == 0) {
            hours = long_hours(text, length, &hours_length);
        } else {
            const int more = first_byte(more_not_digits);
            hours_length = 8 + more;
            hours = number_of(head, 8) * POWERS_OF_TEN[more] + (more > 0 ? number_of(next, more) : 0);
        }
    }
    // Hours end at the piece's end or at anything but a colon: one field at
    // most, so the line adds nothing.
    if (hours_length >= length || text[hours_length] != ':') return TOTAL_OK;
    *read = PlainHours{hours, hours_length};
    if (hours_length + 6 > length) return NOT_PLAIN;
    // ":MM:SS" becomes 0, m, m, 0, s, s: any other byte there has its top
    // bit set, or gains it when added to FIELD_LIMIT.
    const std::uint64_t fields = (Load_Word(text + hours_length) ^ FIELD_SHAPE) & FIELD_BYTES;
    if (((fields | (fields + FIELD_LIMIT)) & WORD_HIGHS) != 0) return NOT_PLAIN;
    if (hours > INT_MAX) return HOURS_TOO_LARGE;
    // Both pairs at once: minutes in the lowest byte, seconds in the fourth.
    const std::uint64_t pairs = (fields >> 8) * 10 + (fields >> 16);
    return add_value(hours * 3600 + static_cast<std::int64_t>(pairs & 0xFF) * 60 +
                         static_cast<std::int64_t>((pairs >> 24) & 0xFF),
                     sum);
}

// Judges the piece [begin, end) as the line it stands for: gives TOTAL_OK,
// TOTAL_TOO_LARGE or HOURS_TOO_LARGE. Its text ends at its first NUL; a NUL is neither
// blank nor digit nor colon, so the blanks and the seven-character check
// stop there by themselves. Bytes past `end` may be read, never used.
[[gnu::always_inline]] inline int add_piece(char *begin, char *end, std::int64_t *sum) {
    const std::uint64_t not_blank = ~Word_Blanks(Load_Word(begin)) & WORD_HIGHS;
    char *text = begin + first_byte(not_blank);
    if (not_blank == 0) {
        while (text < end && is_blank(*text)) ++text;
    }
    if (end - text < 7 || (Word_Bytes_In(Load_Word(text), '0', ':') & FIRST_SEVEN) != FIRST_SEVEN)
        return TOTAL_OK;
    PlainHours read{};
    const int plain = add_plain(text, end - text, sum, &read);
    return plain != NOT_PLAIN ? plain : add_general(text, end, sum);
}

// Judges the pieces of the line [*line, line_end): a line longer than a
// piece is judged a piece at a time. Leaves *line at line_end, or, when a
// piece does not fit, at that piece.
int end_line(char **line, char *line_end, std::int64_t *sum) {
    char *p = *line;
    for (; line_end - p > LINE_PIECE_MAX; p += LINE_PIECE_MAX) {
        const int status = add_piece(p, p + LINE_PIECE_MAX, sum);
        if (status != TOTAL_OK) {
            *line = p;
            return status;
        }
    }
    const int status = add_piece(p, line_end, sum);
    *line = status == TOTAL_OK ? line_end : p;
    return status;
}

// Runs of 64 bytes are classed together, to amortise the classifier's call.
constexpr int CLASSED_RUN = BYTE_CLASSES_MAX_RUNS;

// Bit i set when bytes i to i + 6 of 64 are all digits or colons, `next`
// being the classes of the 64 bytes that follow.
constexpr std::uint64_t seven_from(std::uint64_t d, std::uint64_t next) {
    const std::uint64_t d2 = d & (d >> 1 | next << 63);
    const std::uint64_t n2 = next & next >> 1;
    const std::uint64_t d4 = d2 & (d2 >> 2 | n2 << 62);
    const std::uint64_t n4 = n2 & n2 >> 2;
    return d4 & (d4 >> 3 | n4 << 61);
}

static_assert(seven_from(0x7FULL, 0) == 1);
static_assert(seven_from(0x3FULL << 58, 0x1) == 1ULL << 58);
static_assert(seven_from(0x1FULL << 59, 0x1) == 0);
static_assert(seven_from(1ULL << 63, 0x3F) == 1ULL << 63);

// The odd fields after plain hours, `read` by add_plain, then what is
// left; out of add_text_other, whose plain shapes it would otherwise slow
// with the registers it needs.
[[gnu::noinline]] int add_odd_fields(char *text, char *end, PlainHours read, std::int64_t *sum) {
    int minutes = 0;
    int seconds = 0;
    const int fields =
        read.length > 0 ? Read_Minutes_Seconds(text + read.length + 1, &minutes, &seconds) : LINE_FIELDS_LEFT;
    if (fields == LINE_FIELDS_LEFT) {
        char *const newline =
            static_cast<char *>(std::memchr(text, '\n', static_cast<std::size_t>(end - text)));
        return add_general(text, newline + 1, sum);
    }
    // Fewer fields add nothing: no branch on how many there were, which
    // varies from line to line among odd shapes. The value is computed in
    // unsigned arithmetic, as hours too large for it may be masked away.
    const std::uint64_t both = fields == 2;
    if ((both & static_cast<std::uint64_t>(read.hours > INT_MAX)) != 0) return HOURS_TOO_LARGE;
    const std::uint64_t value = static_cast<std::uint64_t>(read.hours) * 3600 +
                                static_cast<std::uint64_t>(std::int64_t{minutes} * 60 + seconds);
    return add_value(static_cast<std::int64_t>(value & (0 - both)), sum);
}

// The rest of add_text's work, out of the loop that judges texts.
[[gnu::noinline]] int add_text_other(char *text, char *end, std::int64_t *sum) {
    PlainHours read{};
    const int plain = add_plain(text, end - text, sum, &read);
    return plain != NOT_PLAIN ? plain : add_odd_fields(text, end, read, sum);
}

// Judges the line whose text begins at `text`, one of the seven-character
// check's, and whose line feed lies before `end`: the line is a piece.
[[gnu::always_inline]] inline int add_text(char *text, char *end, std::int64_t *sum) {
    std::int64_t value = 0;
    if (Read_Short_Hours(text, &value)) return add_value(value, sum);
    // Through a copy, so that the caller's sum can stay in a register.
    std::int64_t other = *sum;
    const int status = add_text_other(text, end, &other);
    *sum = other;
    return status;
}

// The lowest bit set in `bits`, or 63 when none is: unlike countr_zero, no
// test of zero (which the oldest processors' instruction would need).
int lowest_or_last(std::uint64_t bits) { return __builtin_ctzll(bits | 1ULL << 63); }

// Texts that pass the seven-character check, gathered to be judged in a run:
// judging each where it is found would branch unpredictably on every line.
// At most 8 are found in 64 bytes, as each is followed by seven digits or
// colons and the line feed before the next.
constexpr int FOUND_MAX = SHORT_HOURS_MAX;
constexpr int FOUND_PER_64 = 8;

struct Found {
    char *text[FOUND_MAX];
    int count;
};

// Below this magnitude no run of found texts can take the sum out of 64
// bits: each line adds less than 2^43 (hours within an int, fields of two
// characters), so the order of the additions is free, and only the first
// line that does not fit needs finding in order.
constexpr std::int64_t ORDER_FREE_SUM = std::int64_t{1} << 62;
static_assert(FOUND_MAX * (std::int64_t{1} << 43) < (std::int64_t{1} << 62));

// Word w of a set of `count` bits, the first `count` set.
constexpr std::uint64_t first_bits(int count, int w) {
    return count - 64 * w >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (count % 64)) - 1;
}

// Judges, in order, the found texts of lines that ended before `open`; keeps
// the one of the line from `open`, if any. A text that does not fit is left
// in *failed. The usual shapes are read by the kind's `sum_short_hours`, many
// at once, then the other shapes that its `sum_odd_lines` reads; the rest
// one at a time.
int judge_found(Found *found, char *open, char *end, std::int64_t *sum, char **failed,
                const ScannerKind *kind) {
    int ended = found->count;
    while (ended > 0 && found->text[ended - 1] >= open) --ended;
    std::int64_t total = *sum;  // kept in a register through the run
    if (total > -ORDER_FREE_SUM && total < ORDER_FREE_SUM) {
        std::uint64_t others[FOUND_MAX / 64];
        total += kind->sum_short_hours(found->text, ended, others);
        // In a run of odd lines every text is odd: they are read where
        // they are, not gathered.
        bool all_odd = true;
        for (int w = 0; w < (ended + 63) / 64; ++w) all_odd &= others[w] == first_bits(ended, w);
        char *gathered[FOUND_MAX];
        char *const *odd = found->text;
        int odd_count = ended;
        if (!all_odd) {
            odd = gathered;
            odd_count = 0;
            for (int w = 0; w < (ended + 63) / 64; ++w) {
                for (std::uint64_t bits = others[w]; bits != 0; bits &= bits - 1)
                    gathered[odd_count++] = found->text[64 * w + std::countr_zero(bits)];
            }
        }
        std::uint64_t left[FOUND_MAX / 64];
        if (kind->sum_odd_lines != nullptr) {
            total += kind->sum_odd_lines(odd, odd_count, left);
        } else {
            for (int w = 0; w < (odd_count + 63) / 64; ++w) left[w] = first_bits(odd_count, w);
        }
        for (int w = 0; w < (odd_count + 63) / 64; ++w) {
            for (std::uint64_t bits = left[w]; bits != 0; bits &= bits - 1) {
                char *const text = odd[64 * w + std::countr_zero(bits)];
                const int status = add_text_other(text, end, &total);
                if (status != TOTAL_OK) {
                    *failed = text;
                    return status;
                }
            }
        }
    } else {
        for (int i = 0; i < ended; ++i) {
            const int status = add_text(found->text[i], end, &total);
            if (status != TOTAL_OK) {
                *failed = found->text[i];
                return status;
            }
        }
    }
    *sum = total;
    int kept = 0;
    for (int i = ended; i < found->count; ++i) found->text[kept++] = found->text[i];
    found->count = kept;
    return TOTAL_OK;
}

// Judges the lines from *at, which begins a piece, 64 bytes at a time while
// 128 are left: a line is judged only where its text passes the
// seven-character check, and most lines do not. The text of a line begins
// after the blanks that follow its start; a blank run may cross into the
// next 64 bytes. A line longer than a piece is cut by end_line once its line
// feed is found. Leaves *line at the line not yet ended (or in the line that
// does not fit), *at where scanning stopped, and adds the line feeds it
// passed to *lines.
int scan_lines(char **line, char **at, char *end, std::int64_t *sum, std::int64_t *lines) {
    const ScannerKind *const kind = Current_Scanner();
    const ClassifyBytes classify = kind->classify;
    ByteClasses classes[CLASSED_RUN + 1];
    Found found;
    found.count = 0;
    char *open = *at;  // the line not yet ended
    std::uint64_t start_in = 1;
    std::uint64_t run_in = 0;
    char *p = *at;
    // Each 64 bytes are judged with the classes of the 64 after them, and
    // the last classes of one run begin the next: classes[0] is always the
    // classes of the 64 bytes at p. Line feeds are counted as classed.
    const bool classed = end - p >= 128;
    std::int64_t newline_count = classed ? classify(p, 1, classes) : 0;
    while (end - p >= 128) {
        const int count = static_cast<int>(std::min<std::ptrdiff_t>(CLASSED_RUN, (end - p) / 64 - 1));
        newline_count += classify(p + 64, count, classes + 1);
        for (int c = 0; c < count; ++c, p += 64) {
            const std::uint64_t newlines = classes[c].newline;
            const std::uint64_t blank = classes[c].blank & ~newlines;
            const std::uint64_t starts = newlines << 1 | start_in;
            start_in = newlines >> 63;
            std::uint64_t past = 0;
            const bool over_a = __builtin_add_overflow(blank, starts & blank, &past);
            const bool over_b = __builtin_add_overflow(past, run_in, &past);
            run_in = static_cast<std::uint64_t>(over_a || over_b);
            const std::uint64_t texts = (past | starts) & ~blank;
            std::uint64_t candidates = texts & seven_from(classes[c].digit_colon, classes[c + 1].digit_colon);
            const int first = lowest_or_last(newlines);
            if (newlines != 0 && p + first - open >= LINE_PIECE_MAX) {
                // The line from `open` is long: its texts are dropped, and
                // end_line judges all of its pieces, after the lines before.
                const int judged = judge_found(&found, open, end, sum, line, kind);
                if (judged != TOTAL_OK) return judged;
                found.count = 0;
                const int ended = end_line(&open, p + first + 1, sum);
                if (ended != TOTAL_OK) {
                    *line = open;
                    return ended;
                }
                candidates &= ~0ULL << first << 1;
            }
            // Four slots are written whatever is found, and four more when
            // there are more (never more than eight): one branch, taken as
            // steadily in a file of short lines as passed in one of long.
            char **slot = found.text + found.count;
            for (int k = 0; k < 4; ++k) {
                slot[k] = p + lowest_or_last(candidates);
                found.count += candidates != 0;
                candidates &= candidates - 1;
            }
            if (candidates != 0) {
                for (int k = 4; k < FOUND_PER_64; ++k) {
                    slot[k] = p + lowest_or_last(candidates);
                    found.count += candidates != 0;
                    candidates &= candidates - 1;
                }
            }
            open = newlines != 0 ? p + 64 - __builtin_clzll(newlines | 1) : open;
            if (found.count > FOUND_MAX - FOUND_PER_64) {
                const int judged = judge_found(&found, open, end, sum, line, kind);
                if (judged != TOTAL_OK) return judged;
            }
        }
        classes[0] = classes[count];
    }
    // The 64 bytes at p were classed, but are left to the caller.
    if (classed) newline_count -= std::popcount(classes[0].newline);
    // The line not yet ended is left whole to the caller.
    const int judged = judge_found(&found, open, end, sum, line, kind);
    if (judged != TOTAL_OK) return judged;
    *line = open;
    *at = p;
    *lines += newline_count;
    return TOTAL_OK;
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

// Ends a reading that did not fit: when a line's hours did not, names that
// line, the one around `at` in the block from `begin` (nullptr: the line of
// the held piece), after `lines_before` line feeds.
int too_large(PieceScan *scan, int status, std::int64_t lines_before, const char *begin, const char *at) {
    scan->failed_line = 0;
    if (status == HOURS_TOO_LARGE) {
        std::int64_t line = lines_before + 1;
        if (at != nullptr) {
            for (const char *p = begin; p < at; ++p) line += *p == '\n';
        }
        scan->failed_line = line;
    }
    return TOTAL_TOO_LARGE;
}

}  // namespace

void Start_Pieces(PieceScan *scan) {
    scan->sum = 0;
    scan->lines = 0;
    scan->failed_line = 0;
    scan->held = 0;
}

int Scan_Pieces(PieceScan *scan, char *begin, char *end) {
    const std::int64_t lines_before = scan->lines;
    char *line = begin;
    if (scan->held > 0) {
        const int status = continue_held(scan, &line, end);
        if (status != TOTAL_OK) return too_large(scan, status, lines_before, begin, nullptr);
        if (scan->held > 0) return TOTAL_OK;  // all of the block went into it
        if (line[-1] == '\n') ++scan->lines;
    }
    char *at = line;
    const int status = scan_lines(&line, &at, end, &scan->sum, &scan->lines);
    if (status != TOTAL_OK) return too_large(scan, status, lines_before, begin, line);
    // The last lines, in fewer than 128 bytes.
    for (; at < end; ++at) {
        if (*at != '\n') continue;
        ++scan->lines;
        const int ended = end_line(&line, at + 1, &scan->sum);
        if (ended != TOTAL_OK) return too_large(scan, ended, lines_before, begin, line);
    }
    // The block ends inside a line: its full pieces are complete; the rest
    // is kept for the next block.
    for (; end - line >= LINE_PIECE_MAX; line += LINE_PIECE_MAX) {
        const int judged = add_piece(line, line + LINE_PIECE_MAX, &scan->sum);
        if (judged != TOTAL_OK) return too_large(scan, judged, lines_before, begin, line);
    }
    std::memcpy(scan->piece, line, static_cast<std::size_t>(end - line));
    scan->held = static_cast<int>(end - line);
    return TOTAL_OK;
}

int Finish_Pieces(PieceScan *scan) {
    if (scan->held == 0) return TOTAL_OK;
    const int length = scan->held;
    scan->held = 0;
    const int status = add_piece(scan->piece, scan->piece + length, &scan->sum);
    return status == TOTAL_OK ? TOTAL_OK : too_large(scan, status, scan->lines, nullptr, nullptr);
}
