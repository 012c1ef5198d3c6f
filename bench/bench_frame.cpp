// Cost of the frame loop per behaviour, against a bare loop of virtual calls
// over the same objects, and the cost of copying and removing a prefab.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game.hpp"

namespace ms {
namespace {

void ReportPerBehaviour(benchmark::State& state, int n) {
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    Game game;
    game.log().SetEcho(false);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) game.CreateObject("T").AddComponent<Ticker>();
    game.Frame(1.0 / 60);  // everything has started
    for (auto _ : state) game.Frame(1.0 / 60);
    ReportPerBehaviour(state, n);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The baseline: a plain loop of virtual Update calls over the same behaviours.
void BM_BareVirtualLoop(benchmark::State& state) {
    Game game;
    const int n = static_cast<int>(state.range(0));
    std::vector<Behaviour*> behaviours;
    for (int i = 0; i < n; ++i) behaviours.push_back(&game.CreateObject("T").AddComponent<Ticker>());
    for (auto _ : state) {
        for (Behaviour* b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    ReportPerBehaviour(state, n);
}
BENCHMARK(BM_BareVirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndRemovePrefab20(benchmark::State& state) {
    Game game;
    game.log().SetEcho(false);
    GameObject& prefab = game.CreateAsset("Squad");
    prefab.AddComponent<Ticker>();
    for (int i = 0; i < 19; ++i) game.CreateObject("Member", &prefab.transform()).AddComponent<Ticker>();
    for (auto _ : state) {
        GameObject& copy = game.Instantiate(prefab, {1, 2, 3}, Quat::Identity());
        game.Destroy(copy);
        game.Frame(1.0 / 60);
    }
}
BENCHMARK(BM_InstantiateAndRemovePrefab20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ms
