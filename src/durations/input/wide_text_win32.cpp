/*
 * Converts text between UTF-8 and UTF-16 through the Win32 calls, reporting failure as 0 or false
 * with the cause in errno; the string forms run the buffer forms twice, to size and then to fill.
 */
#include <windows.h>

#include <cerrno>

#include "durations/input/wide_text.h"

namespace {

int failed() {
    errno = GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EILSEQ;
    return 0;
}

// Sizes the string by a first call, then converts into it.
template <typename In, typename Out>
bool converted(In in, Out &out,
               int (*convert)(const typename In::value_type *, int, typename Out::value_type *, int)) {
    out.clear();
    // Win32 fails a length of 0, which would otherwise be reported as EILSEQ.
    if (in.empty()) return true;
    const int length = static_cast<int>(in.size());
    const int needed = convert(in.data(), length, nullptr, 0);
    if (needed == 0) return false;
    // The length is passed explicitly, so no terminator is counted: the two bytes C3 A9 need one
    // UTF-16 unit.
    out.resize(static_cast<std::size_t>(needed));
    if (convert(in.data(), length, out.data(), needed) == needed) return true;
    out.clear();
    return false;
}

}  // namespace

int Utf16_Of(const char *utf8, int length, wchar_t *into, int room) {
    if (length == 0) return 0;
    // A null `into` forces room to 0, which makes the call return the size needed.
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, length, into, into ? room : 0);
    return units > 0 ? units : failed();
}

int Utf8_Of(const wchar_t *wide, int length, char *into, int room) {
    if (length == 0) return 0;
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length, into, into ? room : 0,
                                          nullptr, nullptr);
    return bytes > 0 ? bytes : failed();
}

std::wstring Utf16_Of(std::string_view utf8) {
    std::wstring wide;
    // A failure also gives an empty string; only errno, not reset on success, tells it from empty
    // input.
    converted(utf8, wide, Utf16_Of);
    return wide;
}

bool Utf8_Of(std::wstring_view wide, std::string &utf8) { return converted(wide, utf8, Utf8_Of); }
