// Opening and reading a data file with the platform's own calls. The path
// is UTF-8 on every platform.
#pragma once

#include <cstddef>

// Opens the file at `path` for reading as bytes; gives a descriptor, or -1
// with errno set. With `regular_only` the open never waits (a FIFO without a
// writer, a device, the console) and anything but a regular disk file is
// refused: EISDIR for a directory, EINVAL for the rest.
int Open_Data_File(const char *path, bool regular_only);

// Reads up to `room` bytes from `fd`; gives how many (0 at the end), or -1
// with errno set.
long Read_Data(int fd, char *into, std::size_t room);

// Closes `fd`, keeping errno as it was.
void Close_Data_File(int fd);

#ifdef _WIN32
// The system's own error code behind the last failure of the calls above,
// for its own words; 0 when errno alone says why (a directory, a name that
// is not UTF-8, a file that is not a disk file).
unsigned long Data_File_System_Error();
#endif
