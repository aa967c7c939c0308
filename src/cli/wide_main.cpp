// Windows hands durasum-cli its arguments in UTF-16: taken whole, whatever
// the system's code page, and turned into the UTF-8 the rest reads, with
// the wildcards expanded and "/?" asking for help, as Windows programs do.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_main.h"
#include "cli/console_text.h"
#include "cli/message_text.h"
#include "cli/usage_text.h"
#include "cli/windows_arguments.h"
#include "durations/input/wide_text.h"

int wmain(int argc, wchar_t **wargv) {
    // Bytes in and out as on Linux: no CR LF made of LF, no end at Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        // A name that UTF-8 cannot carry names no file the tool could open.
        if (!Utf8_Of(wargv[i], args.emplace_back())) {
            Print_Text(stderr, "%s: argument %d: %s\n", PROGRAM_NAME, i, Message_Text(Message::NOT_UTF16));
            return 2;
        }
    }
    if (!Follow_Windows_Conventions(args)) return 2;
    std::vector<char *> arguments;
    arguments.reserve(args.size() + 1);
    for (std::string &arg : args) arguments.push_back(arg.data());
    arguments.push_back(nullptr);
    return Cli_Main(static_cast<int>(args.size()), arguments.data());
}
