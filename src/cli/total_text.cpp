/*
 * Writes a total into the caller's array, taken by reference so that sizeof text is the whole
 * HMS_TEXT_SIZE, not a pointer's size.
 */
#include "cli/total_text.h"

#include <cinttypes>
#include <cstdio>

void Format_Total(std::int64_t total, bool seconds, char (&text)[HMS_TEXT_SIZE]) {
    if (seconds) {
        std::snprintf(text, sizeof text, "%" PRId64, total);
    } else {
        Format_HMS_from_Stime(total, text, sizeof text);
    }
}
