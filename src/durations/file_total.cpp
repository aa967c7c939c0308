#include "durations/file_total.h"

#include <cerrno>
#include <cstring>

#include "durations/duration_line.h"

namespace {

// Leaves `file` just after a UTF-8 byte order mark, or at its start.
bool skip_byte_order_mark(std::FILE *file) {
    unsigned char head[3] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file)) return false;
    if (n == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) return true;
    return std::fseek(file, 0, SEEK_SET) == 0;
}

int total_lines(std::FILE *file, LineBuffer &line, std::int64_t *total) {
    if (!skip_byte_order_mark(file)) return TOTAL_READ_FAILED;
    std::int64_t sum = 0;
    while (std::fgets(line, LINE_READ_LIMIT, file) != nullptr) {
        if (Add_Duration_Line(line, &sum) == LINE_TOO_LARGE) return TOTAL_TOO_LARGE;
    }
    if (std::ferror(file)) return TOTAL_READ_FAILED;
    *total = sum;
    return TOTAL_OK;
}

}  // namespace

int Total_Duration_File(const char *path, LineBuffer &line, std::int64_t *total) {
    // Binary mode: the bytes are the same on every platform, and no byte
    // (such as a Ctrl-Z) ends the file early.
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) return TOTAL_OPEN_FAILED;
    const int status = total_lines(file, line, total);
    const int saved = errno;
    std::fclose(file);
    errno = saved;
    return status;
}
