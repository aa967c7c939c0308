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
