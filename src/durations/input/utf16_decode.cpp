/*
 * Turns UTF-16 into UTF-8 over blocks that may be cut anywhere, even inside a unit or a surrogate
 * pair. Start_Utf16 comes first, then Decode_Utf16 for each block, which carries a cut piece over
 * in the decoder, and Finish_Utf16 last. ASCII runs go through the current variant's routine,
 * other units through put_unit.
 */
#include "durations/input/utf16_decode.h"

#include "durations/scanner/variants.h"

namespace {

constexpr bool is_high(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Writes one to four bytes: U+20AC gives E2 82 AC. Surrogates must not come here alone; put_unit
// replaces them first.
char *put_code_point(unsigned c, char *out) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

constexpr unsigned REPLACEMENT = 0xFFFD;

// Zero can mean that nothing is waiting, since a high surrogate is at least 0xD800.
char *put_unit(Utf16Decoder *decoder, unsigned unit, char *out) {
    if (decoder->high != 0) {
        const unsigned high = decoder->high;
        decoder->high = 0;
        // D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        if (is_low(unit)) return put_code_point(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
        // The waiting surrogate was unpaired, but `unit` still has to be handled below, so one
        // call can write six bytes.
        out = put_code_point(REPLACEMENT, out);
    }
    if (is_high(unit)) {
        decoder->high = unit;
        return out;
    }
    return put_code_point(is_low(unit) ? REPLACEMENT : unit, out);
}

unsigned unit_of(const Utf16Decoder *decoder, unsigned char first, unsigned char second) {
    return decoder->big_endian ? (first << 8 | second) : (second << 8 | first);
}

}  // namespace

void Start_Utf16(Utf16Decoder *decoder, bool big_endian) {
    decoder->big_endian = big_endian;
    decoder->has_odd = false;
    decoder->odd = 0;
    decoder->high = 0;
}

std::size_t Decode_Utf16(Utf16Decoder *decoder, const unsigned char *in, std::size_t n, char *out) {
    const TakeAsciiUnits take_ascii = Current_Variant()->utf16_ascii.run;
    char *o = out;
    std::size_t i = 0;
    if (decoder->has_odd && n > 0) {
        decoder->has_odd = false;
        o = put_unit(decoder, unit_of(decoder, decoder->odd, in[0]), o);
        i = 1;
    }
    // Written as `i + 1 < n` because `n - 1` would wrap for an empty block.
    while (i + 1 < n) {
        const unsigned unit = unit_of(decoder, in[i], in[i + 1]);
        // Text is mostly ASCII: a unit of it with no surrogate waiting starts
        // a run, taken many units at a time.
        if (unit < 0x80 && decoder->high == 0) {
            // `took` counts input bytes, two for each byte written; at zero the unit falls through
            // to put_unit, so the loop still advances.
            const std::size_t took = take_ascii(in + i, n - i, decoder->big_endian, o);
            if (took > 0) {
                i += took;
                o += took / 2;
                continue;
            }
        }
        o = put_unit(decoder, unit, o);
        i += 2;
    }
    if (i < n) {
        decoder->has_odd = true;
        decoder->odd = in[i];
    }
    return static_cast<std::size_t>(o - out);
}

std::size_t Finish_Utf16(Utf16Decoder *decoder, char *out) {
    char *o = out;
    // The surrogate arrived before the odd byte, so its replacement goes first.
    if (decoder->high != 0) o = put_code_point(REPLACEMENT, o);
    if (decoder->has_odd) o = put_code_point(REPLACEMENT, o);
    decoder->high = 0;
    decoder->has_odd = false;
    return static_cast<std::size_t>(o - out);
}
