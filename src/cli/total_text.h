// How durasum-cli writes a total.
#pragma once

#include <cstdint>

#include "durations/rules/result_text.h"

// H:MM:SS, or with `seconds` the plain number of seconds; either fits.
void Format_Total(std::int64_t total, bool seconds, char (&text)[HMS_TEXT_SIZE]);
