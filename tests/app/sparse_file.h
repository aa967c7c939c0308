// Data files far larger than the disk space they take: most of their length
// is a hole, which reads as NUL bytes.
#pragma once

#include <cstdint>
#include <string>

// Writes `head`, `gap` bytes of NUL (a hole) and `tail` to the file at
// `path` (UTF-8), replacing it; fails the running test when it cannot.
void writeSparseFile(const std::string &path, const std::string &head, std::int64_t gap,
                     const std::string &tail);
