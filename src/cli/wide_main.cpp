// Windows hands durasum-cli its arguments in UTF-16: taken whole, whatever
// the system's code page, and turned into the UTF-8 the rest reads.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>

#include "cli/cli_main.h"
#include "cli/console_text.h"
#include "cli/usage_text.h"

namespace {

// The longest command line Windows passes, in UTF-16 units. Each unit takes
// at most three bytes of UTF-8, and each argument at least one unit and a
// separator, so these hold any command line.
constexpr int COMMAND_LINE_UNITS = 32768;
char arena[4 * COMMAND_LINE_UNITS];
char *arguments[COMMAND_LINE_UNITS / 2 + 2];

}  // namespace

int wmain(int argc, wchar_t **wargv) {
    // Bytes in and out as on Linux: no CR LF made of LF, no end at Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (argc < 0 || argc > COMMAND_LINE_UNITS / 2) return 2;
    int used = 0;
    for (int i = 0; i < argc; ++i) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, arena + used,
                                          static_cast<int>(sizeof arena) - used, nullptr, nullptr);
        if (n == 0) {
            Print_Text(stderr, "%s: the command line is too long\n", PROGRAM_NAME);
            return 2;
        }
        arguments[i] = arena + used;
        used += n;
    }
    arguments[argc] = nullptr;
    return Cli_Main(argc, arguments);
}
