// Totalling every input named on the command line.
#pragma once

#include <cstdint>

// Totals each input on its own ("-" is standard input) and adds the totals.
// Each input that cannot be read or holds a line whose hours do not fit
// (named with its line number), and a sum that stops fitting, is reported
// on standard error. Gives true with the sum in `*total` when there was
// nothing to report.
bool Total_Inputs(int count, const char *const *names, std::int64_t *total);
