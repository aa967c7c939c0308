// The small rules applied to every line of a data file and to the total.
#pragma once

#include <cstdint>

// Copies `source` to `destination` without its leading blanks (tab, line
// feed, vertical tab, form feed, carriage return, space). Inner and trailing
// blanks stay. The two may be the same buffer.
void LTrim(const char *source, char *destination);

// 1 when the first seven characters of `text` are all digits or colons,
// otherwise 0. Nothing after the seventh character is looked at.
int Ftn_CheckHMS(const char *text);

// Splits a count of seconds into hours, minutes and seconds. Division
// truncates toward zero, so every part takes the sign of `total`; hours are
// never folded into days.
void Extract_HMS_from_Stime(std::int64_t total, std::int64_t *hours, int *minutes, int *seconds);
