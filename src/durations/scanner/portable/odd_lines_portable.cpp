#include <climits>

#include "durations/scanner/minutes_seconds.h"
#include "durations/scanner/odd_lines.h"
#include "durations/scanner/portable/each_text.h"
#include "durations/scanner/word_numbers.h"

namespace {

// Gives false where the text is left to the general conversion; else sets
// *value to what it adds.
bool odd_line_value(const char *text, std::int64_t *value) {
    int length = 0;
    const std::int64_t hours = Read_Hours(text, &length);
    if (length == HOURS_PAST_WORDS) return false;
    *value = 0;
    // No hours, or no colon after them: one field at most.
    if (length == 0 || text[length] != ':') return true;
    int minutes = 0;
    int seconds = 0;
    const int fields = Read_Minutes_Seconds(text + length + 1, &minutes, &seconds);
    if (fields == LINE_FIELDS_LEFT || (fields == 2 && hours > INT_MAX)) return false;
    if (fields == 2) *value = hours * 3600 + minutes * 60 + seconds;
    return true;
}

}  // namespace

std::int64_t Sum_Odd_Lines_Portable(char *const *texts, int count, std::uint64_t *left) {
    return Sum_Each_Text<odd_line_value>(texts, count, left);
}
