// Totalling text that arrives from any source, a block at a time, in
// constant memory whatever its length.
#pragma once

#include <cstddef>
#include <cstdint>

#include "durations/piece_scan.h"
#include "durations/utf16_decode.h"

// Where the bytes come from: `read` puts up to `room` bytes at `into` and
// gives how many (0 at the end), or -1 with errno set. It may give fewer
// than asked at any time.
struct ByteSource {
    long (*read)(void *context, char *into, std::size_t room);
    void *context;
};

inline constexpr std::size_t STREAM_BLOCK_SIZE = 128 * 1024;
inline constexpr std::size_t STREAM_UTF16_READ = 64 * 1024;
static_assert(Utf16_Output_Room(STREAM_UTF16_READ) <= STREAM_BLOCK_SIZE);

// Everything a stream is read with; big, so callers keep it in static
// storage rather than on the stack.
struct StreamSpace {
    PieceScan pieces;
    Utf16Decoder utf16;
    char block[STREAM_BLOCK_SIZE + PIECE_SCAN_SLACK];
    unsigned char utf16_in[STREAM_UTF16_READ];
};

// Sums the duration lines of everything `source` gives, as Total_Duration_File
// does for a file (TOTAL_OPEN_FAILED aside).
int Total_Duration_Stream(ByteSource source, StreamSpace *space, std::int64_t *total);
