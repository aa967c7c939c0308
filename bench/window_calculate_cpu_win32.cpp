/*
 * Adds the kernel and user times that Windows keeps for the process, and gives 0 when they cannot
 * be read.
 */
#include <windows.h>

#include "window_calculate_cpu.h"

namespace {

// FILETIME counts in units of 100 ns.
double seconds(const FILETIME &time) {
    const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    // 25,000,000 ticks give 2.5 seconds.
    return static_cast<double>(ticks.QuadPart) / 1e7;
}

}  // namespace

double processCpuSeconds() {
    FILETIME created;
    FILETIME ended;
    FILETIME kernel;
    FILETIME user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
    return seconds(kernel) + seconds(user);
}
