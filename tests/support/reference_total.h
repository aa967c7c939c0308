// The plain reading of a data file that the streaming scanner must match
// byte for byte: stdio's fgets a piece at a time into a LineBuffer, each
// piece judged by Add_Duration_Line. UTF-16 text is first decoded whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// As Total_Duration_File, and with the same results. After TOTAL_TOO_LARGE,
// `*failed_line` (when given) is what Too_Large_Line gives.
int Reference_Total_File(const char *path, std::int64_t *total);
int Reference_Total_File(const char *path, std::int64_t *total, std::int64_t *failed_line);

// The same for an open `file`, which must allow seeking to its start.
int Reference_Total_Stream(std::FILE *file, std::int64_t *total, std::int64_t *failed_line = nullptr);

// The same for `bytes` in memory.
int Reference_Total_Bytes(const std::string &bytes, std::int64_t *total, std::int64_t *failed_line = nullptr);
