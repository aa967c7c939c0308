// Pipes for the tests, on both platforms.
#pragma once

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

inline int open_pipe(int ends[2]) {
#ifdef _WIN32
    // Binary, as every descriptor the core reads must be on Windows.
    return ::_pipe(ends, 64 * 1024, _O_BINARY);
#else
    return ::pipe(ends);
#endif
}
