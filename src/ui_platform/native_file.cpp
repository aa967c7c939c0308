#include "ui_platform/native_file.h"

#include <sys/stat.h>

#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef _WIN32
#include <windows.h>
#include <io.h>

#include "ui_platform/wide_text.h"

std::FILE *openRegularFile(const std::string &path, PathKind &kind) {
    kind = PathKind::absent;
    const std::wstring wide = widened(path);
    if (wide.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    std::FILE *file = _wfopen(wide.c_str(), L"rb");
    if (file == nullptr) return nullptr;
    // CON, NUL, COM1 and pipes open as files too.
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        std::fclose(file);
        kind = PathKind::other;
        return nullptr;
    }
    kind = PathKind::regularFile;
    return file;
}

PathKind pathKind(const std::string &path) {
    const std::wstring wide = widened(path);
    struct _stat64 status;
    if (wide.empty() || _wstat64(wide.c_str(), &status) != 0) return PathKind::absent;
    return (status.st_mode & _S_IFMT) == _S_IFREG ? PathKind::regularFile : PathKind::other;
}

#else

std::FILE *openRegularFile(const std::string &path, PathKind &kind) {
    kind = PathKind::absent;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status;
    const int flags = fcntl(fd, F_GETFL);
    if (fstat(fd, &status) != 0 || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        close(fd);
        kind = PathKind::other;
        return nullptr;
    }
    std::FILE *file = fdopen(fd, "rb");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        errno = error;
        return nullptr;
    }
    kind = PathKind::regularFile;
    return file;
}

PathKind pathKind(const std::string &path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return PathKind::absent;
    return S_ISREG(status.st_mode) ? PathKind::regularFile : PathKind::other;
}

#endif
