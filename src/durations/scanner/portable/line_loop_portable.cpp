/*
 * Runs the shared line loop with the portable byte classifier and both feature flags off, passing
 * its arguments through.
 */
#include "durations/scanner/generic/line_loop_by.h"
#include "durations/scanner/line_loop.h"

int Scan_Lines_Portable(const Variant *variant, char **line, char **at, char *end, std::int64_t *sum,
                        std::int64_t *lines) {
    return line_loop::Scan_Lines_By<Classify_Bytes_Portable, line_loop::Features{false, false}>(
        variant, line, at, end, sum, lines);
}
