#include "durations/stream_total.h"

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

// Which encoding a byte order mark at the start names, and how long it is.
Encoding encoding_of(const char *text, long n, long *mark) {
    const auto *head = reinterpret_cast<const unsigned char *>(text);
    *mark = 0;
    if (n == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        *mark = 3;
        return Encoding::UTF8;
    }
    if (n >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        *mark = 2;
        return Encoding::UTF16_LE;
    }
    if (n >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
        *mark = 2;
        return Encoding::UTF16_BE;
    }
    return Encoding::UTF8;
}

int scan_utf8(ByteSource source, StreamSpace *space) {
    for (;;) {
        const long n = source.read(source.context, space->block, STREAM_BLOCK_SIZE);
        if (n < 0) return TOTAL_READ_FAILED;
        if (n == 0) return Finish_Pieces(&space->pieces);
        if (Scan_Pieces(&space->pieces, space->block, space->block + n) != TOTAL_OK) return TOTAL_TOO_LARGE;
    }
}

int scan_utf16(ByteSource source, StreamSpace *space) {
    for (;;) {
        const long n =
            source.read(source.context, reinterpret_cast<char *>(space->utf16_in), STREAM_UTF16_READ);
        if (n < 0) return TOTAL_READ_FAILED;
        const std::size_t length =
            n > 0 ? Decode_Utf16(&space->utf16, space->utf16_in, static_cast<std::size_t>(n), space->block)
                  : Finish_Utf16(&space->utf16, space->block);
        if (Scan_Pieces(&space->pieces, space->block, space->block + length) != TOTAL_OK)
            return TOTAL_TOO_LARGE;
        if (n == 0) return Finish_Pieces(&space->pieces);
    }
}

}  // namespace

int Total_Duration_Stream(ByteSource source, StreamSpace *space, std::int64_t *total) {
    Start_Pieces(&space->pieces);
    // A byte order mark is looked for only at the very start, so its bytes
    // are gathered before anything else is read, however a pipe parcels them.
    char *const head = space->block;
    const long n = read_head(source, head, 3);
    if (n < 0) return TOTAL_READ_FAILED;
    long mark = 0;
    const Encoding encoding = encoding_of(head, n, &mark);
    int status = TOTAL_OK;
    if (encoding == Encoding::UTF8) {
        status = Scan_Pieces(&space->pieces, head + mark, head + n);
        if (status == TOTAL_OK) status = scan_utf8(source, space);
    } else {
        Start_Utf16(&space->utf16, encoding == Encoding::UTF16_BE);
        // At most one byte follows the mark; it is decoded from a copy, as
        // the text decodes into the same block.
        unsigned char after_mark[1] = {static_cast<unsigned char>(head[n - 1])};
        const std::size_t length =
            Decode_Utf16(&space->utf16, after_mark, static_cast<std::size_t>(n - mark), space->block);
        status = Scan_Pieces(&space->pieces, space->block, space->block + length);
        if (status == TOTAL_OK) status = scan_utf16(source, space);
    }
    if (status == TOTAL_OK) *total = space->pieces.sum;
    return status;
}
