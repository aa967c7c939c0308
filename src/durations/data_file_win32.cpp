#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <climits>
#include <cwchar>

#include "durations/data_file.h"

namespace {

// The longest path the system takes, in UTF-16 units with its NUL, and the
// room kept before it for the "\\?\UNC\" that a long path needs.
constexpr int PATH_UNITS = 32768;
constexpr int PREFIX_UNITS = 8;

wchar_t wide_path[PATH_UNITS];
wchar_t full_path[PREFIX_UNITS + PATH_UNITS];

bool starts_with(const wchar_t *text, const wchar_t *head) {
    return std::wcsncmp(text, head, std::wcslen(head)) == 0;
}

// The UTF-8 path as the system's UTF-16, made absolute; past the classic
// limit of MAX_PATH it is marked "\\?\" so that the system takes it whole.
const wchar_t *system_path(const char *path) {
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide_path, PATH_UNITS) == 0) {
        // No name on this system has bytes that are not UTF-8.
        errno = GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EILSEQ;
        return nullptr;
    }
    wchar_t *const at = full_path + PREFIX_UNITS;
    const DWORD length = GetFullPathNameW(wide_path, PATH_UNITS, at, nullptr);
    if (length == 0 || length >= PATH_UNITS) {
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

bool is_directory(const wchar_t *path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

int Open_Data_File(const char *path, bool regular_only) {
    const wchar_t *name = system_path(path);
    if (name == nullptr) return -1;
    // Binary, or the C run-time would turn CR LF into LF and stop at 0x1A.
    const int fd = _wopen(name, _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL);
    if (fd < 0) {
        // The run-time says only "permission denied" for a directory.
        if (errno == EACCES && is_directory(name)) errno = EISDIR;
        return -1;
    }
    // The console, NUL, pipes and other devices are not disk files.
    if (regular_only && GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) {
        _close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

long Read_Data(int fd, char *into, std::size_t room) {
    return _read(fd, into, room < INT_MAX ? static_cast<unsigned>(room) : INT_MAX);
}

void Close_Data_File(int fd) {
    const int saved = errno;
    _close(fd);
    errno = saved;
}
