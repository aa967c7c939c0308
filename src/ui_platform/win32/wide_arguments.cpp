#include "ui_platform/win32/wide_arguments.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "durations/input/wide_text.h"

namespace {

// The entries point here for the rest of the run.
std::vector<std::string> utf8Arguments;

}  // namespace

// The run-time's parse and CommandLineToArgvW follow the same rules. An argv
// that counts otherwise is not the command line's own (a caller has taken
// some out already) and is left as it is.
void takeWideArguments(char **argv) {
    if (argv == nullptr) return;
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return;
    int given = 0;
    while (argv[given] != nullptr) ++given;
    if (given == count) {
        utf8Arguments.assign(static_cast<std::size_t>(count), std::string());
        for (int i = 0; i < count; ++i) {
            std::string &utf8 = utf8Arguments[static_cast<std::size_t>(i)];
            if (!Utf8_Of(wide[i], utf8)) utf8.clear();
            argv[i] = utf8.data();
        }
    }
    LocalFree(wide);
}
