// Totalling a whole data file.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int TOTAL_OK = 0;
inline constexpr int TOTAL_OPEN_FAILED = 1;  // errno says why
inline constexpr int TOTAL_READ_FAILED = 2;  // errno says why
inline constexpr int TOTAL_TOO_LARGE = 3;    // a duration or the sum does not fit

// A line is read into a buffer of 1024 bytes with a read limit of 1023 bytes,
// terminator included: a piece holds at most LINE_PIECE_MAX bytes, and a
// longer line is read as several pieces, each examined as a line of its own.
using LineBuffer = char[1024];
inline constexpr int LINE_READ_LIMIT = 1023;
inline constexpr int LINE_PIECE_MAX = LINE_READ_LIMIT - 1;

// Sums the duration lines of the file at `path`, read as bytes (a UTF-8 byte
// order mark at its start is skipped), a piece at a time through `line`.
// Gives TOTAL_OK with the sum in `*total`, or another TOTAL_* with `*total`
// unchanged.
int Total_Duration_File(const char *path, LineBuffer &line, std::int64_t *total);
