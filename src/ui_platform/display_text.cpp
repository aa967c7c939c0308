#include "ui_platform/display_text.h"

#include <cstddef>

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence starting with `lead` and the smallest code point
// it may encode (anything smaller is an overlong form); 0 for a byte that
// cannot start a sequence.
struct SequenceShape {
    std::size_t length;
    char32_t smallest;
};

SequenceShape shapeOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0};
    if ((lead & 0xE0) == 0xC0) return {2, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, 0x10000};
    return {0, 0};
}

char32_t leadBits(unsigned char lead, std::size_t length) {
    static constexpr unsigned char kMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    return lead & kMasks[length];
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const SequenceShape shape = shapeOf(lead);
        if (shape.length == 0 || bytes.size() - at < shape.length) return false;
        char32_t code = leadBits(lead, shape.length);
        for (std::size_t i = 1; i < shape.length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if (!isContinuation(next)) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < shape.smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += shape.length;
    }
    return true;
}
