// make_corpus SIZE: writes a mixed data file of at least SIZE bytes (whole
// lines) to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "corpus.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fputs("usage: make_corpus SIZE\n", stderr);
        return 2;
    }
    const unsigned long long size = std::strtoull(argv[1], nullptr, 10);
    std::uint64_t state = 1;
    std::string chunk;
    for (unsigned long long written = 0; written < size; written += chunk.size()) {
        chunk.clear();
        Append_Corpus(&chunk, 1 << 20, &state);
        if (std::fwrite(chunk.data(), 1, chunk.size(), stdout) != chunk.size()) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
