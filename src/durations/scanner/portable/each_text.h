// The portable readers' loop: one text at a time, in the shape that the
// readers of many texts at once give their results.
#pragma once

#include <cstdint>

// Adds up what `read` gives for each of texts[0] to texts[count - 1] that it
// reads, and sets bit i % 64 of unread[i / 64] for each one it does not
// (clearing the others' bits).
template <bool (*Read)(const char *text, std::int64_t *value)>
std::int64_t Sum_Each_Text(char *const *texts, int count, std::uint64_t *unread) {
    std::int64_t sum = 0;
    for (int w = 0; w < (count + 63) / 64; ++w) unread[w] = 0;
    for (int i = 0; i < count; ++i) {
        std::int64_t value = 0;
        const bool read = Read(texts[i], &value);
        sum += read ? value : 0;
        unread[i / 64] |= std::uint64_t{!read} << (i % 64);
    }
    return sum;
}
