// Cutting a stream of text into pieces and adding up the duration lines
// among them, block by block: a piece may begin in one block and end in a
// later one.
#pragma once

#include <cstdint>

#include "durations/rules/piece_limit.h"

// Bytes after a block's end that Scan_Pieces may read (their values never
// matter) and, the first of them, briefly overwrite.
inline constexpr int PIECE_SCAN_SLACK = 32;

struct PieceScan {
    std::int64_t sum;
    std::int64_t lines;        // line feeds scanned
    std::int64_t failed_line;  // after TOTAL_TOO_LARGE: the line (from 1) whose hours do not fit, or 0
    int held;                  // bytes of an unfinished piece kept in `piece`
    char piece[LINE_PIECE_MAX + PIECE_SCAN_SLACK];
};

// Starts a new text: no piece held, sum zero.
void Start_Pieces(PieceScan *scan);

// Takes the next bytes of the text, [begin, end), followed in memory by
// PIECE_SCAN_SLACK bytes of the caller's. The bytes are examined in place,
// each piece briefly terminated there (everything is put back). Gives
// TOTAL_OK, or TOTAL_TOO_LARGE as soon as a piece's hours or the sum do not
// fit; `failed_line` then tells which (a piece of a long line has its line's
// number).
int Scan_Pieces(PieceScan *scan, char *begin, char *end);

// Ends the text: a last piece without a line feed counts too.
int Finish_Pieces(PieceScan *scan);
