// Compiled for AVX2 whatever the build's own target, and only called where
// the processor has it, and with it BMI1 and POPCNT.
#if defined(__x86_64__) || defined(__i386__)
#include "durations/line_starts.h"
#include "durations/line_starts_loop.h"

[[gnu::target("avx2,bmi,popcnt")]] int Scan_Lines_Avx2(const ScannerKind *kind, char **line, char **at,
                                                       char *end, std::int64_t *sum, std::int64_t *lines) {
    return line_starts::Scan_Lines_By<Classify_Bytes_Avx2, line_starts::Features{true, true}>(
        kind, line, at, end, sum, lines);
}
#endif
