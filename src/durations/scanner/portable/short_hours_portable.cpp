#include "durations/scanner/portable/each_text.h"
#include "durations/scanner/short_hours.h"

// A run's seconds fit 32 bits: each text adds at most SHORT_HOURS_VALUE_MAX,
// under 2^19, and a run has at most SHORT_HOURS_MAX, 2^9, texts.
static_assert(std::uint64_t{SHORT_HOURS_VALUE_MAX} * SHORT_HOURS_MAX < (std::uint64_t{1} << 32));

std::int64_t Sum_Short_Hours_Portable(char *const *texts, int count, std::uint64_t *others) {
    if constexpr (sizeof(void *) >= 8) {
        return Sum_Each_Text<Read_Short_Hours>(texts, count, others);
    } else {
        // A 32-bit target keeps the sum and the bits of the unread texts in
        // words of its own width, and widens them once a run: a 64-bit sum
        // and a shift of a 64-bit word by a variable count each take pairs
        // of instructions.
        std::uint32_t sum = 0;
        std::uint32_t unread[SHORT_HOURS_MAX / 32] = {};
        for (int from = 0; from < count; from += 32) {
            const int n = count - from < 32 ? count - from : 32;
            std::uint32_t bits = 0;
            for (int k = 0; k < n; ++k) {
                std::uint32_t value = 0;
                const bool read = Read_Short_Hours_In_Halves(texts[from + k], &value);
                sum += read ? value : 0;
                bits |= std::uint32_t{!read} << k;
            }
            unread[from / 32] = bits;
        }
        Widen_Unread(unread, count, others);
        return sum;
    }
}
