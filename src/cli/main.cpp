// durasum-cli: totals the durations in files or standard input, with the
// same core and the same results as the window program.
#include <cstdio>

#include "cli/cli_main.h"
#include "cli/command_line.h"
#include "cli/console_text.h"
#include "cli/debug_report.h"
#include "cli/failure_reason.h"
#include "cli/input_listing.h"
#include "cli/input_totals.h"
#include "cli/message_text.h"
#include "cli/total_text.h"
#include "cli/usage_text.h"

namespace {

// A total that could not be written (a full disk, a closed pipe) is a
// failure too, not a silent success.
int finish_output() {
    if (Flush_Text(stdout)) return 0;
    Print_Text(stderr, "%s: %s: %s\n", PROGRAM_NAME, Message_Text(Message::STANDARD_OUTPUT),
               Output_Failure_Reason());
    return 1;
}

}  // namespace

int Cli_Main(int argc, char **argv) {
    const CommandLine line = Read_Command_Line(argc, argv);
    switch (line.request) {
        case Request::HELP:
            Print_Help(stdout);
            return finish_output();
        case Request::VERSION:
            Print_Version(stdout);
            return finish_output();
        case Request::BAD_OPTION:
            Print_Bad_Option(stderr, line.bad_option);
            return 2;
        case Request::TOTAL:
            break;
    }
    if (line.debug) Print_Debug_Report(stderr);
    std::int64_t total = 0;
    const bool totalled = line.list ? List_Inputs(line.input_count, line.inputs, line.seconds, &total)
                                    : Total_Inputs(line.input_count, line.inputs, &total);
    if (!totalled) return 1;
    char text[HMS_TEXT_SIZE];
    Format_Total(total, line.seconds, text);
    Print_Text(stdout, "%s\n", text);
    return finish_output();
}
