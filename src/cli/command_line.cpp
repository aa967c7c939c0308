/*
 * Sorts the arguments in one pass into flags, a request and inputs. The result points into argv,
 * which must outlive it.
 */
#include "cli/command_line.h"

#include <cstring>

CommandLine Read_Command_Line(int argc, char **argv) {
    CommandLine line{Request::TOTAL, nullptr, false, false, false, 0, argv + 1};
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        char *arg = argv[i];
        // A lone "-" is an input, not an option.
        const bool option = !options_ended && arg[0] == '-' && arg[1] != '\0';
        if (!option) {
            // The write never passes argv[i], so no unread argument is lost: with "--list a", a
            // moves into the place of --list.
            line.inputs[line.input_count++] = arg;
        } else if (std::strcmp(arg, "--") == 0) {
            options_ended = true;
        } else if (std::strcmp(arg, "--list") == 0) {
            line.list = true;
        } else if (std::strcmp(arg, "--seconds") == 0) {
            line.seconds = true;
        } else if (std::strcmp(arg, "--debug") == 0) {
            line.debug = true;
        } else if (line.request == Request::TOTAL) {
            // Once this leaves TOTAL, later options of this kind are ignored.
            line.request = std::strcmp(arg, "--help") == 0      ? Request::HELP
                           : std::strcmp(arg, "--version") == 0 ? Request::VERSION
                                                                : Request::BAD_OPTION;
            line.bad_option = arg;
        }
    }
    if (line.input_count == 0) {
        // Static, because the result still points here after the return.
        static char standard_input[] = "-";
        static char *standard_input_only[] = {standard_input};
        line.input_count = 1;
        line.inputs = standard_input_only;
    }
    return line;
}
