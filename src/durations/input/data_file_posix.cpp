#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "durations/input/data_file.h"

namespace {

// A file that is not regular could block every read (a FIFO, a terminal) or
// never end (/dev/zero), so it was opened without waiting and is let go.
bool keep_only_regular(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

int Open_Data_File(const char *path, bool regular_only) {
    const int flags = O_RDONLY | O_CLOEXEC | (regular_only ? O_NONBLOCK | O_NOCTTY : 0);
    const int fd = ::open(path, flags);
    if (fd < 0) return -1;
    if (regular_only && !keep_only_regular(fd)) {
        Close_Data_File(fd);
        return -1;
    }
    // Only a hint: the file is read once from start to end.
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

long Read_Data(int fd, char *into, std::size_t room) {
    for (;;) {
        const ssize_t n = ::read(fd, into, room);
        if (n >= 0 || errno != EINTR) return n;
    }
}

void Close_Data_File(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}
