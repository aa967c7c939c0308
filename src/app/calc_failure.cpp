#include <cerrno>
#include <cstdint>

#include "app/app_state.h"
#include "durations/file_total.h"

// What the user can act on: the file is not there, is a folder, may not be
// read, or holds more than a total can carry.
const char *Calc_Failure_Text(const char *path, int status, int error, std::int64_t tooLargeLine) {
    if (status == TOTAL_TOO_LARGE) {
        return tooLargeLine != 0 ? "Cannot total: hours do not fit" : "Cannot total: the sum does not fit";
    }
    if (status == TOTAL_READ_FAILED) return "Cannot read: a read failed";
    if (path[0] == '\0') return "Cannot read: no file chosen";
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case EILSEQ:  // a name no file on Windows can have
            return "Cannot read: no such file";
        case EISDIR:
            return "Cannot read: it is a folder";
        case EACCES:
        case EPERM:
            return "Cannot read: permission denied";
        case EINVAL:
            return "Cannot read: not a regular file";
        case ENAMETOOLONG:
            return "Cannot read: the name is too long";
        default:
            return "Cannot read: it cannot be opened";
    }
}
