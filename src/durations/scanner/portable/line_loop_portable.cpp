#include "durations/scanner/generic/line_loop_by.h"
#include "durations/scanner/line_loop.h"

int Scan_Lines(char **line, char **at, char *end, std::int64_t *sum, std::int64_t *lines) {
    const ScannerKind *const kind = Current_Scanner();
    return kind->lines(kind, line, at, end, sum, lines);
}

int Scan_Lines_Portable(const ScannerKind *kind, char **line, char **at, char *end, std::int64_t *sum,
                        std::int64_t *lines) {
    return line_loop::Scan_Lines_By<Classify_Bytes_Portable, line_loop::Features{false, false}>(
        kind, line, at, end, sum, lines);
}

#if defined(__x86_64__) || defined(__i386__)
int Scan_Lines_Sse2(const ScannerKind *kind, char **line, char **at, char *end, std::int64_t *sum,
                    std::int64_t *lines) {
    return line_loop::Scan_Lines_By<Classify_Bytes_Sse2, line_loop::Features{false, false}>(kind, line, at,
                                                                                            end, sum, lines);
}
#endif
