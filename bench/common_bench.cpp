/*
 * Times FormatNumber with a "##0.00" pattern, nudging the value each iteration.
 */
#include <benchmark/benchmark.h>

#include "common/numeric.h"

static void BM_FormatNumber(benchmark::State& state) {
    double x = 12.345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(talvorin::FormatNumber(x, "##0.00"));
        x += 0.001;
    }
}
BENCHMARK(BM_FormatNumber);
