/*
 * Rebuilds a text byte by byte with its control bytes spelled out; bytes from 0x80 up pass
 * unchanged, so UTF-8 stays readable.
 */
#include "ui_platform/one_line.h"

std::string oneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, 0xC3 would be negative and wrongly taken for a control byte.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xF];
        }
    }
    return line;
}
