// The benchmarks' main: the game's classes are registered, then Google Benchmark runs.
#include <benchmark/benchmark.h>

#include "engine/content/registry.hpp"
#include "game/game_types.hpp"

int main(int argc, char** argv) {
    ms::RegisterGameTypes(ms::Registry::Instance());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
