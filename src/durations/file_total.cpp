/*
 * Feeds a file's or descriptor's bytes to the stream reader through a ByteSource. The path
 * functions open, read and close; the descriptor ones leave closing to the caller. Calls given no
 * StreamSpace share one static block, so they must not overlap.
 */
#include "durations/file_total.h"

#include "durations/input/data_file.h"

namespace {

// The block of the calls that are not given one of their own.
StreamSpace space;

long read_fd(void *context, char *into, std::size_t room) {
    return Read_Data(*static_cast<const int *>(context), into, room);
}

// Holds the address of `fd`, not its value, so that int must outlive the reading; callers pass a
// parameter or local that does.
ByteSource source_of(int *fd) { return ByteSource{read_fd, fd}; }

// Totals what the opened `fd` gives, then closes it.
int total_opened(int fd, std::int64_t *total, StopFlag stop, StreamSpace *into) {
    // Nothing is started here, so `into` keeps the failed line of its previous reading.
    if (fd < 0) return TOTAL_OPEN_FAILED;
    const int status = Total_Duration_Stream(source_of(&fd), into, total, stop);
    // Closing keeps errno, which still has to explain a TOTAL_READ_FAILED.
    Close_Data_File(fd);
    return status;
}

}  // namespace

int Read_Duration_Fd(int fd, TextSink sink, StopFlag stop) {
    return Read_Text_Stream(source_of(&fd), &space, sink, stop);
}

int Read_Duration_File(const char *path, TextSink sink, StopFlag stop) {
    const int fd = Open_Data_File(path, false);
    if (fd < 0) return TOTAL_OPEN_FAILED;
    const int status = Read_Duration_Fd(fd, sink, stop);
    Close_Data_File(fd);
    return status;
}

int Total_Duration_Fd(int fd, std::int64_t *total) {
    return Total_Duration_Stream(source_of(&fd), &space, total);
}

int Total_Duration_File(const char *path, std::int64_t *total, StopFlag stop) {
    return total_opened(Open_Data_File(path, false), total, stop, &space);
}

int Total_Duration_File(const char *path, std::int64_t *total) {
    return Total_Duration_File(path, total, NO_STOP);
}

int Total_Regular_File(const char *path, std::int64_t *total, StopFlag stop, StreamSpace *into) {
    return total_opened(Open_Data_File(path, true), total, stop, into);
}

int Total_Regular_File(const char *path, std::int64_t *total, StopFlag stop) {
    return Total_Regular_File(path, total, stop, &space);
}

int Total_Regular_File(const char *path, std::int64_t *total) {
    return Total_Regular_File(path, total, NO_STOP);
}

std::int64_t Too_Large_Line() { return Too_Large_Line(&space); }

// The parameter hides the static `space` of the same name.
std::int64_t Too_Large_Line(const StreamSpace *space) { return space->pieces.failed_line; }
