// durasum-cli's messages, written so that they read right wherever they go.
#pragma once

#include <cstdio>

#if defined(_WIN32) && !defined(__clang__)
#define DURASUM_PRINTF_FORMAT gnu_printf  // mingw-w64's own printf, not msvcrt's (GCC tells them apart)
#else
#define DURASUM_PRINTF_FORMAT printf
#endif

// Writes the UTF-8 text that `format` gives to `out`: as bytes, except to a
// Windows console, which is handed UTF-16 so that any script shows.
[[gnu::format(DURASUM_PRINTF_FORMAT, 2, 3)]] int Print_Text(std::FILE *out, const char *format, ...);

// Flushes `out`; gives whether all that was written to it has gone. A
// reader that has quit (a closed pipe: `durasum-cli --list ... | more`)
// ends the program there and then, quietly, with status 1 on Windows as
// SIGPIPE ends it on Linux.
bool Flush_Text(std::FILE *out);
