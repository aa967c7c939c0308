// How a data file's lines are cut into the pieces that are judged one by one.
#pragma once

// A line is read as if into a buffer of 1024 bytes with a read limit of 1023
// bytes, terminator included: a piece holds at most LINE_PIECE_MAX bytes, and
// a longer line is read as several pieces, each examined as a line of its own.
// After a full piece the next one starts at the very next byte.
using LineBuffer = char[1024];
inline constexpr int LINE_READ_LIMIT = 1023;
inline constexpr int LINE_PIECE_MAX = LINE_READ_LIMIT - 1;
