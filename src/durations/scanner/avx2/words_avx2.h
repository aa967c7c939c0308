// Eight bytes from each of four places in memory, one in each 64-bit lane
// of an AVX2 register, for the readers that judge four texts at a time.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstring>

inline long long Word_At(const char *at) {
    long long word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

[[gnu::target("avx2")]] inline __m256i Words_At(const char *a, const char *b, const char *c, const char *d) {
    return _mm256_set_epi64x(Word_At(d), Word_At(c), Word_At(b), Word_At(a));
}
#endif
