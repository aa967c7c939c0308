// Reads a field of the Durasum window from another process, as a screen
// reader does through MSAA, and prints in UTF-8 what it read:
//   msaa_reader.exe CONTROL_ID
//   name: ...
//   value: ...
//   description: ...
// Ends with 1, saying why on standard error, when there is no such window or
// control.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>

#include "msaa_reading.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fputs("usage: msaa_reader CONTROL_ID\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(L"DurasumPanel", L"Durasum");
    const HWND field = window == nullptr ? nullptr : GetDlgItem(window, std::atoi(argv[1]));
    if (field == nullptr) {
        std::fprintf(stderr, "no control %s in a Durasum window\n", argv[1]);
        return 1;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fputs("cannot start COM\n", stderr);
        return 1;
    }
    const ScreenReading read = msaaReading(field);
    _setmode(_fileno(stdout), _O_BINARY);  // lines end as the test's shell reads them
    std::printf("name: %s\nvalue: %s\ndescription: %s\n", read.name.c_str(), read.value.c_str(),
                read.description.c_str());
    CoUninitialize();
    return 0;
}
