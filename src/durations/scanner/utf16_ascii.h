// Turning the runs of ASCII that UTF-16 text is mostly made of into UTF-8,
// many units at a time. Each way of doing it (plain words, SSE2, AVX2) lives
// in a file of its own and gives the same results.
#pragma once

#include <cstddef>

// Writes the units at the start of `in` (`n` bytes, in the byte order that
// `big_endian` names) that are below 0x80 to `out`, a byte each, and gives
// how many bytes of `in` they took. It takes a fixed number of bytes at a
// time, and stops where fewer are left; it may stop short of the first unit
// that is not ASCII by fewer units than it takes at once. It writes within
// the first n / 2 bytes of `out`, past the bytes it gives too.
using TakeAsciiUnits = std::size_t (*)(const unsigned char *in, std::size_t n, bool big_endian, char *out);

std::size_t Take_Ascii_Units_Portable(const unsigned char *in, std::size_t n, bool big_endian, char *out);
#if defined(__x86_64__) || defined(__i386__)
std::size_t Take_Ascii_Units_Sse2(const unsigned char *in, std::size_t n, bool big_endian, char *out);
std::size_t Take_Ascii_Units_Avx2(const unsigned char *in, std::size_t n, bool big_endian, char *out);
#endif
