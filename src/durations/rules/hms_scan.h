// Reading the three fields of a duration line.
#pragma once

#include <cstdint>

// Hours beyond this magnitude are not told apart: they are out of an int's
// range, which is all a caller needs to know.
inline constexpr std::int64_t HMS_HOURS_CAP = 0x80000001LL;

// Converts `text` the way sscanf(text, "%d:%2d:%2d", ...) does: hours as a
// decimal integer of any length, a colon, minutes of at most two characters,
// a colon, seconds of at most two characters; each number may be preceded by
// white space (which does not count toward its width) and a sign (which
// does). Gives the number of fields converted, 0 to 3; fields after the first
// failure are left as they were. Hours are not limited to an int: their
// magnitude is capped at HMS_HOURS_CAP, so an out-of-range value stays out of
// range instead of wrapping.
int Scan_HMS(const char *text, std::int64_t *hours, int *minutes, int *seconds);
