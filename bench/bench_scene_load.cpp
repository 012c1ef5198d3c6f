// Loading a scene of 5,000 objects from its JSON text, validation included.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/content.hpp"
#include "engine/core/game.hpp"

namespace ms {
namespace {

// 50 level roots of 99 children each, every child with a transform and a
// collider, about what the mission scene holds.
std::string MakeScene(int roots, int childrenPerRoot) {
    std::string json = R"({"objects": [)";
    for (int r = 0; r < roots; ++r) {
        if (r) json += ',';
        json += R"({"name": "Level)" + std::to_string(r) + R"(", "active": )" + (r == 0 ? "true" : "false") +
                R"(, "children": [)";
        for (int c = 0; c < childrenPerRoot; ++c) {
            if (c) json += ',';
            json += R"({"name": "Block)" + std::to_string(c) + R"(", "position": [)" + std::to_string(c) +
                    R"(, 0, 3], "rotation": [0, 45, 0], "components": [{"class": "BoxCollider", "fields": {"size": [1, 2, 1]}}]})";
        }
        json += "]}";
    }
    return json + "]}";
}

void BM_LoadScene5000(benchmark::State& state) {
    const std::string json = MakeScene(50, 99);
    for (auto _ : state) {
        Game game;
        game.log().SetEcho(false);
        std::string error;
        if (!BuildSceneFromJson(game, json, "bench", error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(game.objectCount());
    }
    state.counters["objects"] = 50 * 100;
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms
