#include "durations/input/stream_total.h"

#include <cstring>

#include "durations/file_total.h"

namespace {

enum class Encoding { UTF8, UTF16_LE, UTF16_BE };

// Reads until `n` bytes have come or the source ends; gives how many came,
// or -1.
long read_head(ByteSource source, char *into, std::size_t n) {
    std::size_t have = 0;
    while (have < n) {
        const long got = source.read(source.context, into + have, n - have);
        if (got < 0) return -1;
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    return static_cast<long>(have);
}

// The bytes gathered before anything is decided: a UTF-16 mark and the
// unit after it.
constexpr std::size_t HEAD_BYTES = 4;

// Which encoding a byte order mark at the start names, and how long it is.
// A UTF-16 mark followed by a second U+FEFF, which a converter leaves when it
// adds its own mark to text that had one, counts as one long mark: the
// second would otherwise reach the first line as EF BB BF and spoil it, where
// a UTF-8 file's mark is dropped.
Encoding encoding_of(const char *text, long n, long *mark) {
    const auto *head = reinterpret_cast<const unsigned char *>(text);
    *mark = 0;
    if (n >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        *mark = 3;
        return Encoding::UTF8;
    }
    const bool little = n >= 2 && head[0] == 0xFF && head[1] == 0xFE;
    const bool big = n >= 2 && head[0] == 0xFE && head[1] == 0xFF;
    if (!little && !big) return Encoding::UTF8;
    const bool doubled = n >= 4 && head[2] == head[0] && head[3] == head[1];
    *mark = doubled ? 4 : 2;
    return big ? Encoding::UTF16_BE : Encoding::UTF16_LE;
}

bool stopped(StopFlag stop) { return stop != nullptr && stop->load(std::memory_order_relaxed); }

int read_utf8(ByteSource source, StreamSpace *space, TextSink sink, StopFlag stop) {
    for (;;) {
        if (stopped(stop)) return TOTAL_CANCELLED;
        const long n = source.read(source.context, space->block, STREAM_BLOCK_SIZE);
        if (n < 0) return TOTAL_READ_FAILED;
        if (n == 0) return sink.finish(sink.state);
        const int status = sink.take(sink.state, space->block, space->block + n);
        if (status != TOTAL_OK) return status;
    }
}

int read_utf16(ByteSource source, StreamSpace *space, TextSink sink, StopFlag stop) {
    for (;;) {
        if (stopped(stop)) return TOTAL_CANCELLED;
        const long n =
            source.read(source.context, reinterpret_cast<char *>(space->utf16_in), STREAM_UTF16_READ);
        if (n < 0) return TOTAL_READ_FAILED;
        const std::size_t length =
            n > 0 ? Decode_Utf16(&space->utf16, space->utf16_in, static_cast<std::size_t>(n), space->block)
                  : Finish_Utf16(&space->utf16, space->block);
        const int status = sink.take(sink.state, space->block, space->block + length);
        if (status != TOTAL_OK) return status;
        if (n == 0) return sink.finish(sink.state);
    }
}

int take_pieces(void *state, char *begin, char *end) {
    return Scan_Pieces(static_cast<PieceScan *>(state), begin, end);
}

int finish_pieces(void *state) { return Finish_Pieces(static_cast<PieceScan *>(state)); }

}  // namespace

int Read_Text_Stream(ByteSource source, StreamSpace *space, TextSink sink, StopFlag stop) {
    // A byte order mark is looked for only at the very start, so its bytes
    // are gathered before anything else is read, however a pipe parcels them.
    char *const head = space->block;
    const long n = read_head(source, head, HEAD_BYTES);
    if (n < 0) return TOTAL_READ_FAILED;
    long mark = 0;
    const Encoding encoding = encoding_of(head, n, &mark);
    if (encoding == Encoding::UTF8) {
        const int status = sink.take(sink.state, head + mark, head + n);
        return status == TOTAL_OK ? read_utf8(source, space, sink, stop) : status;
    }
    Start_Utf16(&space->utf16, encoding == Encoding::UTF16_BE);
    // At most two bytes follow the mark; they are decoded from a copy, as
    // the text decodes into the same block.
    unsigned char after_mark[HEAD_BYTES - 2] = {};
    std::memcpy(after_mark, head + mark, static_cast<std::size_t>(n - mark));
    const std::size_t length =
        Decode_Utf16(&space->utf16, after_mark, static_cast<std::size_t>(n - mark), space->block);
    const int status = sink.take(sink.state, space->block, space->block + length);
    return status == TOTAL_OK ? read_utf16(source, space, sink, stop) : status;
}

TextSink Piece_Sink(PieceScan *scan) { return TextSink{take_pieces, finish_pieces, scan}; }

int Total_Duration_Stream(ByteSource source, StreamSpace *space, std::int64_t *total, StopFlag stop) {
    Start_Pieces(&space->pieces);
    const int status = Read_Text_Stream(source, space, Piece_Sink(&space->pieces), stop);
    if (status == TOTAL_OK) *total = space->pieces.sum;
    return status;
}
