// libFuzzer target: the streaming core against the plain fgets reading on
// arbitrary bytes, read whole and cut into blocks of sizes the input picks,
// with every scanner that this processor runs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "durations/file_total.h"
#include "durations/scanner/variants.h"
#include "support/chunked_source.h"
#include "support/reference_total.h"

namespace {

StreamSpace space;

struct Outcome {
    int status = -1;
    std::int64_t total = -1;
    std::int64_t failed_line = 0;  // after TOTAL_TOO_LARGE
    bool operator==(const Outcome &) const = default;
};

Outcome streamed(ChunkedSource source) {
    Outcome o;
    o.status = Total_Duration_Stream(source.source(), &space, &o.total);
    if (o.status == TOTAL_TOO_LARGE) o.failed_line = space.pieces.failed_line;
    return o;
}

void expect_same(const Outcome &got, const Outcome &want, const char *how) {
    if (got == want) return;
    std::fprintf(stderr, "%s, %s scanner: status %d total %lld line %lld, reference: %d %lld %lld\n", how,
                 Current_Variant()->name, got.status, static_cast<long long>(got.total),
                 static_cast<long long>(got.failed_line), want.status, static_cast<long long>(want.total),
                 static_cast<long long>(want.failed_line));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The first two bytes choose the block sizes (down to one byte); the
    // rest is the file.
    if (size < 2) return 0;
    const std::size_t a = data[0];
    const std::size_t b = data[1];
    std::string text(reinterpret_cast<const char *>(data + 2), size - 2);

    Outcome want;
    std::FILE *file = ::fmemopen(text.data(), text.size(), "rb");
    if (file == nullptr) return 0;
    want.status = Reference_Total_Stream(file, &want.total, &want.failed_line);
    std::fclose(file);
    if (want.status != TOTAL_TOO_LARGE) want.failed_line = 0;

    for (int i = 0; i < VARIANT_COUNT; ++i) {
        if (!Choose_Variant(VARIANTS[i].name)) continue;
        expect_same(streamed(ChunkedSource(text)), want, "whole");
        expect_same(streamed(ChunkedSource(text, {1 + a * (1 + (b >> 4)), 1 + (b & 15)})), want, "in blocks");
    }
    return 0;
}
