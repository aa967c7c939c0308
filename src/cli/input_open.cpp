#include "cli/input_open.h"

#include <unistd.h>

#include "cli/failure_reason.h"
#include "cli/input_name.h"
#include "durations/file_total.h"
#include "durations/input/data_file.h"

#ifdef _WIN32
#include "cli/device_input.h"
#endif

namespace {

#ifdef _WIN32
constexpr char IS_A_DEVICE[] = "is a device";
#endif

// A descriptor, or -1 once the reason is written.
int open_input(const char *name) {
    if (Is_Standard_Input(name)) return STDIN_FILENO;
#ifdef _WIN32
    if (Names_Device(name)) {
        Report_Input(name, IS_A_DEVICE);
        return -1;
    }
#endif
    const int fd = Open_Data_File(name, false);
    if (fd < 0) {
        Report_Input(name, Input_Failure_Reason());
        return -1;
    }
#ifdef _WIN32
    if (Is_Device(fd)) {
        Close_Data_File(fd);
        Report_Input(name, IS_A_DEVICE);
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
    if (status == TOTAL_READ_FAILED) Report_Input(name, Input_Failure_Reason());
    if (!Is_Standard_Input(name)) Close_Data_File(fd);
    return status;
}
