#include "cli/input_totals.h"

#include <cinttypes>
#include <cstdio>

#include "cli/console_text.h"
#include "cli/input_name.h"
#include "cli/input_open.h"
#include "cli/message_text.h"
#include "cli/usage_text.h"
#include "durations/file_total.h"

namespace {

int total_fd(int fd, void *total) { return Total_Duration_Fd(fd, static_cast<std::int64_t *>(total)); }

}  // namespace

bool Total_Inputs(int count, const char *const *names, std::int64_t *total) {
    std::int64_t sum = 0;
    bool fits = true;
    bool reported = false;
    for (int i = 0; i < count; ++i) {
        std::int64_t one = 0;
        const int status = Read_Input(names[i], total_fd, &one);
        if (status == TOTAL_OPEN_FAILED || status == TOTAL_READ_FAILED) {
            reported = true;
        } else if (status == TOTAL_TOO_LARGE && Too_Large_Line() != 0) {
            Print_Text(stderr, "%s: %s:%" PRId64 ": %s\n", PROGRAM_NAME, Shown_Name(names[i]),
                       Too_Large_Line(), Message_Text(Message::HOURS_DO_NOT_FIT));
            reported = true;
        } else if (fits && (status == TOTAL_TOO_LARGE || __builtin_add_overflow(sum, one, &sum))) {
            // Once the sum does not fit, later inputs are still read for their
            // errors, but the sum is not named again.
            Report_Input(names[i], Message_Text(Message::TOTAL_DOES_NOT_FIT));
            fits = false;
            reported = true;
        }
    }
    if (!reported) *total = sum;
    return !reported;
}
