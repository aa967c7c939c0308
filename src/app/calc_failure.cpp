#include <cerrno>
#include <cstdint>
#include <cstring>

#include "app/app_state.h"
#include "durations/file_total.h"

namespace {

// Each reason in the languages the panel's resource ships.
struct Reason {
    const char *english;
    const char *korean;
};

constexpr Reason kHoursTooLarge = {"Cannot total: hours do not fit",
                                   "\xED\x95\xA9\xEA\xB3\x84\xEB\xA5\xBC \xEB\x82\xBC \xEC\x88\x98 "
                                   "\xEC\x97\x86\xEC\x9D\x8C: \xEC\x8B\x9C\xEA\xB0\x84\xEC\x9D\xB4 "
                                   "\xEB\x84\x88\xEB\xAC\xB4 \xED\x81\xBD\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kSumTooLarge = {"Cannot total: the sum does not fit",
                                 "\xED\x95\xA9\xEA\xB3\x84\xEB\xA5\xBC \xEB\x82\xBC \xEC\x88\x98 "
                                 "\xEC\x97\x86\xEC\x9D\x8C: \xED\x95\xA9\xEA\xB3\x84\xEA\xB0\x80 "
                                 "\xEB\x84\x88\xEB\xAC\xB4 \xED\x81\xBD\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kReadFailed = {"Cannot read: a read failed",
                                "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
                                "\xEC\x9D\xBD\xEA\xB8\xB0 \xEC\x98\xA4\xEB\xA5\x98"};
constexpr Reason kNoFileChosen = {"Cannot read: no file chosen",
                                  "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
                                  "\xEC\x84\xA0\xED\x83\x9D\xED\x95\x9C \xED\x8C\x8C\xEC\x9D\xBC\xEC\x9D\xB4 "
                                  "\xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kNoSuchFile = {
    "Cannot read: no such file",
    "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
    "\xED\x8C\x8C\xEC\x9D\xBC\xEC\x9D\xB4 \xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kFolder = {"Cannot read: it is a folder",
                            "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
                            "\xED\x8F\xB4\xEB\x8D\x94\xEC\x9E\x85\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kDenied = {
    "Cannot read: permission denied",
    "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
    "\xEA\xB6\x8C\xED\x95\x9C\xEC\x9D\xB4 \xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kNotRegular = {"Cannot read: not a regular file",
                                "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
                                "\xEC\x9D\xBC\xEB\xB0\x98 \xED\x8C\x8C\xEC\x9D\xBC\xEC\x9D\xB4 "
                                "\xEC\x95\x84\xEB\x8B\x99\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kNameTooLong = {"Cannot read: the name is too long",
                                 "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
                                 "\xEC\x9D\xB4\xEB\xA6\x84\xEC\x9D\xB4 \xEB\x84\x88\xEB\xAC\xB4 "
                                 "\xEA\xB9\x81\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kEarlierReadingsWait = {
    "Cannot read: earlier readings still wait",
    "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: \xEC\x95\x9E\xEC\x84\xA0 "
    "\xEC\x9D\xBD\xEA\xB8\xB0\xEA\xB0\x80 \xEC\x95\x84\xEC\xA7\x81 \xEB\x81\x9D\xEB\x82\x98\xEC\xA7\x80 "
    "\xEC\x95\x8A\xEC\x95\x98\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kNoThread = {
    "Cannot read: no thread could be started",
    "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
    "\xEC\x8A\xA4\xEB\xA0\x88\xEB\x93\x9C\xEB\xA5\xBC \xEC\x8B\x9C\xEC\x9E\x91\xED\x95\xA0 "
    "\xEC\x88\x98 \xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4"};
constexpr Reason kCannotOpen = {"Cannot read: it cannot be opened",
                                "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
                                "\xEC\x97\xB4 \xEC\x88\x98 \xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4"};

// What the user can act on: the file is not there, is a folder, may not be
// read, or holds more than a total can carry.
const Reason &reasonFor(const char *path, int status, int error, std::int64_t tooLargeLine) {
    if (status == TOTAL_TOO_LARGE) return tooLargeLine != 0 ? kHoursTooLarge : kSumTooLarge;
    if (status == TOTAL_READ_FAILED) return kReadFailed;
    if (path[0] == '\0') return kNoFileChosen;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case EILSEQ:  // a name no file on Windows can have
            return kNoSuchFile;
        case EISDIR:
            return kFolder;
        case EACCES:
        case EPERM:
            return kDenied;
        case EINVAL:
            return kNotRegular;
        case ENAMETOOLONG:
            return kNameTooLong;
        default:
            return kCannotOpen;
    }
}

const char *inLanguage(const Reason &reason, const char *language) {
    return std::strcmp(language, "ko") == 0 ? reason.korean : reason.english;
}

}  // namespace

const char *Calc_Failure_Text(const char *path, int status, int error, std::int64_t tooLargeLine,
                              const char *language) {
    return inLanguage(reasonFor(path, status, error, tooLargeLine), language);
}

const char *Calc_Refusal_Text(int refusal, const char *language) {
    return inLanguage(refusal == UI_ERR_WORKS_LEFT ? kEarlierReadingsWait : kNoThread, language);
}
