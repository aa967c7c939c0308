#include "cli/input_open.h"

#include <unistd.h>

#include "cli/failure_reason.h"
#include "cli/input_name.h"
#include "cli/message_text.h"
#include "durations/file_total.h"
#include "durations/input/data_file.h"

#ifdef _WIN32
#include "cli/device_input.h"
#endif

namespace {

// A descriptor, or -1 once the reason is written.
int open_input(const char *name) {
#ifdef _WIN32
    // A serial port as standard input (`durasum-cli - < COM1`) is refused as
    // the same port by name is.
    if (Is_Standard_Input(name) ? Is_Device(STDIN_FILENO) && !Is_Console(STDIN_FILENO) : Names_Device(name)) {
        Report_Input(name, Message_Text(Message::IS_A_DEVICE));
        return -1;
    }
#endif
    if (Is_Standard_Input(name)) return STDIN_FILENO;
    const int fd = Open_Data_File(name, false);
    if (fd < 0) {
        Report_Input(name, Input_Failure_Reason());
        return -1;
    }
#ifdef _WIN32
    if (Is_Device(fd)) {
        Close_Data_File(fd);
        Report_Input(name, Message_Text(Message::IS_A_DEVICE));
        return -1;
    }
#endif
    return fd;
}

}  // namespace

int Read_Input(const char *name, int (*read)(int fd, void *context), void *context) {
    const int fd = open_input(name);
    if (fd < 0) return TOTAL_OPEN_FAILED;
    const int status = read(fd, context);
    // Reported before the close, which could change the error that the reason is read from.
    if (status == TOTAL_READ_FAILED) Report_Input(name, Input_Failure_Reason());
    if (!Is_Standard_Input(name)) Close_Data_File(fd);
    return status;
}
