#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>

#include "cli/failure_reason.h"
#include "cli/message_text.h"
#include "durations/input/data_file.h"

namespace {

constexpr int MESSAGE_UNITS = 1024;
wchar_t wide[MESSAGE_UNITS];
char text[3 * MESSAGE_UNITS];

// The system's error for a failure that the C run-time or the path rule
// names by errno alone, so that the user reads the system's words, in
// their language, rather than the run-time's English; 0 for errno's own.
DWORD system_error_of(int error) {
    switch (error) {
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case EILSEQ:
            return ERROR_NO_UNICODE_TRANSLATION;
        case EACCES:
            return ERROR_ACCESS_DENIED;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case EPIPE:
            return ERROR_BROKEN_PIPE;
        default:
            return 0;
    }
}

// The system's message for `error` as one line of UTF-8. A folder, for
// which the system says only "access denied", is named as one; errno's
// text stays for a failure that the system has no words for.
const char *reason(unsigned long error) {
    if (error == 0 && errno == EISDIR) return Message_Text(Message::IS_A_FOLDER);
    if (error == 0) error = system_error_of(errno);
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
