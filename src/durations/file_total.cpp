#include "durations/file_total.h"

#include "durations/data_file.h"

namespace {

StreamSpace space;

long read_fd(void *context, char *into, std::size_t room) {
    return Read_Data(*static_cast<const int *>(context), into, room);
}

int read_opened(int fd, TextSink sink, BlockPause pause) {
    if (fd < 0) return TOTAL_OPEN_FAILED;
    const int status = Read_Duration_Fd(fd, sink, pause);
    Close_Data_File(fd);
    return status;
}

int total_opened(int fd, std::int64_t *total, BlockPause pause) {
    Start_Pieces(&space.pieces);
    const int status = read_opened(fd, Piece_Sink(&space.pieces), pause);
    if (status == TOTAL_OK) *total = space.pieces.sum;
    return status;
}

}  // namespace

int Read_Duration_Fd(int fd, TextSink sink, BlockPause pause) {
    return Read_Text_Stream(ByteSource{read_fd, &fd}, &space, sink, pause);
}

int Read_Duration_File(const char *path, TextSink sink, BlockPause pause) {
    return read_opened(Open_Data_File(path, false), sink, pause);
}

int Total_Duration_Fd(int fd, std::int64_t *total) {
    return Total_Duration_Stream(ByteSource{read_fd, &fd}, &space, total);
}

int Total_Duration_File(const char *path, std::int64_t *total, BlockPause pause) {
    return total_opened(Open_Data_File(path, false), total, pause);
}

int Total_Duration_File(const char *path, std::int64_t *total) {
    return Total_Duration_File(path, total, NO_PAUSE);
}

int Total_Regular_File(const char *path, std::int64_t *total, BlockPause pause) {
    return total_opened(Open_Data_File(path, true), total, pause);
}

int Total_Regular_File(const char *path, std::int64_t *total) {
    return Total_Regular_File(path, total, NO_PAUSE);
}
std::int64_t Too_Large_Line() { return space.pieces.failed_line; }
