/*
 * Writes the head, then the tail at its offset beyond the gap; the bytes between are never
 * written, so they read as NUL and take no space where the file system keeps holes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "sparse_file.h"

void writeSparseFile(const std::string &path, const std::string &head, std::int64_t gap,
                     const std::string &tail) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0) << path;
    const auto tailAt = static_cast<off_t>(static_cast<std::int64_t>(head.size()) + gap);
    const bool wrote = ::write(file, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
                       ::pwrite(file, tail.data(), tail.size(), tailAt) == static_cast<ssize_t>(tail.size());
    ::close(file);
    EXPECT_TRUE(wrote) << path;
}
