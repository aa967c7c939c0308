#include <cerrno>
#include <cstdint>

#include "app/app_state.h"
#include "durations/file_total.h"

namespace {

// What the user can act on: the file is not there, is a folder, may not be
// read, or holds more than a total can carry. Each is the name of the
// panel's text that says so.
const char *reasonFor(const char *path, int status, int error, std::int64_t tooLargeLine) {
    if (status == TOTAL_TOO_LARGE) return tooLargeLine != 0 ? "hours_too_large" : "sum_too_large";
    if (status == TOTAL_READ_FAILED) return "read_failed";
    if (path[0] == '\0') return "no_file_chosen";
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case EILSEQ:  // a name no file on Windows can have
            return "no_such_file";
        case EISDIR:
            return "folder";
        case EACCES:
        case EPERM:
            return "denied";
        case EINVAL:
            return "not_regular";
        case ENAMETOOLONG:
            return "name_too_long";
        default:
            return "cannot_open";
    }
}

}  // namespace

const char *Calc_Failure_Text(const char *path, int status, int error, std::int64_t tooLargeLine) {
    return GetPanelText(panelHandle, reasonFor(path, status, error, tooLargeLine));
}

const char *Calc_Refusal_Text(int refusal) {
    return GetPanelText(panelHandle, refusal == UI_ERR_WORKS_LEFT ? "earlier_readings_wait" : "no_thread");
}
