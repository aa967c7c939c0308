#include "durations/line_starts.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#include "durations/byte_classes.h"
#include "durations/found_texts.h"
#include "durations/line_piece.h"
#include "durations/piece_rules.h"
#include "durations/scanner_choice.h"

namespace {

// Runs of 64 bytes are classed together, to amortise the classifier's call.
constexpr int CLASSED_RUN = BYTE_CLASSES_MAX_RUNS;

// The scan works on words of line-start bits as wide as the target's
// registers: a 32-bit target takes each 64 bytes of classes as two halves,
// which it can shift and add without pairs of instructions.
using Bits = std::conditional_t<(sizeof(void *) >= 8), std::uint64_t, std::uint32_t>;
constexpr int BITS = 8 * sizeof(Bits);
constexpr int HALVES = 64 / BITS;

// Bit i set when bytes i to i + 6 of BITS are all digits or colons, `next`
// being the classes of the BITS bytes that follow.
constexpr Bits seven_from(Bits d, Bits next) {
    const Bits d2 = d & (d >> 1 | next << (BITS - 1));
    const Bits n2 = next & next >> 1;
    const Bits d4 = d2 & (d2 >> 2 | n2 << (BITS - 2));
    const Bits n4 = n2 & n2 >> 2;
    return d4 & (d4 >> 3 | n4 << (BITS - 3));
}

static_assert(seven_from(0x7F, 0) == 1);
static_assert(seven_from(Bits{0x3F} << (BITS - 6), 0x1) == Bits{1} << (BITS - 6));
static_assert(seven_from(Bits{0x1F} << (BITS - 5), 0x1) == 0);
static_assert(seven_from(Bits{1} << (BITS - 1), 0x3F) == Bits{1} << (BITS - 1));

// The lowest bit set in `bits`, or the highest bit's place when none is:
// unlike countr_zero, no test of zero (which the oldest processors'
// instruction would need).
int lowest_or_last(Bits bits) {
    if constexpr (BITS == 64) return __builtin_ctzll(bits | Bits{1} << 63);
    return __builtin_ctz(bits | Bits{1} << 31);
}

// Where the line after the last line feed of `newlines`, one at least,
// starts in the run.
int after_last(Bits newlines) {
    if constexpr (BITS == 64) return 64 - __builtin_clzll(newlines);
    return 32 - __builtin_clz(newlines);
}

// Where the texts of a run of BITS bytes can stand: after each 8 bytes at
// most, as each is followed by seven digits or colons and the line feed
// before the next.
constexpr int FOUND_PER_RUN = BITS / 8;
static_assert(FOUND_PER_RUN <= FOUND_PER_64);

// Half h of a word of classes.
constexpr Bits half(std::uint64_t bits, int h) { return static_cast<Bits>(bits >> (BITS * h)); }

}  // namespace

int Scan_Lines(char **line, char **at, char *end, std::int64_t *sum, std::int64_t *lines) {
    const ScannerKind *const kind = Current_Scanner();
    const ClassifyBytes classify = kind->classes.run;
    ByteClasses classes[CLASSED_RUN + 1];
    Found found;
    found.count = 0;
    char *open = *at;  // the line not yet ended
    Bits start_in = 1;
    Bits run_in = 0;
    char *p = *at;
    // Each 64 bytes are judged with the classes of the 64 after them, and
    // the last classes of one run begin the next: classes[0] is always the
    // classes of the 64 bytes at p. Line feeds are counted as classed.
    const bool classed = end - p >= 128;
    std::int64_t newline_count = classed ? classify(p, 1, classes) : 0;
    while (end - p >= 128) {
        const int count = static_cast<int>(std::min<std::ptrdiff_t>(CLASSED_RUN, (end - p) / 64 - 1));
        newline_count += classify(p + 64, count, classes + 1);
        for (int c = 0; c < count; ++c) {
            for (int h = 0; h < HALVES; ++h, p += BITS) {
                const Bits newlines = half(classes[c].newline, h);
                const Bits blank = half(classes[c].blank, h) & ~newlines;
                const Bits starts = static_cast<Bits>(newlines << 1) | start_in;
                start_in = newlines >> (BITS - 1);
                Bits past = 0;
                const bool over_a = __builtin_add_overflow(blank, starts & blank, &past);
                const bool over_b = __builtin_add_overflow(past, run_in, &past);
                run_in = static_cast<Bits>(over_a || over_b);
                const Bits texts = (past | starts) & ~blank;
                const Bits next = h + 1 < HALVES ? half(classes[c].digit_colon, h + 1)
                                                 : half(classes[c + 1].digit_colon, 0);
                Bits candidates = texts & seven_from(half(classes[c].digit_colon, h), next);
                const int first = lowest_or_last(newlines);
                if (newlines != 0 && p + first - open >= LINE_PIECE_MAX) {
                    // The line from `open` is long: its texts are dropped,
                    // and all of its pieces are judged, after the lines
                    // before.
                    const int judged = Judge_Found(&found, open, end, sum, line, kind);
                    if (judged != TOTAL_OK) return judged;
                    found.count = 0;
                    const int ended = Add_Line_Pieces(&open, p + first + 1, sum);
                    if (ended != TOTAL_OK) {
                        *line = open;
                        return ended;
                    }
                    candidates &= static_cast<Bits>(~Bits{0} << first << 1);
                }
                // Four slots are written whatever is found, and the rest
                // when there are more (never more than FOUND_PER_RUN): one
                // branch, taken as steadily in a file of short lines as
                // passed in one of long.
                char **slot = found.text + found.count;
                for (int k = 0; k < 4; ++k) {
                    slot[k] = p + lowest_or_last(candidates);
                    found.count += candidates != 0;
                    candidates &= candidates - 1;
                }
                if (FOUND_PER_RUN > 4 && candidates != 0) {
                    for (int k = 4; k < FOUND_PER_RUN; ++k) {
                        slot[k] = p + lowest_or_last(candidates);
                        found.count += candidates != 0;
                        candidates &= candidates - 1;
                    }
                }
                open = newlines != 0 ? p + after_last(newlines | 1) : open;
                if (found.count > FOUND_MAX - FOUND_PER_RUN) {
                    const int judged = Judge_Found(&found, open, end, sum, line, kind);
                    if (judged != TOTAL_OK) return judged;
                }
            }
        }
        classes[0] = classes[count];
    }
    // The 64 bytes at p were classed, but are left to the caller.
    if (classed) newline_count -= std::popcount(classes[0].newline);
    // The line not yet ended is left whole to the caller.
    const int judged = Judge_Found(&found, open, end, sum, line, kind);
    if (judged != TOTAL_OK) return judged;
    *line = open;
    *at = p;
    *lines += newline_count;
    return TOTAL_OK;
}
