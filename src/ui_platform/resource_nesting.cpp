#include "ui_platform/resource_nesting.h"

#include <cstddef>

namespace {

// The index just past the string that opens at `at` (with " or '), as TOML
// reads strings: a basic string ends at an unescaped quote, a literal one at
// the next quote, a single-line one at the latest before its line's end, a
// multi-line one (""" or ''') at its closing triple.
std::size_t pastString(std::string_view text, std::size_t at) {
    const char quote = text[at];
    const bool escapes = quote == '"';
    const std::string_view triple = text.substr(at, 3);
    const bool multiLine = triple.size() == 3 && triple[1] == quote && triple[2] == quote;
    std::size_t next = at + (multiLine ? 3 : 1);
    while (next < text.size()) {
        const char c = text[next];
        if (escapes && c == '\\') {
            next += 2;
        } else if (!multiLine && c == '\n') {
            return next;
        } else if (c == quote && (!multiLine || text.substr(next, 3) == triple)) {
            return next + (multiLine ? 3 : 1);
        } else {
            ++next;
        }
    }
    return text.size();
}

// Line and column of `at`, both 1-based, columns counted in characters.
SourcePlace placeOf(std::string_view text, std::size_t at) {
    SourcePlace place{1, 1};
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++place.column;
        }
    }
    return place;
}

}  // namespace

// Outside strings and comments a key's parts are separated by dots, and a
// key starts after a line's end, '=', ',', '[' or '{'; the only other dot
// there is a float's one.
bool nestingWithinLimits(std::string_view text, SourcePlace &place, std::string &what) {
    int brackets = 0;
    int keyParts = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = pastString(text, at);
            continue;
        }
        if (c == '#') {
            const std::size_t end = text.find('\n', at);
            at = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        if (c == '[' || c == '{') {
            keyParts = 1;
            if (++brackets > kMaxBrackets) {
                place = placeOf(text, at);
                what = "nested deeper than " + std::to_string(kMaxBrackets) + " arrays and tables";
                return false;
            }
        } else if (c == ']' || c == '}') {
            if (brackets > 0) --brackets;
        } else if (c == '\n' || c == '=' || c == ',') {
            keyParts = 1;
        } else if (c == '.' && ++keyParts > kMaxKeyParts) {
            place = placeOf(text, at);
            what = "a key of more than " + std::to_string(kMaxKeyParts) + " parts";
            return false;
        }
        ++at;
    }
    return true;
}
