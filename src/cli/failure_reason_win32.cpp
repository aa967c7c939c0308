#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>

#include "cli/failure_reason.h"
#include "durations/input/data_file.h"

namespace {

constexpr int MESSAGE_UNITS = 1024;
wchar_t wide[MESSAGE_UNITS];
char text[3 * MESSAGE_UNITS];

// The system's message for `error` as one line of UTF-8; errno's text when
// the failure was no error of the system's or it has no words for it.
const char *reason(unsigned long error) {
    if (error == 0) return std::strerror(errno);
    DWORD n = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
        error, 0, wide, MESSAGE_UNITS, nullptr);
    while (n > 0 && std::iswspace(wide[n - 1])) --n;
    if (n == 0) return std::strerror(errno);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(n), text,
                                           static_cast<int>(sizeof text) - 1, nullptr, nullptr);
    if (length <= 0) return std::strerror(errno);
    text[length] = '\0';
    return text;
}

}  // namespace

const char *Input_Failure_Reason() { return reason(Data_File_System_Error()); }

// The C run-time keeps the system's error of its last failed call.
const char *Output_Failure_Reason() { return reason(_doserrno); }
