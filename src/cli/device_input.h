// Windows' character devices, which durasum-cli does not read: a read from
// a serial port or the console waits for input that may never come. NUL is
// read, as empty. Windows only.
#pragma once

// Whether `name` is a DOS device name (COM1, AUX, CON, com1.txt) of a
// device other than NUL, whether or not the device is there.
bool Names_Device(const char *name);

// Whether the open `fd` is a character device other than NUL.
bool Is_Device(int fd);

// Whether `fd` is the console, which standard input may be: what is typed
// there is read, as on Linux from a terminal.
bool Is_Console(int fd);
