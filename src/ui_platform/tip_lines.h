// Where a long text's tooltip breaks into lines, so that a path too wide
// for the screen can still be read to its file's name. Both backends hold
// text as UTF-16.
#pragma once

#include <cstddef>
#include <vector>

// The starts of the second and later lines of `text` (`length` units) when
// no line may be wider than `room` pixels, `width(from, count)` measuring a
// run: a line ends after the last path separator that fits, or, within a
// name too wide on its own, after the last unit that fits, never inside a
// surrogate pair. A line holds at least one character, whatever its width.
template <typename Char, typename Width>
std::vector<std::size_t> tipLineStarts(const Char *text, std::size_t length, int room, Width width) {
    const auto startsCharacter = [&](std::size_t at) {
        return at >= length || text[at] < 0xDC00 || text[at] > 0xDFFF;
    };
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < length) {
        // The longest run from `start` that fits: widths only grow with it.
        std::size_t fits = start + 1, over = length + 1;
        while (over - fits > 1) {
            const std::size_t middle = fits + (over - fits) / 2;
            if (width(start, middle - start) <= room) {
                fits = middle;
            } else {
                over = middle;
            }
        }
        std::size_t end = fits;
        if (end < length) {
            for (std::size_t at = end; at > start + 1; --at) {
                if (text[at - 1] == Char('/') || text[at - 1] == Char('\\')) {
                    end = at;
                    break;
                }
            }
            while (end > start + 1 && !startsCharacter(end)) --end;
            if (!startsCharacter(end)) ++end;
            starts.push_back(end);
        }
        start = end;
    }
    return starts;
}
