// Following a text line by line to say which lines count toward its total
// and what each adds: the same pieces as the total, each judged by the plain
// reading of duration_line.h (the reference; see there), one piece at a
// time, in constant memory.
#pragma once

#include <cstdint>

#include "durations/input/stream_total.h"
#include "durations/rules/duration_line.h"
#include "durations/rules/piece_limit.h"

// What a listed piece is.
inline constexpr int LISTED_COUNTED = 20;
inline constexpr int LISTED_SHORT = 21;       // starts like a duration, fewer than seven digits and colons
inline constexpr int LISTED_FEW_FIELDS = 22;  // seven digits and colons, but not three fields

struct ListedPiece {
    std::int64_t line;      // from 1; every piece of a long line carries its line's number
    int kind;               // LISTED_*
    LineDuration duration;  // for LISTED_COUNTED
    std::int64_t total;     // the running total after this piece
    const char *start;      // the digits and colons the piece's text starts with
    int start_length;
};

using ListPiece = void (*)(void *context, const ListedPiece *piece);

// Why a listing ended with TOTAL_TOO_LARGE.
inline constexpr int LISTING_HOURS_TOO_LARGE = 30;
inline constexpr int LISTING_SUM_TOO_LARGE = 31;

struct LineListing {
    ListPiece report;
    void *context;
    std::int64_t line;  // the line being read; after TOTAL_TOO_LARGE, the one that did not fit
    std::int64_t sum;
    int too_large;  // LISTING_*_TOO_LARGE after TOTAL_TOO_LARGE
    int held;       // bytes of the piece being gathered
    LineBuffer piece;
};

// Starts a listing whose running total begins at `sum`; `report` is called
// for every piece that counts and every one that starts like a duration
// without counting.
void Start_Listing(LineListing *listing, std::int64_t sum, ListPiece report, void *context);

// The sink that lists the text into `listing`. It gives TOTAL_TOO_LARGE once
// a piece's hours or the running total do not fit.
TextSink Listing_Sink(LineListing *listing);
