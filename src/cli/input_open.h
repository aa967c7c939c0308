// Opening and reading the inputs durasum-cli is named.
#pragma once

// Opens input `name` ("-" is standard input, which stays open), hands its
// descriptor to `read` with `context`, and closes it. An input that cannot
// be opened, or whose reading `read` gives up on with TOTAL_READ_FAILED, is
// reported on standard error. A character device other than NUL on Windows
// (a serial port, the console named as a file), given by name or as
// standard input, is refused before anything is read from it, since a read
// could wait for good; the console as standard input is read. Gives
// `read`'s status, or
// TOTAL_OPEN_FAILED.
int Read_Input(const char *name, int (*read)(int fd, void *context), void *context);
