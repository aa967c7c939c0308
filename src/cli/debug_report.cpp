/*
 * Compares the variant that Current_Variant gives with the name in DURASUM_SCANNER, and writes any
 * mismatch before the line that describes the variant in use.
 */
#include "cli/debug_report.h"

#include <cstdlib>
#include <cstring>

#include "cli/console_text.h"
#include "cli/usage_text.h"
#include "durations/scanner/variants.h"

void Print_Debug_Report(std::FILE *out) {
    const Variant *used = Current_Variant();
    const char *wanted = std::getenv("DURASUM_SCANNER");
    // Unset and empty both count as no request; the match is exact, so a name differing only in
    // case is reported too.
    if (wanted != nullptr && *wanted != '\0' && std::strcmp(wanted, used->name) != 0) {
        Print_Text(out, "%s: DURASUM_SCANNER=%s is not available here\n", PROGRAM_NAME, wanted);
    }
    Print_Text(out, "%s: scanner: %s: classes %s, line loop %s, short hours %s, odd lines %s, UTF-16 %s\n",
               PROGRAM_NAME, used->name, used->classes.name, used->lines.name, used->short_hours.name,
               used->odd_lines.name, used->utf16_ascii.name);
}
