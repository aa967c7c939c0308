/*
 * Converts in two passes, one to measure and one to write; the size counts the terminator, which
 * pop_back takes off again.
 */
#include <windows.h>

#include "cli/wide_text.h"

std::string Utf8_Of(const wchar_t *wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // A failed measurement still gets one character, so that pop_back has something to remove and
    // the result is empty.
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    return text;
}
