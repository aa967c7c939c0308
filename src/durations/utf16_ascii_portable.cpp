#include <bit>
#include <cstdint>
#include <cstring>

#include "durations/utf16_ascii.h"
#include "durations/word_bytes.h"

// Eight bytes, four units, at a time, while all four are ASCII.
std::size_t Take_Ascii_Units_Portable(const unsigned char *in, std::size_t n, bool big_endian, char *out) {
    // An ASCII unit has its low byte below 0x80 and its high byte zero.
    const std::uint64_t not_ascii = big_endian ? 0x80FF80FF80FF80FFULL : 0xFF80FF80FF80FF80ULL;
    const unsigned low_byte_at = big_endian ? 8 : 0;
    std::size_t i = 0;
    for (; n - i >= 8; i += 8) {
        const std::uint64_t word = Load_Word(reinterpret_cast<const char *>(in + i));
        if ((word & not_ascii) != 0) break;
        // The units' low bytes, at every other byte, drawn together.
        const std::uint64_t low = word >> low_byte_at;
        const std::uint64_t pairs = low | low >> 8;
        auto bytes = static_cast<std::uint32_t>((pairs & 0xFFFF) | ((pairs >> 16) & 0xFFFF0000));
        if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap32(bytes);
        std::memcpy(out + i / 2, &bytes, sizeof bytes);
    }
    return i;
}
