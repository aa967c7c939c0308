// durasum-cli's messages, written so that they read right wherever they go.
#pragma once

#include <cstdio>

#if defined(_WIN32) && !defined(__clang__)
#define DURASUM_PRINTF_FORMAT gnu_printf  // mingw-w64's own printf, not msvcrt's (GCC tells them apart)
#else
#define DURASUM_PRINTF_FORMAT printf
#endif

// Writes the UTF-8 text that `format` gives to `out`: as bytes, except on
// Windows to the console, which is handed UTF-16 so that any script shows,
// and into a pipe or a file of a program run from a console, which is
// written in that console's output code page with CR LF line ends, as the
// console's other programs write there (a character that the code page
// lacks as <U+XXXX>). Standard output is buffered there whatever it goes
// to, and written before anything else is.
[[gnu::format(DURASUM_PRINTF_FORMAT, 2, 3)]] int Print_Text(std::FILE *out, const char *format, ...);

// Flushes `out`; gives whether all that was written to it has gone. A
// reader that has quit (a closed pipe: `durasum-cli --list ... | more`)
// ends the program there and then, quietly, with status 1 on Windows as
// SIGPIPE ends it on Linux.
bool Flush_Text(std::FILE *out);
