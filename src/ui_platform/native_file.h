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

enum class PathKind { absent, regularFile, other };

// A regular file, for reading in binary: the bytes as stored, CR LF and 0x1A
// included. It is opened without waiting, so that a FIFO without a writer or
// a device is let go at once rather than read forever. Null with `kind`
// PathKind::absent and errno set when it cannot be opened, or with `kind`
// PathKind::other when it is not a regular (on Windows: disk) file.
std::FILE *openRegularFile(const std::string &path, PathKind &kind);

// Absent only when nothing is named so: a name that is there but cannot be
// followed (a loop of symbolic links, a folder that may not be searched) is
// PathKind::other, so that reading it says why.
PathKind pathKind(const std::string &path);
