// What durasum-cli's arguments ask for.
#pragma once

enum class Request { TOTAL, HELP, VERSION, BAD_OPTION };

struct CommandLine {
    Request request;
    const char *bad_option;  // for BAD_OPTION
    bool list;               // --list: every line that counts, or looks as if it might
    bool seconds;            // --seconds: totals as a number of seconds
    bool debug;              // --debug: say how the inputs are read
    int input_count;         // the FILE operands, in order, for TOTAL; "-" alone when there are none
    char **inputs;
};

// Options may stand anywhere before "--"; the first that is not an input
// decides the request. The inputs are gathered, in order, at the front of
// argv's tail (argv itself is reordered, as getopt does).
CommandLine Read_Command_Line(int argc, char **argv);
