// durasum-cli --list: every line of every input that counts toward the
// total, or looks as if it might, printed as it is read.
#pragma once

#include <cstdint>

// Lists each input in turn ("-" is standard input), the running total going
// on from one input to the next. An input that cannot be read is reported on
// standard error and the next one listed; a line whose hours or running total
// do not fit is reported with its line number, and the listing stops there.
// Gives true with the sum in `*total` when there was nothing to report.
bool List_Inputs(int count, const char *const *names, bool seconds, std::int64_t *total);
