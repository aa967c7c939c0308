#include <windows.h>
#include <io.h>

#include <cstdarg>
#include <cstdlib>

#include "cli/console_text.h"

namespace {

// Room for a message naming the longest path Windows takes, in UTF-8, and
// for the same text in UTF-16 and in any code page (GB 18030 takes up to
// four bytes a unit).
constexpr int TEXT_ROOM = 4 * 32768 + 1024;
char text[TEXT_ROOM];
wchar_t wide[TEXT_ROOM];
char coded[4 * TEXT_ROOM];

// Standard output gathers this much before it is written: a write is a
// round trip to the system (to Wine's server), and a listing prints a line
// at a time. The C run-time writes at once to a character device such as
// NUL.
constexpr int OUTPUT_BUFFER = 1 << 16;
constexpr int CONSOLE_BUFFER = 1 << 15;

enum class Way {
    CONSOLE,    // handed UTF-16, so that any script shows
    UTF8,       // a pipe or a file, with no console to follow: the bytes as they are
    CODE_PAGE,  // a pipe or a file of a program run from a console: its code page, CR LF
};

struct Stream {
    std::FILE *file;
    HANDLE handle;
    Way way;
    wchar_t pending[CONSOLE_BUFFER];  // for the console: what is not written yet
    int pending_count;
};

Stream streams[2];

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

bool flush_console(Stream &stream) {
    const bool written = write_console(stream.handle, stream.pending, stream.pending_count);
    stream.pending_count = 0;
    return written;
}

// The console's output code page: 0 when the program has none (started
// without one, or detached from it).
UINT console_code_page() {
    static const UINT code_page = GetConsoleOutputCP();
    return code_page;
}

void flush_standard_output() { flush_console(streams[streams[0].file == stdout ? 0 : 1]); }

// How `out` is written, asked of the system once a stream.
Stream &stream_of(std::FILE *out) {
    for (Stream &stream : streams) {
        if (stream.file == out) return stream;
    }
    Stream &stream = streams[streams[0].file == nullptr ? 0 : 1];
    stream.file = out;
    stream.handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    DWORD mode = 0;
    stream.way = GetConsoleMode(stream.handle, &mode) != 0 ? Way::CONSOLE
                 : console_code_page() == 0                ? Way::UTF8
                                                           : Way::CODE_PAGE;
    if (out == stdout) {
        if (stream.way == Way::CONSOLE) {
            std::atexit(flush_standard_output);  // a run that fails still shows what it listed
        } else {
            std::setvbuf(out, nullptr, _IOFBF, OUTPUT_BUFFER);
        }
    }
    return stream;
}

bool put_console(Stream &stream, const wchar_t *units, int count) {
    if (stream.pending_count + count > CONSOLE_BUFFER && !flush_console(stream)) return false;
    if (count > CONSOLE_BUFFER) return write_console(stream.handle, units, count);
    for (int i = 0; i < count; ++i) stream.pending[stream.pending_count + i] = units[i];
    stream.pending_count += count;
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

bool is_ascii(const char *bytes, int count) {
    for (int i = 0; i < count; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    }
    return true;
}

// `units` in `code_page`, into `into`; gives the bytes, 0 when one of the
// units has no character there (or none fits). A code page that cannot
// tell (GB 18030, which holds every character) is taken at its word.
int encoded(UINT code_page, const wchar_t *units, int count, char *into, int room) {
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, units, count, into, room, nullptr, &lossy);
    if (n == 0 && GetLastError() == ERROR_INVALID_FLAGS) {
        n = WideCharToMultiByte(code_page, 0, units, count, into, room, nullptr, nullptr);
    }
    return lossy ? 0 : n;
}

// A character that the code page cannot hold is written as <U+XXXX>, its
// number in Unicode: no best fit that would name another file, no "?" that
// would hide which, and no file name on Windows holds a "<".
void put_code_page(std::FILE *out, const char *utf8, int count) {
    const UINT code_page = console_code_page();
    if (code_page == CP_UTF8 || is_ascii(utf8, count)) {
        std::fwrite(utf8, 1, static_cast<std::size_t>(count), out);
        return;
    }
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, count, wide, TEXT_ROOM);
    const int whole = encoded(code_page, wide, units, coded, sizeof coded);
    if (whole > 0) {
        std::fwrite(coded, 1, static_cast<std::size_t>(whole), out);
        return;
    }
    for (int i = 0; i < units;) {
        const int length =
            IS_HIGH_SURROGATE(wide[i]) && i + 1 < units && IS_LOW_SURROGATE(wide[i + 1]) ? 2 : 1;
        const int n = encoded(code_page, wide + i, length, coded, sizeof coded);
        if (n > 0) {
            std::fwrite(coded, 1, static_cast<std::size_t>(n), out);
        } else {
            const unsigned code = length == 2
                                      ? 0x10000 + ((wide[i] - 0xD800U) << 10) + (wide[i + 1] - 0xDC00U)
                                      : static_cast<unsigned>(wide[i]);
            std::fprintf(out, "<U+%04X>", code);
        }
        i += length;
    }
}

// The text with CR LF for each line feed, as a program run from cmd.exe
// writes, for `type` and Notepad.
void put_lines(std::FILE *out, const char *utf8, int count) {
    for (int start = 0, i = 0; i <= count; ++i) {
        if (i < count && utf8[i] != '\n') continue;
        if (i > start) put_code_page(out, utf8 + start, i - start);
        if (i < count) std::fwrite("\r\n", 1, 2, out);
        start = i + 1;
    }
}

bool flush_stream(Stream &stream) {
    const bool console = stream.way != Way::CONSOLE || flush_console(stream);
    if (console && std::fflush(stream.file) == 0 && !std::ferror(stream.file)) return true;
    end_if_reader_quit();
    return false;
}

}  // namespace

// printf's own shape, its format checked by the compiler (gnu::format).
int Print_Text(std::FILE *out, const char *format, ...) {  // NOLINT(cert-dcl50-cpp)
    // What standard output holds goes before a message, wherever the two go.
    if (out != stdout && (streams[0].file == stdout || streams[1].file == stdout)) {
        flush_stream(stream_of(stdout));
    }
    Stream &stream = stream_of(out);
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    int n = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (n < 0 || n >= TEXT_ROOM) {
        // More than the message room: the bytes, whole.
        n = std::vfprintf(out, format, again);
        va_end(again);
        if (n < 0 || std::ferror(out)) end_if_reader_quit();
        return n;
    }
    va_end(again);
    if (stream.way != Way::CONSOLE) {
        // A whole text to the C run-time at once: its printf to a stream
        // takes a call a character.
        if (stream.way == Way::UTF8) {
            std::fwrite(text, 1, static_cast<std::size_t>(n), out);
        } else {
            put_lines(out, text, n);
        }
        if (std::ferror(out)) end_if_reader_quit();
        return std::ferror(out) ? -1 : n;
    }
    if (n == 0) return 0;
    const int units = MultiByteToWideChar(CP_UTF8, 0, text, n, wide, TEXT_ROOM);
    // Only standard output waits: a message is seen when it is said.
    const bool written =
        out == stdout ? put_console(stream, wide, units) : write_console(stream.handle, wide, units);
    return units > 0 && written ? n : -1;
}

bool Flush_Text(std::FILE *out) { return flush_stream(stream_of(out)); }
