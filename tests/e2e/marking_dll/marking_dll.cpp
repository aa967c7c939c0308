// A DLL that says where it was loaded: on being loaded into a process, it
// adds a line to the file that DURASUM_DLL_MARK names, in UTF-16, with the
// path it was loaded from and the process's program. Planted under the name
// of a DLL that a program loads, it shows whether the program took it from
// where it was planted. It imports kernel32 alone, which every process has
// from the system before any code of its own runs, and no run-time, so that
// it loads whatever name it is given.
#include <windows.h>

namespace {

void write(HANDLE file, const wchar_t *text, DWORD length) {
    DWORD written = 0;
    WriteFile(file, text, length * sizeof text[0], &written, nullptr);
}

void markLoad(HINSTANCE self) {
    wchar_t mark[600];
    const DWORD named = GetEnvironmentVariableW(L"DURASUM_DLL_MARK", mark, sizeof mark / sizeof mark[0]);
    if (named == 0 || named >= sizeof mark / sizeof mark[0]) return;
    const HANDLE file = CreateFileW(mark, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    wchar_t path[600];
    write(file, path, GetModuleFileNameW(self, path, sizeof path / sizeof path[0]));
    write(file, L" in ", 4);
    write(file, path, GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]));
    write(file, L"\r\n", 2);
    CloseHandle(file);
}

}  // namespace

extern "C" BOOL WINAPI MarkingEntry(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) markLoad(self);
    return TRUE;
}

// What rundll32 calls, so that a test can load it on purpose.
extern "C" __declspec(dllexport) void CALLBACK Mark(HWND, HINSTANCE, LPSTR, int) {}
