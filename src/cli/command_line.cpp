#include "cli/command_line.h"

#include <cstring>

CommandLine Read_Command_Line(int argc, char **argv) {
    CommandLine line{Request::TOTAL, nullptr, 0, argv + 1};
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        char *arg = argv[i];
        const bool option = !options_ended && arg[0] == '-' && arg[1] != '\0';
        if (!option) {
            line.inputs[line.input_count++] = arg;
        } else if (std::strcmp(arg, "--") == 0) {
            options_ended = true;
        } else if (line.request == Request::TOTAL) {
            line.request = std::strcmp(arg, "--help") == 0      ? Request::HELP
                           : std::strcmp(arg, "--version") == 0 ? Request::VERSION
                                                                : Request::BAD_OPTION;
            line.bad_option = arg;
        }
    }
    return line;
}
