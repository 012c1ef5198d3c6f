#pragma once
// Timing a game's frames one per benchmark iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/core/game.hpp"

namespace ms {

// Runs one frame of `step` seconds per iteration and sets the counter "median_us": the typical frame, as the
// mean carries the rare frames that spawn or remove objects.
inline void TimeFrames(benchmark::State& state, Game& game, double step) {
    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame(step);
        frameMicros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    auto middle = frameMicros.begin() + static_cast<std::ptrdiff_t>(frameMicros.size() / 2);
    std::nth_element(frameMicros.begin(), middle, frameMicros.end());
    state.counters["median_us"] = frameMicros.empty() ? 0 : *middle;
}

}  // namespace ms
