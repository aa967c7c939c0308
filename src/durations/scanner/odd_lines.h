// Reading, many at a time, the texts that "H:MM:SS" and "HH:MM:SS" do not
// fit but that still have a plain enough shape: hours of any length up to
// 23 digits, and minutes and seconds with a sign or blanks before them, one
// digit, or a missing or doubled colon; the usual shapes too, where a run
// of odd lines is given to this reader whole. Where lines of such
// shapes follow each other, reading them one at a time costs a few hundred
// instructions each. Each way of doing it (plain words, AVX2) lives in a
// file of its own and gives the same results.
#pragma once

#include <cstdint>

// Adds up what each of texts[0] to texts[count - 1] adds under the
// conversion of Scan_HMS, the text taken up to its line feed, and sets bit
// i % 64 of left[i / 64] for each text whose value it leaves to that
// conversion (clearing the others' bits): every text of three fields whose
// hours do not fit an int, and, as the way of reading may need, texts with
// more blanks before a field than it reads in a word, or 24 digits of hours
// or more. A text starts with a digit or a colon, and ends with a line feed
// in the same piece; 24 bytes from it, and 8 past its hours, may be read.
// count is at most SHORT_HOURS_MAX.
using SumOddLines = std::int64_t (*)(char *const *texts, int count, std::uint64_t *left);

std::int64_t Sum_Odd_Lines_Portable(char *const *texts, int count, std::uint64_t *left);
#if defined(__x86_64__) || defined(__i386__)
std::int64_t Sum_Odd_Lines_Avx2(char *const *texts, int count, std::uint64_t *left);
#endif
