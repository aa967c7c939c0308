/*
 * Makes a large file cheaply by writing its two ends and moving the file pointer over the gap
 * between them, which then reads as zeros.
 */
#include <windows.h>
#include <gtest/gtest.h>
#include <winioctl.h>

#include "sparse_file.h"
#include "support/temp_file.h"

void writeSparseFile(const std::string &path, const std::string &head, std::int64_t gap,
                     const std::string &tail) {
    const HANDLE file = CreateFileW(path_of(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT returns at once, so nothing below runs on an invalid handle.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    // Else NTFS writes the gap out as zeros; under Wine, the Linux file
    // system leaves a hole either way.
    DWORD unused = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
    DWORD written = 0;
    const bool wroteHead =
        WriteFile(file, head.data(), static_cast<DWORD>(head.size()), &written, nullptr) != 0;
    LARGE_INTEGER end;
    // The tail's offset from the start: a head of 8 bytes and a gap of 1000 put it at 1008.
    end.QuadPart = static_cast<LONGLONG>(head.size()) + gap;
    const bool moved = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) != 0;
    const bool wroteTail =
        WriteFile(file, tail.data(), static_cast<DWORD>(tail.size()), &written, nullptr) != 0;
    // Read before CloseHandle, which could replace it.
    const DWORD error = GetLastError();
    CloseHandle(file);
    EXPECT_TRUE(wroteHead && moved && wroteTail) << path << ": error " << error;
}
