/* A DLL that exports nothing and, once loaded into a process, appends its
 * own path to C:\dll-marks.txt: planted under the name of a DLL a program
 * loads, it shows whether the program took it from where it was planted. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t path[MAX_PATH + 2];
    DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    path[length++] = L'\n';
    HANDLE marks = CreateFileW(L"C:\\dll-marks.txt", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               NULL, OPEN_ALWAYS, 0, NULL);
    if (marks != INVALID_HANDLE_VALUE) {
        DWORD written;
        WriteFile(marks, path, length * sizeof path[0], &written, NULL);
        CloseHandle(marks);
    }
    return TRUE;
}
