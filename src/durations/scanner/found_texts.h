// Texts that pass the seven-character check, gathered to be judged in a run
// by the chosen variant's readers: judging each where it is found would
// branch unpredictably on every line.
#pragma once

#include <cstdint>

#include "durations/scanner/short_hours.h"
#include "durations/scanner/variants.h"

// At most 8 are found in 64 bytes, as each is followed by seven digits or
// colons and the line feed before the next.
inline constexpr int FOUND_MAX = SHORT_HOURS_MAX;
inline constexpr int FOUND_PER_64 = 8;

struct Found {
    char *text[FOUND_MAX];
    int count;
};

// Judges, in order, the found texts of lines that ended before `open`; keeps
// the one of the line from `open`, if any. Every line feed of those lines
// lies before `end`. Gives TOTAL_OK, or the status of a text that does not
// fit, left in *failed.
int Judge_Found(Found *found, char *open, char *end, std::int64_t *sum, char **failed,
                const Variant *variant);
