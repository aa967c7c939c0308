// Files named by the layer's path bytes: UTF-8 on Windows, where they are
// opened through the wide API so that any name works whatever the system's
// code page; the file system's own bytes elsewhere.
#pragma once

#include <cstdio>
#include <string>

#ifdef _WIN32
inline constexpr char kPathSeparators[] = "\\/";
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparators[] = "/";
inline constexpr char kPathSeparator = '/';
#endif

// For reading, in binary: the bytes as stored, CR LF and 0x1A included. Null
// with errno set when it cannot be opened.
std::FILE *openForReading(const std::string &path);

enum class PathKind { absent, regularFile, other };

PathKind pathKind(const std::string &path);
