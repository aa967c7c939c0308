#include <windows.h>
#include <io.h>

#include <cstdarg>
#include <cstdlib>

#include "cli/console_text.h"

namespace {

// Room for a message naming the longest path Windows takes, in UTF-8.
constexpr int TEXT_ROOM = 4 * 32768 + 1024;
char text[TEXT_ROOM];
wchar_t wide[TEXT_ROOM];

// Whether `out` is a console, asked of the system once a stream: each
// question is a round trip to the system (to Wine's server), and a listing
// writes a line at a time.
bool is_console(std::FILE *out, HANDLE handle) {
    static std::FILE *known[2] = {};
    static bool answer[2] = {};
    for (int i = 0; i < 2; ++i) {
        if (known[i] == out) return answer[i];
    }
    DWORD mode = 0;
    const bool console = GetConsoleMode(handle, &mode) != 0;
    for (int i = 0; i < 2; ++i) {
        if (known[i] == nullptr) {
            known[i] = out;
            answer[i] = console;
            break;
        }
    }
    return console;
}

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

// Windows sends no signal to a writer whose reader has gone: its writes
// fail, with the system's error kept by the C run-time. Wine gives
// ERROR_PIPE_NOT_CONNECTED for a host's pipe.
void end_if_reader_quit() {
    if (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE ||
        _doserrno == ERROR_PIPE_NOT_CONNECTED) {
        std::_Exit(1);
    }
}

}  // namespace

// printf's own shape, its format checked by the compiler (gnu::format).
int Print_Text(std::FILE *out, const char *format, ...) {  // NOLINT(cert-dcl50-cpp)
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    int n = is_console(out, handle) ? std::vsnprintf(text, sizeof text, format, arguments) : -1;
    va_end(arguments);
    if (n < 0 || n >= TEXT_ROOM) {
        // Not a console, or more than the message room: the bytes, whole.
        n = std::vfprintf(out, format, again);
        va_end(again);
        if (n < 0 || std::ferror(out)) end_if_reader_quit();
        return n;
    }
    va_end(again);
    std::fflush(out);  // what went before stays before
    if (n == 0) return 0;
    const int units = MultiByteToWideChar(CP_UTF8, 0, text, n, wide, TEXT_ROOM);
    return units > 0 && write_console(handle, wide, units) ? n : -1;
}

bool Flush_Text(std::FILE *out) {
    if (std::fflush(out) == 0 && !std::ferror(out)) return true;
    end_if_reader_quit();
    return false;
}
