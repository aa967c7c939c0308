#include <windows.h>

#include <cerrno>
#include <cwchar>

#include "durations/input/system_path.h"
#include "durations/input/wide_text.h"

namespace {

bool starts_with(const wchar_t *text, const wchar_t *head) {
    return std::wcsncmp(text, head, std::wcslen(head)) == 0;
}

}  // namespace

const wchar_t *System_Path(const char *path, SystemPathRoom *room) {
    // No name on this system has bytes that are not UTF-8.
    if (Utf16_Of(path, -1, room->given, SYSTEM_PATH_UNITS) == 0) return nullptr;
    wchar_t *const at = room->full + SYSTEM_PATH_PREFIX_UNITS;
    const DWORD length = GetFullPathNameW(room->given, SYSTEM_PATH_UNITS, at, nullptr);
    if (length == 0 || length >= SYSTEM_PATH_UNITS) {
        errno = length == 0 ? ENOENT : ENAMETOOLONG;
        return nullptr;
    }
    if (length < MAX_PATH || starts_with(at, L"\\\\?\\") || starts_with(at, L"\\\\.\\")) return at;
    // Each prefix is laid just before the path's own text, which ends it.
    if (starts_with(at, L"\\\\")) {
        // \\server\share\... becomes \\?\UNC\server\share\...
        std::wmemcpy(at - 6, L"\\\\?\\UNC\\", 8);  // NOLINT(bugprone-not-null-terminated-result)
        return at - 6;
    }
    std::wmemcpy(at - 4, L"\\\\?\\", 4);  // NOLINT(bugprone-not-null-terminated-result)
    return at - 4;
}
