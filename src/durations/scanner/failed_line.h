// Naming the line that a reading which did not fit stopped at.
#pragma once

#include <cstdint>

#include "durations/scanner/piece_scan.h"

// Ends a reading that did not fit with TOTAL_TOO_LARGE: when a piece's hours
// did not (`status` PIECE_HOURS_TOO_LARGE), sets scan->failed_line to that
// piece's line, the one around `at` in the block from `begin` (nullptr: the
// line of the held piece), after `lines_before` line feeds; else to 0.
int Name_Failed_Line(PieceScan *scan, int status, std::int64_t lines_before, const char *begin,
                     const char *at);
