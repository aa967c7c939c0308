// Which variant of the scanner's readers runs: the byte classes that lines
// and their texts are found by, the line loop that finds them in the
// classes, the reader of the short hours that nearly every duration line
// has, the reader of the odd lines that most of the rest are, and the
// decoder of the runs of ASCII that UTF-16 text is mostly made of. A variant
// names one way of doing each, chosen together once at run time as the best
// that the processor supports, so that one build serves old and new
// processors alike. The environment variable DURASUM_SCANNER may name
// another variant (portable, sse2 or avx2), to compare them; an empty one
// names none.
#pragma once

#include "durations/scanner/byte_classes.h"
#include "durations/scanner/line_loop.h"
#include "durations/scanner/odd_lines.h"
#include "durations/scanner/short_hours.h"
#include "durations/scanner/utf16_ascii.h"

// One reader of a variant, and the name of the way it is done.
template <typename Reader>
struct VariantReader {
    const char *name;
    Reader run;
};

struct Variant {
    const char *name;
    bool (*supported)();  // whether this processor can run it
    VariantReader<ClassifyBytes> classes;
    VariantReader<ScanLines> lines;
    VariantReader<SumShortHours> short_hours;
    VariantReader<SumOddLines> odd_lines;
    VariantReader<TakeAsciiUnits> utf16_ascii;
};

// Every variant in this build, best first; the last, "portable", runs
// anywhere.
extern const Variant VARIANTS[];
extern const int VARIANT_COUNT;

// The variant in use. The first call chooses it: the one that
// DURASUM_SCANNER names if this processor supports it, else the best it
// supports.
const Variant *Current_Variant();

// Runs the variant called `name` from now on. Gives 1, or 0 (and changes
// nothing) when there is none of that name or the processor cannot run it.
int Choose_Variant(const char *name);
