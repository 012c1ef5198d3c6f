// The mission scene headless: loading it with all 40 levels (39 inactive) in
// a new run and again in the same run, and the cost of one frame of level 1 in play.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void StartMission(Game& game) {
    game.log().SetEcho(false);
    InstallContent(game, DefaultContentDir());
    game.store().SetInt("CurrentLevel", 1);
    game.LoadScene("Main_Scene");
    game.Frame(kFrame);
}

void BM_MissionSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        StartMission(game);
        benchmark::DoNotOptimize(game.objectCount());
    }
}
BENCHMARK(BM_MissionSceneLoad)->Unit(benchmark::kMillisecond);

// The same with a sound device open, as at a window: the clips are made on a
// worker, and each new run hands them to its device. The first iteration of a
// process is the one that overlaps the synthesis.
void BM_MissionSceneLoadWithSound(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);  // the loopback device needs no sound card
    for (auto _ : state) {
        Game game;
        AudioOf(game).Open(AudioBackend::Loopback);
        StartMission(game);
        AudioOf(game).Update();
        benchmark::DoNotOptimize(game.objectCount());
    }
}
BENCHMARK(BM_MissionSceneLoadWithSound)->Unit(benchmark::kMillisecond);

// The mission scene loaded again in the same run, as a retry does.
void BM_MissionSceneReload(benchmark::State& state) {
    Game game;
    StartMission(game);
    for (auto _ : state) {
        game.LoadScene("Main_Scene");
        game.Frame(kFrame);
        benchmark::DoNotOptimize(game.objectCount());
    }
}
BENCHMARK(BM_MissionSceneReload)->Unit(benchmark::kMillisecond);

void BM_MissionFrameLevel1(benchmark::State& state) {
    Game game;
    StartMission(game);
    for (int i = 0; i < 60 * 5; ++i) game.Frame(kFrame);  // past the skip button, into the cutscene
    for (auto _ : state) game.Frame(kFrame);
    state.counters["objects"] = static_cast<double>(game.objectCount());
}
BENCHMARK(BM_MissionFrameLevel1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ms
