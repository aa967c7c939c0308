#include "durations/line_starts.h"

#include <algorithm>
#include <bit>

#include "durations/byte_classes.h"
#include "durations/found_texts.h"
#include "durations/line_piece.h"
#include "durations/piece_rules.h"
#include "durations/scanner_choice.h"

namespace {

// Runs of 64 bytes are classed together, to amortise the classifier's call.
constexpr int CLASSED_RUN = BYTE_CLASSES_MAX_RUNS;

// Bit i set when bytes i to i + 6 of 64 are all digits or colons, `next`
// being the classes of the 64 bytes that follow.
constexpr std::uint64_t seven_from(std::uint64_t d, std::uint64_t next) {
    const std::uint64_t d2 = d & (d >> 1 | next << 63);
    const std::uint64_t n2 = next & next >> 1;
    const std::uint64_t d4 = d2 & (d2 >> 2 | n2 << 62);
    const std::uint64_t n4 = n2 & n2 >> 2;
    return d4 & (d4 >> 3 | n4 << 61);
}

static_assert(seven_from(0x7FULL, 0) == 1);
static_assert(seven_from(0x3FULL << 58, 0x1) == 1ULL << 58);
static_assert(seven_from(0x1FULL << 59, 0x1) == 0);
static_assert(seven_from(1ULL << 63, 0x3F) == 1ULL << 63);

// The lowest bit set in `bits`, or 63 when none is: unlike countr_zero, no
// test of zero (which the oldest processors' instruction would need).
int lowest_or_last(std::uint64_t bits) { return __builtin_ctzll(bits | 1ULL << 63); }

}  // namespace

int Scan_Lines(char **line, char **at, char *end, std::int64_t *sum, std::int64_t *lines) {
    const ScannerKind *const kind = Current_Scanner();
    const ClassifyBytes classify = kind->classes.run;
    ByteClasses classes[CLASSED_RUN + 1];
    Found found;
    found.count = 0;
    char *open = *at;  // the line not yet ended
    std::uint64_t start_in = 1;
    std::uint64_t run_in = 0;
    char *p = *at;
    // Each 64 bytes are judged with the classes of the 64 after them, and
    // the last classes of one run begin the next: classes[0] is always the
    // classes of the 64 bytes at p. Line feeds are counted as classed.
    const bool classed = end - p >= 128;
    std::int64_t newline_count = classed ? classify(p, 1, classes) : 0;
    while (end - p >= 128) {
        const int count = static_cast<int>(std::min<std::ptrdiff_t>(CLASSED_RUN, (end - p) / 64 - 1));
        newline_count += classify(p + 64, count, classes + 1);
        for (int c = 0; c < count; ++c, p += 64) {
            const std::uint64_t newlines = classes[c].newline;
            const std::uint64_t blank = classes[c].blank & ~newlines;
            const std::uint64_t starts = newlines << 1 | start_in;
            start_in = newlines >> 63;
            std::uint64_t past = 0;
            const bool over_a = __builtin_add_overflow(blank, starts & blank, &past);
            const bool over_b = __builtin_add_overflow(past, run_in, &past);
            run_in = static_cast<std::uint64_t>(over_a || over_b);
            const std::uint64_t texts = (past | starts) & ~blank;
            std::uint64_t candidates = texts & seven_from(classes[c].digit_colon, classes[c + 1].digit_colon);
            const int first = lowest_or_last(newlines);
            if (newlines != 0 && p + first - open >= LINE_PIECE_MAX) {
                // The line from `open` is long: its texts are dropped, and
                // all of its pieces are judged, after the lines before.
                const int judged = Judge_Found(&found, open, end, sum, line, kind);
                if (judged != TOTAL_OK) return judged;
                found.count = 0;
                const int ended = Add_Line_Pieces(&open, p + first + 1, sum);
                if (ended != TOTAL_OK) {
                    *line = open;
                    return ended;
                }
                candidates &= ~0ULL << first << 1;
            }
            // Four slots are written whatever is found, and four more when
            // there are more (never more than eight): one branch, taken as
            // steadily in a file of short lines as passed in one of long.
            char **slot = found.text + found.count;
            for (int k = 0; k < 4; ++k) {
                slot[k] = p + lowest_or_last(candidates);
                found.count += candidates != 0;
                candidates &= candidates - 1;
            }
            if (candidates != 0) {
                for (int k = 4; k < FOUND_PER_64; ++k) {
                    slot[k] = p + lowest_or_last(candidates);
                    found.count += candidates != 0;
                    candidates &= candidates - 1;
                }
            }
            open = newlines != 0 ? p + 64 - __builtin_clzll(newlines | 1) : open;
            if (found.count > FOUND_MAX - FOUND_PER_64) {
                const int judged = Judge_Found(&found, open, end, sum, line, kind);
                if (judged != TOTAL_OK) return judged;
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
