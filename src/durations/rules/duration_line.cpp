/*
 * Reads one text line as a duration in seconds and adds it to a caller's total; the adding
 * function leaves every check but the sum's overflow to the reading one.
 */
#include "durations/rules/duration_line.h"

#include <climits>

#include "durations/rules/hms_scan.h"
#include "durations/rules/small_rules.h"

int Read_Duration_Line(char *line, LineDuration *duration) {
    LTrim(line, line);
    if (!Ftn_CheckHMS(line)) return LINE_SKIPPED;
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
    // `12:34567` passes the check above, but minutes stop after 34 and no colon follows, so only
    // two fields convert.
    if (Scan_HMS(line, &hours, &minutes, &seconds) != 3) return LINE_FEW_FIELDS;
    if (hours < INT_MIN || hours > INT_MAX) return LINE_TOO_LARGE;
    // With hours inside an int the line's own value always fits 64 bits; only
    // a running sum can leave them.
    *duration = LineDuration{hours, minutes, seconds, hours * 3600 + minutes * 60 + seconds};
    return LINE_COUNTED;
}

int Add_Duration_Line(char *line, std::int64_t *total) {
    LineDuration duration{};
    const int status = Read_Duration_Line(line, &duration);
    if (status != LINE_COUNTED) return status == LINE_FEW_FIELDS ? LINE_SKIPPED : status;
    std::int64_t sum = 0;
    // Summing into a local leaves `*total` untouched on overflow.
    if (__builtin_add_overflow(*total, duration.value, &sum)) return LINE_TOO_LARGE;
    *total = sum;
    return LINE_COUNTED;
}
