/*
 * Splits a count of seconds and prints the parts as text.
 */
#include "durations/rules/result_text.h"

#include <cinttypes>
#include <cstdio>

#include "durations/rules/small_rules.h"

int Format_HMS_from_Stime(std::int64_t total, char *text, std::size_t size) {
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
    Extract_HMS_from_Stime(total, &hours, &minutes, &seconds);
    const int n = std::snprintf(text, size, "%" PRId64 ":%02d:%02d", hours, minutes, seconds);
    // `snprintf` returns the full length without the terminator: 3661 gives `1:01:01`, so size 7
    // is too small.
    if (n < 0 || static_cast<std::size_t>(n) >= size) {
        if (size > 0) text[0] = '\0';
        return -1;
    }
    return n;
}
