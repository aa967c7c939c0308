// Which implementation of the byte classes the scanner runs: the best that
// the processor supports, chosen once at run time, so that one build serves
// old and new processors alike. The environment variable DURASUM_SCANNER
// may name another (portable, sse2 or avx2), to compare them; an empty one
// names none.
#pragma once

#include "durations/byte_classes.h"
#include "durations/odd_lines.h"
#include "durations/short_hours.h"

struct ScannerKind {
    const char *name;
    bool (*supported)();  // whether this processor can run it
    ClassifyBytes classify;
    SumShortHours sum_short_hours;
    SumOddLines sum_odd_lines;  // nullptr: the odd lines are read one at a time
};

// Every implementation in this build, best first; the last, "portable",
// runs anywhere.
extern const ScannerKind SCANNER_KINDS[];
extern const int SCANNER_KIND_COUNT;

// The implementation in use. The first call chooses it: the one that
// DURASUM_SCANNER names if this processor supports it, else the best it
// supports.
const ScannerKind *Current_Scanner();

// Runs the implementation called `name` from now on. Gives 1, or 0 (and
// changes nothing) when there is none of that name or the processor cannot
// run it.
int Choose_Scanner(const char *name);
