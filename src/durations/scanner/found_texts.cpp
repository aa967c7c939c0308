#include "durations/scanner/found_texts.h"

#include <bit>

#include "durations/scanner/piece_rules.h"

namespace {

// Below this magnitude no run of found texts can take the sum out of 64
// bits: each line adds less than 2^43 (hours within an int, fields of two
// characters), so the order of the additions is free, and only the first
// line that does not fit needs finding in order.
constexpr std::int64_t ORDER_FREE_SUM = std::int64_t{1} << 62;
static_assert(FOUND_MAX * (std::int64_t{1} << 43) < (std::int64_t{1} << 62));

// Word w of a set of `count` bits, the first `count` set.
constexpr std::uint64_t first_bits(int count, int w) {
    return count - 64 * w >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (count % 64)) - 1;
}

// Where the first texts of a run are none of the usual shapes, the run is,
// in all likelihood, one of odd lines: the odd lines reader, which reads
// the usual shapes too (only more slowly), is left the whole run, and the
// short hours reader, which would read none of it, is not called.
bool starts_odd(char *const *texts, int count) {
    constexpr int SAMPLE = 4;
    if (count < SAMPLE) return false;
    for (int i = 0; i < SAMPLE; ++i) {
        std::int64_t value = 0;
        if (Read_Short_Hours(texts[i], &value)) return false;
    }
    return true;
}

// The usual shapes are read by the variant's short hours reader, many at once,
// then the other shapes by its odd lines reader; the rest one at a time.
int judge_order_free(char *const *texts, int count, char *end, std::int64_t *sum, char **failed,
                     const Variant *variant) {
    std::int64_t total = *sum;  // kept in a register through the run
    std::uint64_t others[FOUND_MAX / 64];
    // In a run of odd lines every text is odd: they are read where they
    // are, not gathered.
    bool all_odd = starts_odd(texts, count);
    if (!all_odd) {
        total += variant->short_hours.run(texts, count, others);
        all_odd = true;
        for (int w = 0; w < (count + 63) / 64; ++w) all_odd &= others[w] == first_bits(count, w);
    }
    char *gathered[FOUND_MAX];
    char *const *odd = texts;
    int odd_count = count;
    if (!all_odd) {
        odd = gathered;
        odd_count = 0;
        for (int w = 0; w < (count + 63) / 64; ++w) {
            for (std::uint64_t bits = others[w]; bits != 0; bits &= bits - 1)
                gathered[odd_count++] = texts[64 * w + std::countr_zero(bits)];
        }
    }
    std::uint64_t left[FOUND_MAX / 64];
    total += variant->odd_lines.run(odd, odd_count, left);
    for (int w = 0; w < (odd_count + 63) / 64; ++w) {
        for (std::uint64_t bits = left[w]; bits != 0; bits &= bits - 1) {
            char *const text = odd[64 * w + std::countr_zero(bits)];
            const int status = Add_Text_Other(text, end, &total);
            if (status != TOTAL_OK) {
                *failed = text;
                return status;
            }
        }
    }
    *sum = total;
    return TOTAL_OK;
}

// Near the ends of the sum's range, in order, to find the first line that
// takes it out.
int judge_in_order(char *const *texts, int count, char *end, std::int64_t *sum, char **failed) {
    std::int64_t total = *sum;
    for (int i = 0; i < count; ++i) {
        const int status = Add_Text(texts[i], end, &total);
        if (status != TOTAL_OK) {
            *failed = texts[i];
            return status;
        }
    }
    *sum = total;
    return TOTAL_OK;
}

}  // namespace

int Judge_Found(Found *found, char *open, char *end, std::int64_t *sum, char **failed,
                const Variant *variant) {
    int ended = found->count;
    while (ended > 0 && found->text[ended - 1] >= open) --ended;
    const int status = *sum > -ORDER_FREE_SUM && *sum < ORDER_FREE_SUM
                           ? judge_order_free(found->text, ended, end, sum, failed, variant)
                           : judge_in_order(found->text, ended, end, sum, failed);
    if (status != TOTAL_OK) return status;
    int kept = 0;
    for (int i = ended; i < found->count; ++i) found->text[kept++] = found->text[i];
    found->count = kept;
    return TOTAL_OK;
}
