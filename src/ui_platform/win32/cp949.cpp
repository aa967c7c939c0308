#include "ui_platform/win32/cp949.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage = 949;

// The character of the `length` bytes at `bytes`, or 0 when they are none
// (the program's texts hold no NUL).
wchar_t decoded(const char *bytes, int length) {
    wchar_t character = 0;
    const int got = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, length, &character, 1);
    return got == 1 ? character : 0;
}

}  // namespace

// One character at a time, so that a bad byte costs only itself: the system
// would turn a whole text with one bad byte into its default character or
// refuse it.
std::wstring decodeCp949(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const bool lead = IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(bytes[at])) != 0;
        const int length = lead && at + 1 < bytes.size() ? 2 : 1;
        const wchar_t character = decoded(bytes.data() + at, length);
        if (character == 0) {
            text.push_back(L'\xFFFD');
            ++at;
        } else {
            text.push_back(character);
            at += static_cast<std::size_t>(length);
        }
    }
    return text;
}
