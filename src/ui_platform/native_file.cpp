#include "ui_platform/native_file.h"

#include <cerrno>

#include "durations/input/data_file.h"

#ifdef _WIN32
#include <windows.h>

#include <memory>

#include "durations/input/system_path.h"

// By the core's rule for paths, so that a path the core opens is found here
// too, however long.
PathKind pathKind(const std::string &path) {
    const auto room = std::make_unique<SystemPathRoom>();
    const wchar_t *name = System_Path(path.c_str(), room.get());
    if (name == nullptr) return PathKind::absent;
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::absent
                                                                              : PathKind::other;
    }
    const DWORD notRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
    return (attributes & notRegular) == 0 ? PathKind::regularFile : PathKind::other;
}

#else
#include <sys/stat.h>

PathKind pathKind(const std::string &path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? PathKind::absent : PathKind::other;
    }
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
