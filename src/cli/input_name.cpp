#include "cli/input_name.h"

#include <cstdio>
#include <cstring>

#include "cli/console_text.h"
#include "cli/message_text.h"
#include "cli/usage_text.h"

bool Is_Standard_Input(const char *name) { return std::strcmp(name, STANDARD_INPUT) == 0; }

const char *Shown_Name(const char *name) {
    return Is_Standard_Input(name) ? Message_Text(Message::STANDARD_INPUT) : name;
}

void Report_Input(const char *name, const char *reason) {
    Print_Text(stderr, "%s: %s: %s\n", PROGRAM_NAME, Shown_Name(name), reason);
}
