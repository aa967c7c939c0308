/*
 * Converts in two passes each way: the first call only measures, the second fills a string of that
 * size.
 */
#include "ui_platform/wide_text.h"

#include <windows.h>

std::wstring widened(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    // With an explicit size no terminator is counted: the two bytes C3 A9 give length 1.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

bool narrowed(std::wstring_view wide, std::string &utf8) {
    utf8.clear();
    // WideCharToMultiByte fails on a zero size, which would pass for an unpaired surrogate.
    if (wide.empty()) return true;
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return false;
    utf8.resize(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, utf8.data(), length, nullptr,
                        nullptr);
    return true;
}
