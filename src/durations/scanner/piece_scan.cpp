/*
 * Judges duration lines from a stream of blocks, carrying an unfinished piece from one block to
 * the next in the scan state. A block first completes the held piece, then goes through the
 * current variant's line loop and a byte loop for what that leaves, and its unfinished tail is
 * copied aside. Start_Pieces must come first, and Finish_Pieces after the last block, or a last
 * line without a line feed is not added.
 */
#include "durations/scanner/piece_scan.h"

#include <cstring>

#include "durations/scanner/failed_line.h"
#include "durations/scanner/line_loop.h"
#include "durations/scanner/piece_rules.h"
#include "durations/scanner/variants.h"

namespace {

// Adds to the held piece from [*begin, end); once it is complete, judges it.
int continue_held(PieceScan *scan, char **begin, char *end) {
    const std::size_t room = static_cast<std::size_t>(LINE_PIECE_MAX - scan->held);
    const std::size_t have = static_cast<std::size_t>(end - *begin);
    const std::size_t look = have < room ? have : room;
    const char *newline = static_cast<const char *>(std::memchr(*begin, '\n', look));
    const std::size_t take = newline != nullptr ? static_cast<std::size_t>(newline - *begin) + 1 : look;
    std::memcpy(scan->piece + scan->held, *begin, take);
    scan->held += static_cast<int>(take);
    *begin += take;
    if (newline == nullptr && scan->held < LINE_PIECE_MAX) return TOTAL_OK;
    const int length = scan->held;
    // Zero marks the piece as complete: Scan_Pieces takes a count still above zero to mean that
    // the block ran out first.
    scan->held = 0;
    return Add_Piece(scan->piece, scan->piece + length, &scan->sum);
}

}  // namespace

void Start_Pieces(PieceScan *scan) {
    scan->sum = 0;
    scan->lines = 0;
    scan->failed_line = 0;
    scan->held = 0;
}

int Scan_Pieces(PieceScan *scan, char *begin, char *end) {
    const std::int64_t lines_before = scan->lines;
    char *line = begin;
    if (scan->held > 0) {
        const int status = continue_held(scan, &line, end);
        if (status != TOTAL_OK) return Name_Failed_Line(scan, status, lines_before, begin, nullptr);
        if (scan->held > 0) return TOTAL_OK;  // all of the block went into it
        // At least one byte was taken, so line[-1] lies in the block. A piece that was merely full
        // has no line feed, and its line goes on.
        if (line[-1] == '\n') ++scan->lines;
    }
    char *at = line;
    const Variant *const variant = Current_Variant();
    const int status = variant->lines.run(variant, &line, &at, end, &scan->sum, &scan->lines);
    if (status != TOTAL_OK) return Name_Failed_Line(scan, status, lines_before, begin, line);
    // The last lines, in fewer than 128 bytes.
    for (; at < end; ++at) {
        if (*at != '\n') continue;
        ++scan->lines;
        const int ended = Add_Line_Pieces(&line, at + 1, &scan->sum);
        if (ended != TOTAL_OK) return Name_Failed_Line(scan, ended, lines_before, begin, line);
    }
    // The block ends inside a line: its full pieces are complete; the rest
    // is kept for the next block.
    for (; end - line >= LINE_PIECE_MAX; line += LINE_PIECE_MAX) {
        const int judged = Add_Piece(line, line + LINE_PIECE_MAX, &scan->sum);
        if (judged != TOTAL_OK) return Name_Failed_Line(scan, judged, lines_before, begin, line);
    }
    // Fewer than LINE_PIECE_MAX bytes are left, so the next block finds room for at least one
    // more.
    std::memcpy(scan->piece, line, static_cast<std::size_t>(end - line));
    scan->held = static_cast<int>(end - line);
    return TOTAL_OK;
}

int Finish_Pieces(PieceScan *scan) {
    if (scan->held == 0) return TOTAL_OK;
    const int length = scan->held;
    scan->held = 0;
    const int status = Add_Piece(scan->piece, scan->piece + length, &scan->sum);
    return status == TOTAL_OK ? TOTAL_OK : Name_Failed_Line(scan, status, scan->lines, nullptr, nullptr);
}
