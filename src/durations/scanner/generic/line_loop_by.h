// The line loop (line_loop.h), written once and compiled for each variant: with
// the instructions of the variant's processor it takes fewer steps a line
// (a lowest bit found and cleared, bits counted, in one instruction each).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "durations/rules/piece_limit.h"
#include "durations/scanner/byte_classes.h"
#include "durations/scanner/found_texts.h"
#include "durations/scanner/piece_rules.h"
#include "durations/scanner/variants.h"

namespace line_loop {

// Runs of 64 bytes are classed together, to amortise the classifier's call.
inline constexpr int CLASSED_RUN = BYTE_CLASSES_MAX_RUNS;

// The scan works on words of line-start bits as wide as the target's
// registers: a 32-bit target takes each 64 bytes of classes as two halves,
// which it can shift and add without pairs of instructions.
using Bits = std::conditional_t<(sizeof(void *) >= 8), std::uint64_t, std::uint32_t>;
inline constexpr int BITS = 8 * sizeof(Bits);
inline constexpr int HALVES = 64 / BITS;

// The bits of `low` shifted right by k, the low bits of `high` (the word
// above it) coming in at the top. On x86 it is one instruction (shrd), which
// GCC 12 neither makes of the two shifts nor keeps in registers when the two
// words are held as one wider number (it spills them to the stack).
template <int k>
[[gnu::always_inline]] constexpr Bits funnel(Bits low, Bits high) {
#if defined(__x86_64__) || defined(__i386__)
    if (!std::is_constant_evaluated()) {
        __asm__("shrd %2, %1, %0" : "+r"(low) : "r"(high), "i"(k) : "cc");
        return low;
    }
#endif
    return static_cast<Bits>(low >> k | high << (BITS - k));
}

// Bit i set when bytes i to i + 6 of BITS are all digits or colons, `next`
// being the classes of the BITS bytes that follow.
[[gnu::always_inline]] constexpr Bits seven_from(Bits d, Bits next) {
    const Bits d2 = d & funnel<1>(d, next);
    const Bits next2 = next & next >> 1;
    const Bits d4 = d2 & funnel<2>(d2, next2);
    const Bits next4 = next2 & next2 >> 2;
    return d4 & funnel<3>(d4, next4);
}

static_assert(seven_from(0x7F, 0) == 1);
static_assert(seven_from(Bits{0x3F} << (BITS - 6), 0x1) == Bits{1} << (BITS - 6));
static_assert(seven_from(Bits{0x1F} << (BITS - 5), 0x1) == 0);
static_assert(seven_from(Bits{1} << (BITS - 1), 0x3F) == Bits{1} << (BITS - 1));

// What the processor of a variant has beyond the target's baseline.
struct Features {
    bool bit_scan;   // tzcnt, which gives BITS for no bit, and blsr (BMI1)
    bool bit_count;  // popcnt
};

// The lowest bit set in `bits`; for none, any place in the word.
template <Features F>
[[gnu::always_inline]] inline std::size_t lowest(Bits bits) {
    if constexpr (F.bit_scan) return static_cast<std::size_t>(std::countr_zero(bits));
    // The highest bit's place when none is: no test of zero, which the
    // oldest processors' instruction would need.
    const Bits or_last = bits | Bits{1} << (BITS - 1);
    if constexpr (BITS == 64) return static_cast<std::size_t>(__builtin_ctzll(or_last));
    return static_cast<std::size_t>(__builtin_ctz(or_last));
}

// The number of texts in `candidates`, which has at most one bit in each
// byte: a text is followed by seven digits or colons and the line feed
// before the next, which therefore starts at least 8 bytes later.
template <Features F>
[[gnu::always_inline]] constexpr int count_texts(Bits candidates) {
    if constexpr (F.bit_count) return std::popcount(candidates);
    // Without the instruction the compiler would call a library function:
    // the bytes that are not zero are counted instead, in fewer steps than
    // the bits.
    constexpr Bits ONES = static_cast<Bits>(~Bits{0} / 0xFF);
    constexpr Bits LOW7 = ONES * 0x7F;
    const Bits tops = ((candidates & LOW7) + LOW7) | candidates;
    return static_cast<int>(static_cast<Bits>((tops >> 7 & ONES) * ONES) >> (BITS - 8));
}

static_assert(count_texts<Features{false, false}>(0x80010200) == 3);
static_assert(count_texts<Features{false, false}>(~Bits{0} / 0xFF * 0x81) == BITS / 8);

// Where the line after the last line feed of `newlines`, one at least,
// starts in the run.
[[gnu::always_inline]] inline std::size_t after_last(Bits newlines) {
    // The highest bit's place, as (BITS - 1) ^ clz, is the one instruction
    // (bsr) that GCC makes of it; BITS - clz would take four more.
    if constexpr (BITS == 64) return 1 + static_cast<unsigned>(63 ^ __builtin_clzll(newlines));
    return 1 + static_cast<unsigned>(31 ^ __builtin_clz(newlines));
}

// Where the texts of a run of BITS bytes can stand: after each 8 bytes at
// most, as each is followed by seven digits or colons and the line feed
// before the next. Every slot is written whatever is found, the count
// telling how many hold a text: no branch on how many there are.
inline constexpr int FOUND_PER_RUN = BITS / 8;
static_assert(FOUND_PER_RUN <= FOUND_PER_64);

// Half h of a word of classes.
[[gnu::always_inline]] constexpr Bits half(std::uint64_t bits, int h) {
    return static_cast<Bits>(bits >> (BITS * h));
}

// Writes the FOUND_PER_RUN slots from `slots`: the texts at `p` plus the
// places of the bits of `candidates`, in order, then anything.
template <Features F>
struct BitSlots {
    [[gnu::always_inline]] static void write(char **slots, char *p, Bits candidates) {
        // Unrolled: kept a loop, its count takes one of the few registers a
        // 32-bit target has.
#pragma GCC unroll 8
        for (int k = 0; k < FOUND_PER_RUN; ++k) {
            char *text = p + lowest<F>(candidates);
            candidates &= candidates - 1;
            // Opaque to the compiler, which would otherwise branch, at
            // random, to write what is left once no bit is, or gather the
            // slots into vectors, which costs more.
            __asm__("" : "+r"(candidates), "+r"(text));
            slots[k] = text;
        }
    }
};

// The line starts and the candidate texts of the BITS bytes of half h of
// `now`, `next` being the classes of the 64 bytes after it; *start_in
// carries bit 0 of the starts from one half to the next.
struct HalfLines {
    Bits newlines;
    Bits candidates;
};

[[gnu::always_inline]] inline HalfLines half_lines(const ByteClasses &now, const ByteClasses &next, int h,
                                                   Bits *start_in) {
    const Bits newlines = half(now.newline, h);
    const Bits blank = half(now.blank, h) & ~newlines;
    const Bits starts = static_cast<Bits>(newlines << 1) | *start_in;
    // Adding each blank run's first bit carries through the run to the text
    // after it, or out of the word, into the next.
    Bits past = 0;
    const bool run_out = __builtin_add_overflow(blank, starts & blank, &past);
    *start_in = newlines >> (BITS - 1) | Bits{run_out};
    const Bits texts = (past | starts) & ~blank;
    const Bits following = h + 1 < HALVES ? half(now.digit_colon, h + 1) : half(next.digit_colon, 0);
    return HalfLines{newlines, texts & seven_from(half(now.digit_colon, h), following)};
}

// Writes the half's texts to the slots from *slot and moves *slot past
// them.
template <Features F, typename Slots>
[[gnu::always_inline]] inline void keep_texts(char ***slot, char *p, HalfLines here) {
    Slots::write(*slot, p, here.candidates);
    *slot += count_texts<F>(here.candidates);
}

// keep_texts, and moves *open to the line after the half's last line feed.
template <Features F, typename Slots>
[[gnu::always_inline]] inline void keep_half(char ***slot, char **open, char *p, HalfLines here) {
    keep_texts<F, Slots>(slot, p, here);
    *open = here.newlines != 0 ? p + after_last(here.newlines) : *open;
}

// Where the line after the last line feed of the `runs` runs of classes
// from `classes`, the 64 bytes each from `at` on, starts; `open` where they
// have none. Found once after many runs, which seldom need it in between.
inline char *open_after(const ByteClasses *classes, int runs, char *at, char *open) {
    for (int c = runs - 1; c >= 0; --c) {
        const std::uint64_t newlines = classes[c].newline;
        if (newlines != 0) return at + 64 * c + 64 - std::countl_zero(newlines);
    }
    return open;
}

template <ClassifyBytes classify, Features F, typename Slots = BitSlots<F>>
[[gnu::always_inline]] inline int Scan_Lines_By(const Variant *variant, char **line, char **at, char *end,
                                                std::int64_t *sum, std::int64_t *lines) {
    ByteClasses classes[CLASSED_RUN + 1];
    Found found;
    found.count = 0;
    // The next free slot, kept in a register between judgings, which see
    // the count through `found`.
    char **slot = found.text;
    char **const slots_full = found.text + (FOUND_MAX - FOUND_PER_64);
    char *open = *at;  // the line not yet ended
    // Bit 0 of the next BITS bytes' starts: set when they begin a line, or
    // when a blank run that begins a line goes on into them (never both, as
    // a line feed ends any run).
    Bits start_in = 1;
    char *p = *at;
    // Each 64 bytes are judged with the classes of the 64 after them, and
    // the last classes of one run begin the next: classes[0] is always the
    // classes of the 64 bytes at p. Line feeds are counted as classed.
    const bool classed = end - p >= 128;
    std::int64_t newline_count = classed ? classify(p, 1, classes) : 0;
    while (end - p >= 128) {
        const int runs = static_cast<int>(std::min<std::ptrdiff_t>(CLASSED_RUN, (end - p) / 64 - 1));
        newline_count += classify(p + 64, runs, classes + 1);
        int c = 0;
        while (c < runs) {
            // Nearly every 64 bytes need neither a judging of the texts found
            // nor the cutting of a long line (which only a line that has run
            // for nearly a piece can need, whatever half it ends in): they go
            // through a loop that calls nothing, so that its constants stay
            // in registers, for as many runs as surely need neither, each
            // adding at most FOUND_PER_64 texts and the line from `open`
            // growing by 64 bytes at most.
            const std::ptrdiff_t behind = p - open;
            if (behind < LINE_PIECE_MAX - 63 && slot <= slots_full) {
                const int calm = static_cast<int>(std::min<std::ptrdiff_t>(
                    {runs - c, (LINE_PIECE_MAX - behind) / 64, (slots_full - slot) / FOUND_PER_64 + 1}));
                const int from = c;
                char *const from_p = p;
                for (const int stop = c + calm; c < stop; ++c) {
                    // A variant may find the texts of all 64 bytes at once
                    // where the target's words are narrower.
                    if constexpr (requires { Slots::keep_64; }) {
                        Slots::keep_64(classes[c], classes[c + 1], p, &start_in, &slot);
                        p += 64;
                        continue;
                    }
                    // Unrolled, so that a 32-bit target takes each half of
                    // the classes by a fixed shift rather than one by a
                    // count it tests.
#pragma GCC unroll 2
                    for (int h = 0; h < HALVES; ++h, p += BITS) {
                        keep_texts<F, Slots>(&slot, p, half_lines(classes[c], classes[c + 1], h, &start_in));
                    }
                }
                open = open_after(classes + from, calm, from_p, open);
                continue;
            }
            if (slot > slots_full) {
                found.count = static_cast<int>(slot - found.text);
                const int judged = Judge_Found(&found, open, end, sum, line, variant);
                if (judged != TOTAL_OK) return judged;
                slot = found.text + found.count;
            }
#pragma GCC unroll 2
            for (int h = 0; h < HALVES; ++h, p += BITS) {
                HalfLines here = half_lines(classes[c], classes[c + 1], h, &start_in);
                const Bits newlines = here.newlines;
                const std::size_t first = lowest<Features{false, false}>(newlines);
                if (newlines != 0 && p + first - open >= LINE_PIECE_MAX) {
                    // The line from `open` is long: its texts are dropped,
                    // and all of its pieces are judged, after the lines
                    // before.
                    found.count = static_cast<int>(slot - found.text);
                    const int judged = Judge_Found(&found, open, end, sum, line, variant);
                    if (judged != TOTAL_OK) return judged;
                    found.count = 0;
                    slot = found.text;
                    char *piece = open;
                    const int ended = Add_Line_Pieces(&piece, p + first + 1, sum);
                    open = piece;
                    if (ended != TOTAL_OK) {
                        *line = open;
                        return ended;
                    }
                    here.candidates &= static_cast<Bits>(~Bits{0} << first << 1);
                }
                keep_half<F, Slots>(&slot, &open, p, here);
            }
            ++c;
        }
        classes[0] = classes[runs];
    }
    // The 64 bytes at p were classed, but are left to the caller.
    if (classed) newline_count -= std::popcount(classes[0].newline);
    // The line not yet ended is left whole to the caller.
    found.count = static_cast<int>(slot - found.text);
    const int judged = Judge_Found(&found, open, end, sum, line, variant);
    if (judged != TOTAL_OK) return judged;
    *line = open;
    *at = p;
    *lines += newline_count;
    return TOTAL_OK;
}

}  // namespace line_loop
