#include <windows.h>
#include <io.h>
#include <winioctl.h>
#include <winternl.h>

#include <cwchar>

#include "cli/device_input.h"
#include "durations/input/system_path.h"

namespace {

SystemPathRoom room;

bool starts_with(const wchar_t *text, const wchar_t *head) {
    return std::wcsncmp(text, head, std::wcslen(head)) == 0;
}

// The kind of device behind `handle`, as the system's device stack names it.
ULONG device_type(HANDLE handle) {
    using Query = NTSTATUS(NTAPI *)(HANDLE, PIO_STATUS_BLOCK, PVOID, ULONG, FS_INFORMATION_CLASS);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"ntdll"), "NtQueryVolumeInformationFile")));
    IO_STATUS_BLOCK status{};
    FILE_FS_DEVICE_INFORMATION device{};
    if (query == nullptr || query(handle, &status, &device, sizeof device, FileFsDeviceInformation) < 0) {
        return FILE_DEVICE_UNKNOWN;
    }
    return device.DeviceType;
}

}  // namespace

bool Names_Device(const char *name) {
    // Only a name that the system turns into one in the device namespace:
    // a path given there already is judged once it is open.
    if ((name[0] == '\\' || name[0] == '/') && (name[1] == '\\' || name[1] == '/')) return false;
    const wchar_t *path = System_Path(name, &room);
    return path != nullptr && starts_with(path, L"\\\\.\\") && _wcsicmp(path, L"\\\\.\\NUL") != 0;
}

bool Is_Device(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return GetFileType(handle) == FILE_TYPE_CHAR && device_type(handle) != FILE_DEVICE_NULL;
}

bool Is_Console(int fd) {
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) != 0;
}
