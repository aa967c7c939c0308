#include "ui_platform/native_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "durations/data_file.h"

#ifdef _WIN32
#include "ui_platform/wide_text.h"

PathKind pathKind(const std::string &path) {
    const std::wstring wide = widened(path);
    struct _stat64 status;
    if (wide.empty() || _wstat64(wide.c_str(), &status) != 0) return PathKind::absent;
    return (status.st_mode & _S_IFMT) == _S_IFREG ? PathKind::regularFile : PathKind::other;
}

#else

PathKind pathKind(const std::string &path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return PathKind::absent;
    return S_ISREG(status.st_mode) ? PathKind::regularFile : PathKind::other;
}

#endif

// The core's own opening: it waits for nothing, takes a long Windows path
// whole, and refuses what is not a regular disk file with EISDIR or EINVAL.
std::FILE *openRegularFile(const std::string &path, PathKind &kind) {
    kind = PathKind::absent;
    const int fd = Open_Data_File(path.c_str(), true);
    if (fd < 0) {
        if (errno == EISDIR || errno == EINVAL) kind = PathKind::other;
        return nullptr;
    }
#ifdef _WIN32
    std::FILE *file = _fdopen(fd, "rb");
#else
    std::FILE *file = fdopen(fd, "rb");
#endif
    if (file == nullptr) {
        Close_Data_File(fd);
        return nullptr;
    }
    kind = PathKind::regularFile;
    return file;
}
