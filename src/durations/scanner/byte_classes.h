// What runs of 64 bytes of text are, a bit for each byte: the classes the
// scanner finds lines and their texts by. Each way of computing them (plain
// words, SSE2, AVX2) lives in a file of its own and gives the same bits.
#pragma once

#include <cstdint>

struct ByteClasses {
    std::uint64_t newline;      // bit i set when at[i] is a line feed
    std::uint64_t digit_colon;  // '0' to ':'
    std::uint64_t blank;        // tab to carriage return and space, the line feed included
};

// Classes `count` runs of 64 bytes from `at` into out[0] to out[count - 1]
// (count at most BYTE_CLASSES_MAX_RUNS); gives the number of line feeds in
// them.
using ClassifyBytes = int (*)(const char *at, int count, ByteClasses *out);
inline constexpr int BYTE_CLASSES_MAX_RUNS = 64;

int Classify_Bytes_Portable(const char *at, int count, ByteClasses *out);
#if defined(__x86_64__) || defined(__i386__)
int Classify_Bytes_Sse2(const char *at, int count, ByteClasses *out);
int Classify_Bytes_Avx2(const char *at, int count, ByteClasses *out);
#endif
