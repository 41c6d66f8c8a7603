#include <benchmark/benchmark.h>

#include "places/place_search.h"

// One search over the whole GeoNames atlas, as each key typed in the "Place..." search runs it.
static void BM_SearchPlaces(benchmark::State& state) {
    static const talvorin::GeonamesAtlas atlas;
    const auto& places = atlas.Places();
    for (auto _ : state) benchmark::DoNotOptimize(talvorin::SearchPlaces(places, "lon", 50));
    state.counters["places"] = static_cast<double>(places.size());
}
BENCHMARK(BM_SearchPlaces)->Unit(benchmark::kMillisecond);

// Reading the atlas out of libgeonames, once per run of the program.
static void BM_ReadAtlas(benchmark::State& state) {
    for (auto _ : state) {
        const talvorin::GeonamesAtlas atlas;
        benchmark::DoNotOptimize(atlas.Places().size());
    }
}
BENCHMARK(BM_ReadAtlas)->Unit(benchmark::kMillisecond);
