// Totalling text that arrives from any source, a block at a time, in
// constant memory whatever its length.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "durations/input/utf16_decode.h"
#include "durations/scanner/piece_scan.h"

// Where the bytes come from: `read` puts up to `room` bytes at `into` and
// gives how many (0 at the end), or -1 with errno set. It may give fewer
// than asked at any time.
struct ByteSource {
    long (*read)(void *context, char *into, std::size_t room);
    void *context;
};

// Where the text goes, once a byte order mark is dropped and UTF-16 is
// decoded: `take` gets the next bytes, [begin, end), followed in memory by
// PIECE_SCAN_SLACK bytes it may use; `finish` is told the text has ended.
// Both give TOTAL_OK or the TOTAL_* status that ends the reading.
struct TextSink {
    int (*take)(void *state, char *begin, char *end);
    int (*finish)(void *state);
    void *state;
};

// A reading that another thread may end early: a flag that is looked at
// before each block, which ends the reading with TOTAL_CANCELLED once it is
// true. A reading blocked in `read` sees it once the read returns. Null for
// a reading that runs to its end.
using StopFlag = const std::atomic<bool> *;
inline constexpr StopFlag NO_STOP = nullptr;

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

// Reads everything `source` gives and hands its text to `sink`: a UTF-8
// byte order mark at the start is skipped; a UTF-16 one (either byte order)
// makes the rest be read as UTF-16, turned into UTF-8, a U+FEFF straight
// after it dropped as part of the mark. Gives TOTAL_OK,
// TOTAL_READ_FAILED, TOTAL_CANCELLED or what the sink ended the reading with.
// `space->pieces` is left alone.
int Read_Text_Stream(ByteSource source, StreamSpace *space, TextSink sink, StopFlag stop);

// The sink that sums the duration lines of the text in `scan`, which must
// have been started.
TextSink Piece_Sink(PieceScan *scan);

// Sums the duration lines of everything `source` gives, as Total_Duration_File
// does for a file (TOTAL_OPEN_FAILED aside).
int Total_Duration_Stream(ByteSource source, StreamSpace *space, std::int64_t *total,
                          StopFlag stop = NO_STOP);
