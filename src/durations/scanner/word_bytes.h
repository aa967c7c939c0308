// Eight bytes of text at a time in a 64-bit word, the first byte in the
// lowest bits, classed without any processor's vector instructions.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

inline constexpr std::uint64_t WORD_ONES = 0x0101010101010101ULL;
inline constexpr std::uint64_t WORD_HIGHS = WORD_ONES * 0x80;

inline std::uint64_t Load_Word(const char *at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The top bit of each byte of `word` that lies in [lo, hi] (0 < lo <= hi <
// 0x80), and no other bit; bytes from 0x80 up are never in range. No sum
// carries into the next byte. A word of four bytes does on a 32-bit target
// what one of eight does elsewhere.
template <typename Word>
constexpr Word Word_Bytes_In(Word word, unsigned lo, unsigned hi) {
    constexpr Word ONES = static_cast<Word>(~Word{0} / 0xFF);
    constexpr Word HIGHS = ONES * 0x80;
    const Word low7 = word & ~HIGHS;
    const Word at_least_lo = low7 + ONES * (0x80 - lo);
    const Word above_hi = low7 + ONES * (0x7F - hi);
    // A byte above hi is at least lo too: the top bits that differ are
    // those in range, one instruction where "and not" would take two.
    return (at_least_lo ^ above_hi) & ~word & HIGHS;
}

template <typename Word>
constexpr Word Word_Blanks(Word w) {
    return Word_Bytes_In(w, '\t', '\r') | Word_Bytes_In(w, ' ', ' ');
}
constexpr std::uint64_t Word_Digits(std::uint64_t w) { return Word_Bytes_In(w, '0', '9'); }

static_assert(Word_Digits(0x3A39303020FF2F30ULL) == 0x0080808000000080ULL);
static_assert(Word_Blanks(std::uint64_t{0x8D0E0D0C0B0A0920}) == 0x0000808080808080ULL);
static_assert(Word_Blanks(std::uint32_t{0x0B0A0920}) == 0x80808080 &&
              Word_Blanks(std::uint32_t{0x8D0E0D1F}) == 0x00008000);
