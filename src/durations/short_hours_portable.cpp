#include "durations/short_hours.h"

std::int64_t Sum_Short_Hours_Portable(char *const *texts, int count, std::uint64_t *others) {
    std::int64_t sum = 0;
    for (int w = 0; w < (count + 63) / 64; ++w) others[w] = 0;
    for (int i = 0; i < count; ++i) {
        std::int64_t value = 0;
        const bool read = Read_Short_Hours(texts[i], &value);
        sum += read ? value : 0;
        others[i / 64] |= std::uint64_t{!read} << (i % 64);
    }
    return sum;
}
