// Finding, 64 bytes at a time from the byte classes, where lines start and
// which of their texts pass the seven-character check: the line loop, one
// reader of each variant.
#pragma once

#include <cstdint>

struct Variant;

// Judges the lines from *at, which begins a piece, 64 bytes at a time while
// 128 are left: a line is judged only where its text passes the
// seven-character check, and most lines do not. The text of a line begins
// after the blanks that follow its start; a blank run may cross into the
// next 64 bytes. A line longer than a piece is cut into pieces once its
// line feed is found. Leaves *line at the line not yet ended (or in the line
// that does not fit), *at where scanning stopped, and adds the line feeds it
// passed to *lines. Gives TOTAL_OK or the status of the piece that does not
// fit. Uses the byte classes of `variant`, and its readers judge the texts
// found.
using ScanLines = int (*)(const Variant *variant, char **line, char **at, char *end, std::int64_t *sum,
                          std::int64_t *lines);

int Scan_Lines_Portable(const Variant *variant, char **line, char **at, char *end, std::int64_t *sum,
                        std::int64_t *lines);
#if defined(__x86_64__) || defined(__i386__)
int Scan_Lines_Sse2(const Variant *variant, char **line, char **at, char *end, std::int64_t *sum,
                    std::int64_t *lines);
int Scan_Lines_Avx2(const Variant *variant, char **line, char **at, char *end, std::int64_t *sum,
                    std::int64_t *lines);
#endif
