#include <bit>
#include <cstdint>
#include <cstring>

#include "durations/scanner/utf16_ascii.h"

namespace {

// Four bytes from `at`, the first in the lowest bits.
std::uint32_t load_four(const unsigned char *at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    return word;
}

// The low bytes of the two units in `four`, drawn together in its low half.
template <bool BigEndian>
std::uint32_t low_bytes(std::uint32_t four) {
    const std::uint32_t low = BigEndian ? four >> 8 : four;
    return (low | low >> 8) & 0xFFFF;
}

// Eight bytes, four units, at a time, while all four are ASCII: in two
// words of four, which a 32-bit target holds in a register each, and whose
// byte order is fixed for the loop rather than shifted by a count.
template <bool BigEndian>
std::size_t take(const unsigned char *in, std::size_t n, char *out) {
    // An ASCII unit has its low byte below 0x80 and its high byte zero.
    constexpr std::uint32_t NOT_ASCII = BigEndian ? 0x80FF80FF : 0xFF80FF80;
    std::size_t i = 0;
    for (; n - i >= 8; i += 8) {
        const std::uint32_t first = load_four(in + i);
        const std::uint32_t second = load_four(in + i + 4);
        if (((first | second) & NOT_ASCII) != 0) break;
        std::uint32_t bytes = low_bytes<BigEndian>(first) | low_bytes<BigEndian>(second) << 16;
        if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap32(bytes);
        std::memcpy(out + i / 2, &bytes, sizeof bytes);
    }
    return i;
}

}  // namespace

std::size_t Take_Ascii_Units_Portable(const unsigned char *in, std::size_t n, bool big_endian, char *out) {
    return big_endian ? take<true>(in, n, out) : take<false>(in, n, out);
}
