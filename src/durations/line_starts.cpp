#include "durations/line_starts.h"

#include "durations/line_lanes.h"
#include "durations/line_starts_loop.h"

int Scan_Lines(char **line, char **at, char *end, std::int64_t *sum, std::int64_t *lines) {
    const ScannerKind *const kind = Current_Scanner();
    return kind->lines(kind, line, at, end, sum, lines);
}

int Scan_Lines_Portable(const ScannerKind *kind, char **line, char **at, char *end, std::int64_t *sum,
                        std::int64_t *lines) {
    return line_starts::Scan_Lines_By<Classify_Bytes_Portable, line_starts::Features{false, false}>(
        kind, line, at, end, sum, lines);
}

#if defined(__x86_64__) || defined(__i386__)
namespace {
#if defined(__i386__)
using Sse2Slots = line_starts::LaneSlots<line_starts::Features{false, false}>;
#else
using Sse2Slots = line_starts::BitSlots<line_starts::Features{false, false}>;
#endif
}  // namespace

// Compiled for SSE2 whatever the build's own target, and only called where
// the processor has it; flattened, so that the SSE2 steps by which a 32-bit
// target finds the texts of 64 bytes at once are inlined into the loop,
// where GCC would otherwise leave them a call.
[[gnu::target("sse2"), gnu::flatten]] int Scan_Lines_Sse2(const ScannerKind *kind, char **line, char **at,
                                                          char *end, std::int64_t *sum, std::int64_t *lines) {
    return line_starts::Scan_Lines_By<Classify_Bytes_Sse2, line_starts::Features{false, false}, Sse2Slots>(
        kind, line, at, end, sum, lines);
}
#endif
