// The total that a listing's reports add up to, read the ways the plain
// total is read, so that the listing can be held against it.
#pragma once

#include <cstdint>

#include "durations/file_total.h"
#include "durations/rules/plain_listing.h"

// Adds up the counted pieces as they are reported and checks that each
// running total is the one before plus the piece's value.
struct ListedSum {
    std::int64_t sum = 0;
    std::int64_t last_line = 0;
    bool consistent = true;

    static void add(void *context, const ListedPiece *piece) {
        auto *self = static_cast<ListedSum *>(context);
        if (piece->line < self->last_line) self->consistent = false;
        self->last_line = piece->line;
        if (piece->kind != LISTED_COUNTED) return;
        self->sum += piece->duration.value;
        if (piece->total != self->sum) self->consistent = false;
    }
};

// Gives the listing's status and, when it is TOTAL_OK, the sum of what it
// reported; a listing whose reports disagree with themselves gives -1.
template <typename Read>
int Listed_Total(Read read, std::int64_t *total) {
    static LineListing listing;
    ListedSum reported;
    Start_Listing(&listing, 0, ListedSum::add, &reported);
    const int status = read(Listing_Sink(&listing));
    if (!reported.consistent) return -1;
    if (status == TOTAL_OK) *total = reported.sum;
    return status;
}

inline int Listed_Total_File(const char *path, std::int64_t *total) {
    return Listed_Total([path](TextSink sink) { return Read_Duration_File(path, sink); }, total);
}
