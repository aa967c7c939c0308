#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <climits>
#include <cwchar>

#include "durations/input/data_file.h"
#include "durations/input/system_path.h"

namespace {

// Files are opened and read on several threads at once (the window's
// readings each have one): the error is each thread's own.
thread_local unsigned long system_error = 0;

bool is_directory(const wchar_t *path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

int Open_Data_File(const char *path, bool regular_only) {
    system_error = 0;
    // On the stack, not shared: another thread may be opening a file too.
    SystemPathRoom path_room;
    const wchar_t *name = System_Path(path, &path_room);
    if (name == nullptr) return -1;
    // Binary, or the C run-time would turn CR LF into LF and stop at 0x1A.
    _doserrno = 0;
    const int fd = _wopen(name, _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL);
    if (fd < 0) {
        // The run-time says only "permission denied" for a directory.
        if (errno == EACCES && is_directory(name)) {
            errno = EISDIR;
        } else {
            system_error = _doserrno;
        }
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
    _doserrno = 0;
    const int n = _read(fd, into, room < INT_MAX ? static_cast<unsigned>(room) : INT_MAX);
    system_error = n < 0 ? _doserrno : 0;
    return n;
}

void Close_Data_File(int fd) {
    const int saved = errno;
    _close(fd);
    errno = saved;
}

unsigned long Data_File_System_Error() { return system_error; }
