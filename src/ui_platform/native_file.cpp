#include "ui_platform/native_file.h"

#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>

namespace {

// Empty for bytes that are not UTF-8: such a name cannot be on the system.
std::wstring widened(const std::string &path) {
    const int size = static_cast<int>(path.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

std::FILE *openForReading(const std::string &path) {
    const std::wstring wide = widened(path);
    if (wide.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    return _wfopen(wide.c_str(), L"rb");
}

PathKind pathKind(const std::string &path) {
    const std::wstring wide = widened(path);
    struct _stat64 status;
    if (wide.empty() || _wstat64(wide.c_str(), &status) != 0) return PathKind::absent;
    return (status.st_mode & _S_IFMT) == _S_IFREG ? PathKind::regularFile : PathKind::other;
}

#else

std::FILE *openForReading(const std::string &path) { return std::fopen(path.c_str(), "rb"); }

PathKind pathKind(const std::string &path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return PathKind::absent;
    return S_ISREG(status.st_mode) ? PathKind::regularFile : PathKind::other;
}

#endif
