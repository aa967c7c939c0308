// reference_total FILE: the plain fgets reading on one file, for timing the
// streaming core against it as whole processes.
#include <cstdio>

#include "durations/file_total.h"
#include "durations/rules/result_text.h"
#include "support/reference_total.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fputs("usage: reference_total FILE\n", stderr);
        return 2;
    }
    std::int64_t total = 0;
    if (Reference_Total_File(argv[1], &total) != TOTAL_OK) {
        std::perror(argv[1]);
        return 1;
    }
    char text[HMS_TEXT_SIZE];
    Format_HMS_from_Stime(total, text, sizeof text);
    std::puts(text);
    return 0;
}
