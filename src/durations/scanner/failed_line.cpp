#include "durations/scanner/failed_line.h"

#include "durations/scanner/piece_rules.h"

// Counted only here, once: the scan counts line feeds a run of 64 bytes at a
// time and does not know where within a run it stopped.
int Name_Failed_Line(PieceScan *scan, int status, std::int64_t lines_before, const char *begin,
                     const char *at) {
    scan->failed_line = 0;
    if (status == PIECE_HOURS_TOO_LARGE) {
        std::int64_t line = lines_before + 1;
        if (at != nullptr) {
            for (const char *p = begin; p < at; ++p) line += *p == '\n';
        }
        scan->failed_line = line;
    }
    return TOTAL_TOO_LARGE;
}
