// A realistic mixed data file for the benchmarks: durations with leading
// blanks and trailing titles, notes, headings, blank lines, some CRLF line
// ends and short forms that do not count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Appends whole lines to `out` until it holds at least `size` bytes. The
// same `*state` gives the same lines.
void Append_Corpus(std::string *out, std::size_t size, std::uint64_t *state);

// The next number of the generator behind every benchmark text.
std::uint64_t Next_Random(std::uint64_t *state);

// Appends `v` (below 100) as two digits.
void Append_Two_Digits(std::string *out, unsigned v);
