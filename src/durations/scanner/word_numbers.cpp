#include "durations/scanner/word_numbers.h"

#include <algorithm>

#include "durations/rules/hms_scan.h"

namespace {

// Where the run of bytes in [lo, hi] from text[from] ends, read a word at a
// time; `limit` at most. Reads up to 7 bytes past `limit`.
int run_end(const char *text, std::ptrdiff_t from, std::ptrdiff_t limit, unsigned lo, unsigned hi) {
    std::ptrdiff_t at = from;
    for (;;) {
        const std::uint64_t outside = ~Word_Bytes_In(Load_Word(text + at), lo, hi) & WORD_HIGHS;
        if (outside != 0) {
            at += First_Byte(outside);
            break;
        }
        at += 8;
        if (at >= limit) break;
    }
    return static_cast<int>(std::min(at, limit));
}

}  // namespace

std::int64_t Hours_Of_Three_Words(const char *text, int *hours_length) {
    const std::uint64_t third_not_digits = ~Word_Digits(Load_Word(text + 16)) & WORD_HIGHS;
    if (third_not_digits == 0) {
        *hours_length = HOURS_PAST_WORDS;
        return 0;
    }
    const int third = First_Byte(third_not_digits);
    *hours_length = 16 + third;
    // Within an int's range only when all but the last fifteen digits are
    // leading zeros, all of them in the first word; otherwise beyond the
    // cap, as 16 digits that do not start with a zero are.
    const int zeros = First_Byte(~Word_Bytes_In(Load_Word(text), '0', '0') & WORD_HIGHS);
    if (zeros <= third) return HMS_HOURS_CAP;
    const char *const last = text + 1 + third;
    return Number_Of_Digits(Load_Word(last), 8) * POWERS_OF_TEN[7] + Number_Of_Digits(Load_Word(last + 8), 7);
}

// Out of line: rare, and its loops would crowd the readers that inline
// Read_Hours.
[[gnu::noinline]] std::int64_t Long_Hours(const char *text, std::ptrdiff_t length, int *hours_length) {
    const int zeros = run_end(text, 0, length, '0', '0');
    const int end = run_end(text, zeros, length, '0', '9');
    *hours_length = end;
    const int digits = end - zeros;
    if (digits > 15) return HMS_HOURS_CAP;
    if (digits == 0) return 0;
    const std::uint64_t head = Load_Word(text + zeros);
    if (digits <= 8) return Number_Of_Digits(head, digits);
    const int more = digits - 8;
    return Number_Of_Digits(head, 8) * POWERS_OF_TEN[more] +
           Number_Of_Digits(Load_Word(text + zeros + 8), more);
}
