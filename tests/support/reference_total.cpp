#include "reference_total.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "durations/file_total.h"
#include "durations/rules/duration_line.h"

namespace {

// Each piece's line number is counted from the pieces that end a line. A
// piece may hold NULs, so its length is not known; but fgets stops only at a
// line feed, at the end of the file (after which no piece follows) or with
// the buffer full, and the byte after a full piece is its terminator.
int total_lines(std::FILE *file, std::int64_t *total, std::int64_t *failed_line) {
    LineBuffer line;
    std::int64_t sum = 0;
    std::int64_t number = 1;
    for (;;) {
        line[LINE_PIECE_MAX] = 'x';
        if (std::fgets(line, LINE_READ_LIMIT, file) == nullptr) break;
        const bool full = line[LINE_PIECE_MAX] == '\0';
        const bool ends_line = !full || line[LINE_PIECE_MAX - 1] == '\n';
        if (Add_Duration_Line(line, &sum) == LINE_TOO_LARGE) {
            // Read again (trimming is done), the line tells which did not fit.
            LineDuration duration{};
            *failed_line = Read_Duration_Line(line, &duration) == LINE_TOO_LARGE ? number : 0;
            return TOTAL_TOO_LARGE;
        }
        number += ends_line;
    }
    if (std::ferror(file)) return TOTAL_READ_FAILED;
    *total = sum;
    return TOTAL_OK;
}

void append_utf8(unsigned c, std::string *out) {
    if (c < 0x80) {
        *out += static_cast<char>(c);
        return;
    }
    // The lead byte's marker and the number of continuation bytes.
    const int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const unsigned lead = more == 1 ? 0xC0 : more == 2 ? 0xE0 : 0xF0;
    *out += static_cast<char>(lead | (c >> (6 * more)));
    for (int i = more - 1; i >= 0; --i) *out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

std::string utf8_of_utf16(const std::string &bytes, bool big_endian) {
    std::vector<unsigned> units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned a = static_cast<unsigned char>(bytes[i]);
        const unsigned b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(big_endian ? a << 8 | b : b << 8 | a);
    }
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const unsigned u = units[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        const bool surrogate = u >= 0xD800 && u <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            append_utf8(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00), &text);
            ++i;
        } else {
            append_utf8(surrogate ? 0xFFFD : u, &text);
        }
    }
    if (bytes.size() % 2 != 0) append_utf8(0xFFFD, &text);
    return text;
}

// Bytes in a file of their own, removed once read. Not fmemopen, which
// Windows lacks, nor tmpfile, whose names Windows' C run-time can give to two
// processes at once.
class FileOf {
  public:
    explicit FileOf(const std::string &bytes) {
        static unsigned count = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("durasum-reference-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        file_ = std::fopen(path_.string().c_str(), "w+b");
        if (file_ != nullptr && (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
                                 std::fseek(file_, 0, SEEK_SET) != 0)) {
            close();
        }
    }
    ~FileOf() { close(); }
    FileOf(const FileOf &) = delete;
    FileOf &operator=(const FileOf &) = delete;

    std::FILE *get() const { return file_; }

  private:
    void close() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    std::filesystem::path path_;
    std::FILE *file_ = nullptr;
};

// Reads the rest of `file` as UTF-16, decodes it whole, and reads the text
// the same way as any other.
int total_utf16(std::FILE *file, bool big_endian, std::int64_t *total, std::int64_t *failed_line) {
    std::string bytes;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, n);
    if (std::ferror(file)) return TOTAL_READ_FAILED;
    // A second mark straight after the first is part of it.
    const char mark[2] = {big_endian ? '\xFE' : '\xFF', big_endian ? '\xFF' : '\xFE'};
    if (bytes.size() >= 2 && bytes[0] == mark[0] && bytes[1] == mark[1]) bytes.erase(0, 2);
    const FileOf decoded(utf8_of_utf16(bytes, big_endian));
    if (decoded.get() == nullptr) return TOTAL_READ_FAILED;
    return total_lines(decoded.get(), total, failed_line);
}

}  // namespace

int Reference_Total_Stream(std::FILE *file, std::int64_t *total, std::int64_t *failed_line) {
    std::int64_t unused = 0;
    if (failed_line == nullptr) failed_line = &unused;
    unsigned char head[3] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file)) return TOTAL_READ_FAILED;
    if (n >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF))) {
        if (std::fseek(file, 2, SEEK_SET) != 0) return TOTAL_READ_FAILED;
        return total_utf16(file, head[0] == 0xFE, total, failed_line);
    }
    const bool utf8_mark = n == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
    if (!utf8_mark && std::fseek(file, 0, SEEK_SET) != 0) return TOTAL_READ_FAILED;
    return total_lines(file, total, failed_line);
}

int Reference_Total_Bytes(const std::string &bytes, std::int64_t *total, std::int64_t *failed_line) {
    const FileOf file(bytes);
    if (file.get() == nullptr) return TOTAL_READ_FAILED;
    return Reference_Total_Stream(file.get(), total, failed_line);
}

int Reference_Total_File(const char *path, std::int64_t *total) {
    std::int64_t failed_line = 0;
    return Reference_Total_File(path, total, &failed_line);
}

int Reference_Total_File(const char *path, std::int64_t *total, std::int64_t *failed_line) {
    // Binary mode: the bytes are the same on every platform, and no byte
    // (such as a Ctrl-Z) ends the file early.
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) return TOTAL_OPEN_FAILED;
    const int status = Reference_Total_Stream(file, total, failed_line);
    const int saved = errno;
    std::fclose(file);
    errno = saved;
    return status;
}
