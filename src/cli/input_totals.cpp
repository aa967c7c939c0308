#include "cli/input_totals.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/usage_text.h"
#include "durations/file_total.h"

namespace {

constexpr char STANDARD_INPUT[] = "-";

int total_input(const char *name, std::int64_t *total) {
    if (std::strcmp(name, STANDARD_INPUT) == 0) return Total_Duration_Fd(STDIN_FILENO, total);
    return Total_Duration_File(name, total);
}

void report(const char *name, const char *reason) {
    const char *shown = std::strcmp(name, STANDARD_INPUT) == 0 ? "standard input" : name;
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAM_NAME, shown, reason);
}

}  // namespace

bool Total_Inputs(int count, const char *const *names, std::int64_t *total) {
    static const char *const kStandardInputOnly[] = {STANDARD_INPUT};
    if (count == 0) {
        count = 1;
        names = kStandardInputOnly;
    }
    std::int64_t sum = 0;
    bool fits = true;
    bool reported = false;
    for (int i = 0; i < count; ++i) {
        std::int64_t one = 0;
        const int status = total_input(names[i], &one);
        if (status == TOTAL_OPEN_FAILED || status == TOTAL_READ_FAILED) {
            report(names[i], std::strerror(errno));
            reported = true;
        } else if (fits && (status == TOTAL_TOO_LARGE || __builtin_add_overflow(sum, one, &sum))) {
            // Once the sum does not fit, later inputs are still read for their
            // errors, but the sum is not named again.
            report(names[i], "total does not fit");
            fits = false;
            reported = true;
        }
    }
    if (!reported) *total = sum;
    return !reported;
}
