/*
 * Keeps one pointer into a fixed table of scanners and hands it out. Names from the environment
 * and from Choose_Scanner both go through supported_kind, so the pointer is never set to a row
 * whose processor test fails. If Choose_Scanner succeeds before the first Current_Scanner, the
 * environment is not read at all.
 */
#include "durations/scanner_choice.h"

#include <cstdlib>
#include <cstring>

namespace {

bool always() { return true; }

#if defined(__x86_64__) || defined(__i386__)
// The processor's features are read once, at the first question.
bool has_sse2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}

bool has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

const ScannerKind *chosen = nullptr;

// The match is exact: "AVX2" finds no row.
const ScannerKind *supported_kind(const char *name) {
    for (int i = 0; i < SCANNER_KIND_COUNT; ++i) {
        const ScannerKind *kind = &SCANNER_KINDS[i];
        if (std::strcmp(kind->name, name) == 0) return kind->supported() ? kind : nullptr;
    }
    return nullptr;
}

const ScannerKind *best_kind() {
    for (int i = 0; i < SCANNER_KIND_COUNT; ++i) {
        if (SCANNER_KINDS[i].supported()) return &SCANNER_KINDS[i];
    }
    return nullptr;  // never: the portable one is always supported
}

}  // namespace

// best_kind takes the first row whose test passes, so a row placed after "portable" would never be
// picked by default.
const ScannerKind SCANNER_KINDS[] = {
#if defined(__x86_64__) || defined(__i386__)
    {"avx2", has_avx2, Classify_Bytes_Avx2, Sum_Short_Hours_Avx2, Sum_Odd_Lines_Avx2},
    {"sse2", has_sse2, Classify_Bytes_Sse2, Sum_Short_Hours_Portable, nullptr},
#endif
    {"portable", always, Classify_Bytes_Portable, Sum_Short_Hours_Portable, nullptr},
};
const int SCANNER_KIND_COUNT = sizeof SCANNER_KINDS / sizeof SCANNER_KINDS[0];

const ScannerKind *Current_Scanner() {
    if (chosen == nullptr) {
        const char *wanted = std::getenv("DURASUM_SCANNER");
        if (wanted != nullptr && *wanted != '\0') chosen = supported_kind(wanted);
        // Also reached when the environment names an unknown or unsupported kind.
        if (chosen == nullptr) chosen = best_kind();
    }
    return chosen;
}

int Choose_Scanner(const char *name) {
    const ScannerKind *kind = supported_kind(name);
    if (kind == nullptr) return 0;
    chosen = kind;
    return 1;
}
