// Turning UTF-16 text into UTF-8 as it arrives, a block at a time.
#pragma once

#include <cstddef>

struct Utf16Decoder {
    bool big_endian;
    bool has_odd;  // a unit's first byte came at the end of the last block
    unsigned char odd;
    unsigned high;  // a high surrogate waiting for its low one, or 0
};

// Starts decoding text in the given byte order (after its byte order mark).
void Start_Utf16(Utf16Decoder *decoder, bool big_endian);

// The most bytes Decode_Utf16 writes for `n` bytes in: three for each unit,
// three more for a waiting surrogate found unpaired.
constexpr std::size_t Utf16_Output_Room(std::size_t n) { return 3 * ((n + 1) / 2) + 3; }

// Decodes the next `n` bytes into `out`, which has Utf16_Output_Room(n)
// bytes; gives the number written. An unpaired surrogate becomes U+FFFD.
std::size_t Decode_Utf16(Utf16Decoder *decoder, const unsigned char *in, std::size_t n, char *out);

// Ends the text into `out` (room for UTF16_FINISH_ROOM bytes): a surrogate
// still waiting, and an odd last byte, each become U+FFFD.
inline constexpr std::size_t UTF16_FINISH_ROOM = 6;
std::size_t Finish_Utf16(Utf16Decoder *decoder, char *out);
