// Reading the two shapes of nearly every duration line, "H:MM:SS" and
// "HH:MM:SS", from texts that the scanner has found start with seven digits
// or colons, many at a time. Each way of doing it (plain words, SSE2, AVX2)
// lives in a file of its own and gives the same results.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "durations/scanner/word_bytes.h"

// What Read_Short_Hours gives at most: 99:99:99.
inline constexpr std::uint32_t SHORT_HOURS_VALUE_MAX = 99 * 3600 + 99 * 60 + 99;

// Read_Short_Hours on a 32-bit target, which has no 64-bit registers: the
// eight bytes are read as two words of four. Where byte 1 is a colon the
// text can only be "H:MM:SS", which is then read as "0H:MM:SS": its first
// word is shifted by a byte, and its second is loaded a byte earlier, which
// gives the shifted word without putting together the halves of a shift.
[[gnu::always_inline]] inline bool Read_Short_Hours_In_Halves(const char *text, std::uint32_t *seconds) {
    constexpr std::uint32_t ONES = 0x01010101;
    constexpr std::uint32_t HIGHS = ONES * 0x80;
    constexpr std::uint32_t TENS = ONES * 0x76;  // 10 + 0x76 = 0x80
    const auto word_at = [](const char *at) {
        std::uint32_t word = 0;
        std::memcpy(&word, at, 4);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
        // Digits become 0 to 9, colons 10.
        return word ^ (ONES * '0');
    };
    const std::uint32_t first = word_at(text);
    const auto one_digit = static_cast<std::uint32_t>((first & 0xFF00) == 0x0A00);
    const std::uint32_t lo = first << (8 * one_digit);
    const std::uint32_t hi = word_at(text + 4 - one_digit);
    // Colons at bytes 2 and 5, digits elsewhere. Only bytes of 10 have the
    // top bit after adding TENS, as no byte but the last, whose carry falls
    // off, is above 10; a byte from 0x80 up has it before.
    if ((((lo | (lo + TENS)) & HIGHS) ^ 0x00800000) != 0 || (((hi | (hi + TENS)) & HIGHS) ^ 0x00008000) != 0)
        return false;
    // Each pair is ten times its first digit plus its second: hours in byte
    // 0 and minutes in 3 of the first word, seconds in byte 2 of the second.
    const std::uint32_t pairs_lo = lo * 10 + ((lo >> 8) | (hi << 24));
    const std::uint32_t pairs_hi = hi * 10 + (hi >> 8);
    *seconds = (pairs_lo & 0xFF) * 3600 + (pairs_lo >> 24) * 60 + ((pairs_hi >> 16) & 0xFF);
    return true;
}

// "H:MM:SS" and "HH:MM:SS", the shapes of nearly every duration line, read
// from the eight bytes at `text` at once. The first seven bytes are digits
// or colons, so their colons tell "H:MM:SS", which is shifted into
// "0H:MM:SS"; then one test, without a branch between the shapes, checks
// "HH:MM:SS", whose eighth byte (a digit) then lies in the same line.
// Gives false for any other text.
[[gnu::always_inline]] inline bool Read_Short_Hours(const char *text, std::int64_t *value) {
    if constexpr (sizeof(void *) < 8) {
        std::uint32_t seconds = 0;
        const bool read = Read_Short_Hours_In_Halves(text, &seconds);
        *value = seconds;
        return read;
    } else {
        constexpr std::uint64_t SEVEN = 0x00FFFFFFFFFFFFFFULL;
        constexpr std::uint64_t ONE_DIGIT_COLONS = 0x0000008000008000ULL;  // bytes 1 and 4
        constexpr std::uint64_t TWO_DIGIT_COLONS = 0x0000800000800000ULL;  // bytes 2 and 5
        constexpr std::uint64_t TENS = WORD_ONES * 0x76;                   // 10 + 0x76 = 0x80
        // Digits become 0 to 9, colons 10.
        const std::uint64_t x = Load_Word(text) ^ (WORD_ONES * '0');
        const bool one_digit = (((x & SEVEN) + (SEVEN & TENS)) & WORD_HIGHS) == ONE_DIGIT_COLONS;
        const std::uint64_t hh = x << (8 * static_cast<unsigned>(one_digit));
        // Only bytes of 10 have the top bit after adding TENS, as no byte
        // but the last, whose carry falls off, is above 10; a byte from 0x80
        // up has it before.
        if (((hh | (hh + TENS)) & WORD_HIGHS) != TWO_DIGIT_COLONS) return false;
        // Each pair is ten times its first digit plus its second: hours in
        // byte 0, minutes in 3, seconds in 6.
        const std::uint64_t pairs = hh * 10 + (hh >> 8);
        *value = static_cast<std::int64_t>((pairs & 0xFF) * 3600 + ((pairs >> 24) & 0xFF) * 60 +
                                           ((pairs >> 48) & 0xFF));
        return true;
    }
}

// The most texts Sum_Short_Hours takes at once: as many as the found texts
// of 4 KiB of the densest lines, so that the call and the setting up of
// each run cost little beside the reading.
inline constexpr int SHORT_HOURS_MAX = 512;

// Adds up the values of those of texts[0] to texts[count - 1] that
// Read_Short_Hours reads, and sets bit i % 64 of others[i / 64] for each
// one it does not (clearing the others' bits).
using SumShortHours = std::int64_t (*)(char *const *texts, int count, std::uint64_t *others);

// The bits of `count` unread texts kept in 32-bit words, as a 32-bit target
// shifts them by a variable count in one instruction, given as the 64-bit
// words of `others`: unread[0] to unread[2 * ((count + 63) / 64) - 1] are
// read, those past the texts' bits zero.
inline void Widen_Unread(const std::uint32_t *unread, int count, std::uint64_t *others) {
    for (int w = 0; w < (count + 63) / 64; ++w)
        others[w] = unread[2 * w] | std::uint64_t{unread[2 * w + 1]} << 32;
}

std::int64_t Sum_Short_Hours_Portable(char *const *texts, int count, std::uint64_t *others);
#if defined(__x86_64__) || defined(__i386__)
std::int64_t Sum_Short_Hours_Sse2(char *const *texts, int count, std::uint64_t *others);
std::int64_t Sum_Short_Hours_Avx2(char *const *texts, int count, std::uint64_t *others);
#endif
