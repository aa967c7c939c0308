// The text a total is shown as.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes `total` seconds as hours:minutes:seconds ("%d:%02d:%02d" of the split
// total; hours unbounded) into `text` of `size` bytes. Gives the text's
// length, or -1 when it does not fit (`text` then holds no partial result).
int Format_HMS_from_Stime(std::int64_t total, char *text, std::size_t size);

// Room for any total: "-2562047788015215:-30:-08" and the terminator.
inline constexpr std::size_t HMS_TEXT_SIZE = 32;
