#include "durations/file_total.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

StreamSpace space;

long read_fd(void *context, char *into, std::size_t room) {
    const int fd = *static_cast<const int *>(context);
    for (;;) {
        const ssize_t n = ::read(fd, into, room);
        if (n >= 0 || errno != EINTR) return n;
    }
}

}  // namespace

int Read_Duration_Fd(int fd, TextSink sink, BlockPause pause) {
    return Read_Text_Stream(ByteSource{read_fd, &fd}, &space, sink, pause);
}

int Read_Duration_File(const char *path, TextSink sink, BlockPause pause) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return TOTAL_OPEN_FAILED;
    // Only a hint: the file is read once from start to end.
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    const int status = Read_Duration_Fd(fd, sink, pause);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return status;
}

int Total_Duration_Fd(int fd, std::int64_t *total) {
    return Total_Duration_Stream(ByteSource{read_fd, &fd}, &space, total);
}

int Total_Duration_File(const char *path, std::int64_t *total, BlockPause pause) {
    Start_Pieces(&space.pieces);
    const int status = Read_Duration_File(path, Piece_Sink(&space.pieces), pause);
    if (status == TOTAL_OK) *total = space.pieces.sum;
    return status;
}

int Total_Duration_File(const char *path, std::int64_t *total) {
    return Total_Duration_File(path, total, NO_PAUSE);
}

std::int64_t Too_Large_Line() { return space.pieces.failed_line; }
