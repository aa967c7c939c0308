/*
 * Instantiates Sum_Each_Text with Read_Short_Hours, fixing the reader at compile time.
 */
#include "durations/each_text.h"
#include "durations/short_hours.h"

std::int64_t Sum_Short_Hours_Portable(char *const *texts, int count, std::uint64_t *others) {
    return Sum_Each_Text<Read_Short_Hours>(texts, count, others);
}
