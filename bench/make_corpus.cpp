// make_corpus SHAPE SIZE: writes a data file of the named shape, at least
// SIZE bytes of whole lines, to standard output. make_corpus --list names
// the shapes, one a line with what each is.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shapes.h"

namespace {

// ASCII text as UTF-16 LE: each byte followed by a zero byte.
void widen(const std::string &text, std::string *out) {
    out->clear();
    for (const char c : text) {
        *out += c;
        *out += '\0';
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Shape *s = SHAPES; s->name != nullptr; ++s) std::printf("%s\t%s\n", s->name, s->what);
        return 0;
    }
    const Shape *shape = argc == 3 ? Find_Shape(argv[1]) : nullptr;
    if (shape == nullptr) {
        std::fputs("usage: make_corpus SHAPE SIZE, or make_corpus --list\n", stderr);
        return 2;
    }
    const unsigned long long size = std::strtoull(argv[2], nullptr, 10);
    std::uint64_t state = 1;
    std::string chunk, wide;
    unsigned long long written = 0;
    if (shape->utf16) written += std::fwrite("\xFF\xFE", 1, 2, stdout);
    while (written < size) {
        chunk.clear();
        shape->append(&chunk, 1 << 20, &state);
        const std::string *bytes = &chunk;
        if (shape->utf16) {
            widen(chunk, &wide);
            bytes = &wide;
        }
        if (std::fwrite(bytes->data(), 1, bytes->size(), stdout) != bytes->size()) return 1;
        written += bytes->size();
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
