// A file that the system calls regular (on Windows: a disk file) and opens,
// but whose every read fails: the process's own memory on Linux, read from
// address 0, which is never mapped.
//
// Windows fails a read of a byte range that another handle has locked, but
// Wine does not enforce such locks; under Wine the same Linux file is
// reached by the DOS name that Wine gives it, and its read fails there too.
#pragma once

#include <cerrno>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "temp_file.h"

// The C run-time's errno for Wine's ERROR_NOT_READY.
inline constexpr int kUnreadableErrno = EINVAL;

// Empty where there is no such file: on Windows itself.
inline std::string unreadableFile() {
    using DosName = WCHAR *(CDECL *)(const char *unix_name);
    const auto dosName = reinterpret_cast<DosName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));
    WCHAR *const name = dosName == nullptr ? nullptr : dosName("/proc/self/mem");
    if (name == nullptr) return {};
    const std::string path = utf8_of(std::filesystem::path(name));
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}
#else
inline constexpr int kUnreadableErrno = EIO;

inline std::string unreadableFile() { return "/proc/self/mem"; }
#endif
