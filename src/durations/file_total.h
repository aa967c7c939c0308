// Totalling a whole data file.
#pragma once

#include <cstdint>

#include "durations/input/stream_total.h"
#include "durations/rules/piece_limit.h"

// What a reading gives. Each of the core's other sets of statuses (LINE_*,
// PIECE_*, LINE_FIELDS_LEFT, LISTED_*, LISTING_*) has values of its own,
// apart from these and from each other, so that a value means one thing
// wherever it turns up.
inline constexpr int TOTAL_OK = 0;
inline constexpr int TOTAL_OPEN_FAILED = 1;  // errno says why
inline constexpr int TOTAL_READ_FAILED = 2;  // errno says why
inline constexpr int TOTAL_TOO_LARGE = 3;    // a line's hours or the sum do not fit
inline constexpr int TOTAL_CANCELLED = 4;    // the caller's stop flag was set

// Sums the duration lines of the file at `path` (UTF-8), read as bytes, as
// it is given: a pipe or a device is read to its end. A UTF-8 byte
// order mark at its start is skipped; a UTF-16 one (either byte order) makes
// the rest be read as UTF-16, turned into UTF-8 first (a second mark straight
// after it is dropped too). Gives TOTAL_OK with
// the sum in `*total`, or another TOTAL_* with `*total` unchanged.
//
// The functions here share one static block, one call at a time, unless
// they are given a StreamSpace of their own.
int Total_Duration_File(const char *path, std::int64_t *total);

// The same, ended early once `stop` is set (see StopFlag).
int Total_Duration_File(const char *path, std::int64_t *total, StopFlag stop);

// The same for a regular file only, as the window wants: the open never
// waits, and a FIFO, a device, the console or a directory is refused as a
// file that cannot be opened (TOTAL_OPEN_FAILED).
int Total_Regular_File(const char *path, std::int64_t *total);
int Total_Regular_File(const char *path, std::int64_t *total, StopFlag stop);

// The same in the caller's `space` instead of the static block, so that
// readings on several threads can run at once, one space each.
int Total_Regular_File(const char *path, std::int64_t *total, StopFlag stop, StreamSpace *space);

// The same for whatever `fd` gives until its end (a pipe will do: nothing is
// sought). `fd` is left open; on Windows it must be in binary mode.
int Total_Duration_Fd(int fd, std::int64_t *total);

// After TOTAL_TOO_LARGE from the totals above: the line (from 1) whose hours
// do not fit, or 0 when the sum does not; of the reading in `space` for
// those given one.
std::int64_t Too_Large_Line();
std::int64_t Too_Large_Line(const StreamSpace *space);

// Hand the text of the file at `path`, or of `fd`, to `sink` instead, read as
// the totals above read it.
int Read_Duration_File(const char *path, TextSink sink, StopFlag stop = NO_STOP);
int Read_Duration_Fd(int fd, TextSink sink, StopFlag stop = NO_STOP);
