// Physics costs: a pile of 500 dynamic boxes stepping, and one ray cast into it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace {

using namespace ms;

constexpr int kBoxes = 500;

// A floor and 500 boxes in a 10 x 10 grid, five layers high, a little apart.
class Pile {
public:
    Pile() {
        auto& floor = game.CreateObject("Floor");
        floor.isStatic = true;
        floor.transform().localPosition = {0, -0.5f, 0};
        floor.AddComponent<BoxCollider>().size = {100, 1, 100};
        for (int i = 0; i < kBoxes; ++i) {
            auto& box = game.CreateObject("Box");
            box.AddComponent<BoxCollider>();
            bodies.push_back(&box.AddComponent<Rigidbody>());
        }
        Drop();
    }
    // Back to the start, in the air and awake.
    void Drop() {
        for (int i = 0; i < kBoxes; ++i) {
            bodies[i]->transform().localPosition = {(i % 10) * 1.5f - 7, 1 + (i / 100) * 1.5f, ((i / 10) % 10) * 1.5f - 7};
            bodies[i]->transform().localRotation = Quat::Euler(0, i * 7.0f, 0);
            bodies[i]->SetVelocity({});
            bodies[i]->SetAngularVelocity({});
        }
    }
    void Step() {
        game.physics().Simulate(Time::kFixedDeltaTime);
        game.physics().DeliverTriggers();
    }
    Game game;
    std::vector<Rigidbody*> bodies;
};

// The pile falls and settles; every 2 s of game time it is dropped again, so
// the figure is for boxes in motion and in contact, not asleep.
void BM_Step500Boxes(benchmark::State& state) {
    Pile pile;
    int step = 0;
    for (auto _ : state) {
        if (++step % 100 == 0) {
            state.PauseTiming();
            pile.Drop();
            state.ResumeTiming();
        }
        pile.Step();
    }
}
BENCHMARK(BM_Step500Boxes)->Unit(benchmark::kMillisecond);

// One ray across the settled pile, hitting a box.
void BM_RaycastInto500Boxes(benchmark::State& state) {
    Pile pile;
    for (int i = 0; i < 100; ++i) pile.Step();
    for (auto _ : state) {
        auto hit = pile.game.physics().Raycast({-20, 0.5f, 0.2f}, {1, 0, 0}, 100);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastInto500Boxes)->Unit(benchmark::kMicrosecond);

void BM_RaycastDown500Boxes(benchmark::State& state) {
    Pile pile;
    for (int i = 0; i < 100; ++i) pile.Step();
    for (auto _ : state) {
        auto hit = pile.game.physics().Raycast({0.3f, 20, 0.4f}, {0, -1, 0}, 100);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastDown500Boxes)->Unit(benchmark::kMicrosecond);

// Bringing 501 colliders and 500 bodies up to date with their transforms,
// as every step does first.
void BM_SyncTransforms500Boxes(benchmark::State& state) {
    Pile pile;
    for (int i = 0; i < 100; ++i) pile.Step();
    for (auto _ : state) pile.game.physics().SyncTransforms();
}
BENCHMARK(BM_SyncTransforms500Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
