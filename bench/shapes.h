// The shapes of data file that the benchmark matrix times, each made
// deterministically from a seed, a chunk of whole lines at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Shape {
    const char *name;
    const char *what;
    // Appends whole lines to `out` until it holds at least `size` bytes.
    void (*append)(std::string *out, std::size_t size, std::uint64_t *state);
    bool utf16;  // written as UTF-16 LE behind a byte order mark
};

// The shape called `name`, or nullptr.
const Shape *Find_Shape(const char *name);

// Every shape, in the matrix's order, ended by an entry without a name.
extern const Shape SHAPES[];
