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
std::atomic<const Variant *> chosen{nullptr};

const Variant *supported_variant(const char *name) {
    for (int i = 0; i < VARIANT_COUNT; ++i) {
        const Variant *variant = &VARIANTS[i];
        if (std::strcmp(variant->name, name) == 0) return variant->supported() ? variant : nullptr;
    }
    return nullptr;
}

const Variant *best_variant() {
    for (int i = 0; i < VARIANT_COUNT; ++i) {
        if (VARIANTS[i].supported()) return &VARIANTS[i];
    }
    return nullptr;  // never: the portable one is always supported
}

}  // namespace

const Variant VARIANTS[] = {
#if defined(__x86_64__) || defined(__i386__)
    {"avx2",
     has_avx2,
     {"avx2", Classify_Bytes_Avx2},
     {"avx2", Scan_Lines_Avx2},
     {"avx2", Sum_Short_Hours_Avx2},
     {"avx2", Sum_Odd_Lines_Avx2},
     {"avx2", Take_Ascii_Units_Avx2}},
    // The reader of odd lines is the portable one.
    {"sse2",
     has_sse2,
     {"sse2", Classify_Bytes_Sse2},
     {"sse2", Scan_Lines_Sse2},
     {"sse2", Sum_Short_Hours_Sse2},
     {"portable", Sum_Odd_Lines_Portable},
     {"sse2", Take_Ascii_Units_Sse2}},
#endif
    {"portable",
     always,
     {"portable", Classify_Bytes_Portable},
     {"portable", Scan_Lines_Portable},
     {"portable", Sum_Short_Hours_Portable},
     {"portable", Sum_Odd_Lines_Portable},
     {"portable", Take_Ascii_Units_Portable}},
};
const int VARIANT_COUNT = sizeof VARIANTS / sizeof VARIANTS[0];

const Variant *Current_Variant() {
    const Variant *variant = chosen.load(std::memory_order_acquire);
    if (variant != nullptr) return variant;
    const char *wanted = std::getenv("DURASUM_SCANNER");
    if (wanted != nullptr && *wanted != '\0') variant = supported_variant(wanted);
    if (variant == nullptr) variant = best_variant();
    chosen.store(variant, std::memory_order_release);
    return variant;
}

int Choose_Variant(const char *name) {
    const Variant *variant = supported_variant(name);
    if (variant == nullptr) return 0;
    chosen.store(variant, std::memory_order_release);
    return 1;
}
