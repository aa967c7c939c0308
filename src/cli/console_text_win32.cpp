#include <windows.h>
#include <io.h>

#include <cstdarg>

#include "cli/console_text.h"

namespace {

// Room for a message naming the longest path Windows takes, in UTF-8.
constexpr int TEXT_ROOM = 4 * 32768 + 1024;
char text[TEXT_ROOM];
wchar_t wide[TEXT_ROOM];

bool write_console(HANDLE console, const wchar_t *units, int count) {
    while (count > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(console, units, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
            return false;
        }
        units += written;
        count -= static_cast<int>(written);
    }
    return true;
}

}  // namespace

int Print_Text(std::FILE *out, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    int n = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    DWORD mode = 0;
    if (n < 0 || n >= TEXT_ROOM || !GetConsoleMode(handle, &mode)) {
        // Not a console, or more than the message room: the bytes, whole.
        n = std::vfprintf(out, format, again);
        va_end(again);
        return n;
    }
    va_end(again);
    std::fflush(out);  // what went before stays before
    if (n == 0) return 0;
    const int units = MultiByteToWideChar(CP_UTF8, 0, text, n, wide, TEXT_ROOM);
    return units > 0 && write_console(handle, wide, units) ? n : -1;
}
