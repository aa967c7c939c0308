/*
 * Reads the clock that counts CPU time for the whole process.
 */
#include <time.h>

#include "window_calculate_cpu.h"

double processCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}
