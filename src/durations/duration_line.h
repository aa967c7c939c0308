// What one line of a data file adds to the total.
#pragma once

#include <cstdint>

inline constexpr int LINE_SKIPPED = 0;
inline constexpr int LINE_COUNTED = 1;
inline constexpr int LINE_TOO_LARGE = -1;  // hours beyond an int, or a total beyond 64 bits

// Trims `line` in place; when it is a duration line with all three fields,
// adds its seconds to `*total` and gives LINE_COUNTED. A line that is not a
// duration line, or from which fewer than three fields convert, gives
// LINE_SKIPPED. `*total` is changed only by LINE_COUNTED.
int Add_Duration_Line(char *line, std::int64_t *total);
