// Which files the core opens, by name and by kind: names in any script, long
// paths, and what is not a regular file.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

#include "durations/file_total.h"
#include "support/temp_file.h"
#include "support/unreadable_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What one call left behind: its return value, the total it may have written, and errno just after
// it.
struct Outcome {
    int status;
    std::int64_t total;
    int error;
};

using Opener = int (*)(const char *path, std::int64_t *total);

Outcome total_of(Opener total_function, const std::string &path) {
    // The total starts at -1, which no sum of these files gives, so a test can tell that a failed
    // call left it alone.
    Outcome o{-1, -1, 0};
    // A successful call need not reset errno, so a value from earlier work could pass for this
    // call's.
    errno = 0;
    o.status = total_function(path.c_str(), &o.total);
    o.error = errno;
    return o;
}

// Tests that loop over this table expect the same outcome from both functions; where the two
// differ, a test calls them by name.
const struct {
    const char *name;
    Opener total;
} kOpeners[] = {{"as given", Total_Duration_File}, {"regular only", Total_Regular_File}};

TEST(FileNames, NamesInAnyScriptAndLongPathsAreTotalled) {
    TempDir dir;
    // Each folder name is 200 bytes of UTF-8 and 80 UTF-16 units, so three
    // of them pass both Windows' classic 260-unit limit and 512 bytes.
    const std::string folder = std::string(40, 'd') + [] {
        std::string hangul;
        for (int i = 0; i < 40; ++i) hangul += "\xEC\x8B\x9C";  // 시
        return hangul;
    }() + std::string(40, 'e');
    std::filesystem::path deep = dir.path();
    for (int i = 0; i < 3; ++i) deep /= path_of(folder);
    std::filesystem::create_directories(deep);
    const std::string files[] = {
        dir.write("\xED\x95\x9C\xEA\xB8\x80 \xEC\x9D\xB4\xEB\xA6\x84.txt",
                  "1:00:00\r\n0:00:30\r\n"),                      // 한글 이름
        utf8_of(deep / path_of("\xEC\x8B\x9C\xEA\xB0\x84.txt")),  // 시간
    };
    // A byte-for-byte copy, so the short path and the deep one must give the same total.
    std::filesystem::copy_file(path_of(files[0]), path_of(files[1]));
    for (const auto &opener : kOpeners) {
        for (const auto &path : files) {
            const Outcome o = total_of(opener.total, path);
            EXPECT_EQ(o.status, TOTAL_OK) << opener.name << ": " << path;
            // 1:00:00 and 0:00:30 make 3600 + 30 seconds.
            EXPECT_EQ(o.total, 3630) << opener.name << ": " << path;
        }
    }
}

TEST(FileNames, APathLongerThanTheSystemTakesIsRefusedWhole) {
    // More than either system takes: Linux stops at 4096 bytes with the NUL, Windows at 32767
    // units. A path cut short to fit could name some other file, hence the check for ENAMETOOLONG.
    const std::string path(40000, 'a');
    for (const auto &opener : kOpeners) {
        const Outcome o = total_of(opener.total, path);
        EXPECT_EQ(o.status, TOTAL_OPEN_FAILED) << opener.name;
        EXPECT_EQ(o.error, ENAMETOOLONG) << opener.name;
        EXPECT_EQ(o.total, -1) << opener.name;
    }
}

TEST(FileNames, BytesThatAreNotUtf8) {
    TempDir dir;
    // The bytes FF and FE occur nowhere in valid UTF-8. They are joined on as plain bytes, without
    // passing through a std::filesystem::path.
    const std::string path = utf8_of(dir.path()) + "/\xFF\xFE.txt";
#ifdef _WIN32
    // A Windows name is UTF-16: no file has this name.
    const Outcome o = total_of(Total_Duration_File, path);
    EXPECT_EQ(o.status, TOTAL_OPEN_FAILED);
    EXPECT_EQ(o.error, EILSEQ);
#else
    // A Linux name is bytes: this is a file like any other.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "2:00:00\n", 8), 8);
    ::close(fd);
    const Outcome o = total_of(Total_Duration_File, path);
    EXPECT_EQ(o.status, TOTAL_OK);
    EXPECT_EQ(o.total, 7200);
#endif
}

TEST(FileKinds, ADirectoryIsNoDataFile) {
    TempDir dir;
    const Outcome given = total_of(Total_Duration_File, utf8_of(dir.path()));
#ifdef _WIN32
    EXPECT_EQ(given.status, TOTAL_OPEN_FAILED);  // Windows opens no directory as a file
#else
    // Linux opens a directory for reading without complaint, and only the read fails, with EISDIR.
    EXPECT_EQ(given.status, TOTAL_READ_FAILED);
#endif
    EXPECT_EQ(given.error, EISDIR);
    const Outcome regular = total_of(Total_Regular_File, utf8_of(dir.path()));
    // The regular-only form looks at the kind of file before reading, so the same directory counts
    // as a failed open, with the same errno.
    EXPECT_EQ(regular.status, TOTAL_OPEN_FAILED);
    EXPECT_EQ(regular.error, EISDIR);
    EXPECT_EQ(regular.total, -1);
}

TEST(FileKinds, AFileWhoseReadFailsGivesNoTotal) {
    const std::string path = unreadableFile();
    ASSERT_FALSE(path.empty());
    for (const auto &opener : kOpeners) {
        const Outcome o = total_of(opener.total, path);
        // The open itself succeeds here, even for the regular-only form, so the status has to tell
        // a failed read from a failed open.
        EXPECT_EQ(o.status, TOTAL_READ_FAILED) << opener.name;
        EXPECT_EQ(o.error, kUnreadableErrno) << opener.name;
        EXPECT_EQ(o.total, -1) << opener.name;
    }
}

#ifndef _WIN32

TEST(FileKinds, OnlyRegularFilesAreTotalledWithoutWaiting) {
    TempDir dir;
    const std::string fifo = utf8_of(dir.path() / "fifo");
    // Nothing ever opens this FIFO for writing, so an open that waited for a writer would hang the
    // test rather than fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO without a writer would block the open; /dev/zero never ends.
    for (const char *path : {fifo.c_str(), "/dev/zero", "/dev/null"}) {
        const Outcome o = total_of(Total_Regular_File, path);
        EXPECT_EQ(o.status, TOTAL_OPEN_FAILED) << path;
        // These names exist and can be opened, so no system call supplies the error: EINVAL stands
        // for the wrong kind of file. Even /dev/null is refused, though reading it would simply
        // give nothing.
        EXPECT_EQ(o.error, EINVAL) << path;
        EXPECT_EQ(o.total, -1) << path;
    }
}

TEST(FileKinds, AFifoIsReadAsGiven) {
    TempDir dir;
    const std::string fifo = utf8_of(dir.path() / "fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO blocks until its other end is opened as well, so the writer needs a thread of
    // its own. Its close is what ends the reading.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd < 0) return;
        (void)!::write(fd, "1:00:00\n0:00:01\n", 16);
        ::close(fd);
    });
    const Outcome o = total_of(Total_Duration_File, fifo);
    // Joined before the checks, since destroying a thread that is still joinable ends the whole
    // program.
    writer.join();
    EXPECT_EQ(o.status, TOTAL_OK);
    EXPECT_EQ(o.total, 3601);
}

#else

TEST(FileKinds, OnlyDiskFilesAreTotalled) {
    const wchar_t pipe_name[] = L"\\\\.\\pipe\\durasum-file-kinds-test";
    // The server's end is outbound, so a client may open the name for reading. Nothing is ever
    // written to it, and a reader that did not check the kind first would wait.
    const HANDLE pipe =
        CreateNamedPipeW(pipe_name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const char *path : {"NUL", "\\\\.\\pipe\\durasum-file-kinds-test"}) {
        const Outcome o = total_of(Total_Regular_File, path);
        EXPECT_EQ(o.status, TOTAL_OPEN_FAILED) << path;
        // The same error as for a FIFO or a device on Linux, so callers can treat both platforms
        // alike.
        EXPECT_EQ(o.error, EINVAL) << path;
        EXPECT_EQ(o.total, -1) << path;
    }
    // The name lasts only while a handle to the pipe is open, so this comes after the loop.
    CloseHandle(pipe);
}

TEST(FileKinds, ADeviceIsReadAsGiven) {
    const Outcome o = total_of(Total_Duration_File, "NUL");
    EXPECT_EQ(o.status, TOTAL_OK);
    // NUL ends at once, like an empty file. The total is written as 0 and does not stay at -1.
    EXPECT_EQ(o.total, 0);
}

#endif

}  // namespace
