// What one line of a data file adds to the total: the plain reading, the
// line rules applied as they are written, a character at a time through
// LTrim, Ftn_CheckHMS and Scan_HMS. It is the reference that every faster
// reading is held against: the listing (plain_listing.h) judges its pieces
// with it, and the tests and the fuzzer compare the scanner (piece_scan.h,
// each variant of scanner/variants.h) with a plain fgets reading built on it.
// It is kept this simple so that it can be checked by reading, which the
// scanner, shaped by speed, cannot.
#pragma once

#include <cstdint>

inline constexpr int LINE_SKIPPED = 10;
inline constexpr int LINE_COUNTED = 11;
inline constexpr int LINE_TOO_LARGE = 12;   // hours beyond an int, or a total beyond 64 bits
inline constexpr int LINE_FEW_FIELDS = 13;  // passes the seven-character check; fewer than three fields

// A duration line's three fields as read, and the seconds they make.
struct LineDuration {
    std::int64_t hours;
    int minutes;
    int seconds;
    std::int64_t value;
};

// Trims `line` in place and reads it: LINE_COUNTED with `*duration` filled
// in; LINE_SKIPPED when it is not a duration line; LINE_FEW_FIELDS when it
// passes the seven-character check but fewer than three fields convert;
// LINE_TOO_LARGE when its hours do not fit an int.
int Read_Duration_Line(char *line, LineDuration *duration);

// Trims `line` in place; when it is a duration line with all three fields,
// adds its seconds to `*total` and gives LINE_COUNTED. A line that is not a
// duration line, or from which fewer than three fields convert, gives
// LINE_SKIPPED. `*total` is changed only by LINE_COUNTED.
int Add_Duration_Line(char *line, std::int64_t *total);
