#include "durations/scanner/variants.h"

#include <atomic>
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

// Its line loop also takes BMI1 and POPCNT, which every processor with
// AVX2 has.
bool has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
}
#endif

// Atomic, as readings on several threads may ask for it first at once:
// each then finds the same variant.
std::atomic<const ScannerKind *> chosen{nullptr};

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

const ScannerKind SCANNER_KINDS[] = {
#if defined(__x86_64__) || defined(__i386__)
    {"avx2",
     has_avx2,
     {"avx2", Classify_Bytes_Avx2},
     Scan_Lines_Avx2,
     {"avx2", Sum_Short_Hours_Avx2},
     {"avx2", Sum_Odd_Lines_Avx2},
     {"avx2", Take_Ascii_Units_Avx2}},
    // The reader of odd lines is the portable one.
    {"sse2",
     has_sse2,
     {"sse2", Classify_Bytes_Sse2},
     Scan_Lines_Sse2,
     {"sse2", Sum_Short_Hours_Sse2},
     {"portable", Sum_Odd_Lines_Portable},
     {"sse2", Take_Ascii_Units_Sse2}},
#endif
    {"portable",
     always,
     {"portable", Classify_Bytes_Portable},
     Scan_Lines_Portable,
     {"portable", Sum_Short_Hours_Portable},
     {"portable", Sum_Odd_Lines_Portable},
     {"portable", Take_Ascii_Units_Portable}},
};
const int SCANNER_KIND_COUNT = sizeof SCANNER_KINDS / sizeof SCANNER_KINDS[0];

const ScannerKind *Current_Scanner() {
    const ScannerKind *kind = chosen.load(std::memory_order_acquire);
    if (kind != nullptr) return kind;
    const char *wanted = std::getenv("DURASUM_SCANNER");
    if (wanted != nullptr && *wanted != '\0') kind = supported_kind(wanted);
    if (kind == nullptr) kind = best_kind();
    chosen.store(kind, std::memory_order_release);
    return kind;
}

int Choose_Scanner(const char *name) {
    const ScannerKind *kind = supported_kind(name);
    if (kind == nullptr) return 0;
    chosen.store(kind, std::memory_order_release);
    return 1;
}
