// The streaming core against the plain fgets reading on a mixed corpus held
// in memory, so that only the scanning is measured.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "corpus.h"
#include "durations/file_total.h"
#include "support/chunked_source.h"
#include "support/reference_total.h"

namespace {

// Both benchmarks total one shared text, built on the first call to corpus() and fetched ahead of
// the timed loop, so generating it counts for neither. Each pass opens a fresh source or stream,
// since the last pass read its own to the end.
StreamSpace space;

const std::string &corpus() {
    static const std::string text = [] {
        std::string t;
        std::uint64_t state = 1;
        // At least 67,108,864 bytes, a little more when the last whole line runs over; the fixed
        // seed repeats the same text every run.
        Append_Corpus(&t, 64 << 20, &state);
        return t;
    }();
    return text;
}

void BM_Streaming(benchmark::State &state) {
    const std::string &text = corpus();
    for (auto _ : state) {
        ChunkedSource source(text);
        std::int64_t total = 0;
        if (Total_Duration_Stream(source.source(), &space, &total) != TOTAL_OK) state.SkipWithError("failed");
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_Reference(benchmark::State &state) {
    // fmemopen takes a non-const buffer, hence a copy, made once outside the timing.
    std::string text = corpus();
    for (auto _ : state) {
        std::FILE *file = ::fmemopen(text.data(), text.size(), "rb");
        std::int64_t total = 0;
        if (Reference_Total_Stream(file, &total) != TOTAL_OK) state.SkipWithError("failed");
        std::fclose(file);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_Streaming)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
