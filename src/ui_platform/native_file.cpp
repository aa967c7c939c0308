#include "ui_platform/native_file.h"

#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include "ui_platform/wide_text.h"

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
