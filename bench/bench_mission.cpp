// The mission scene headless: loading it with all 40 levels (39 inactive) in
// a new run and again in the same run, the cost of one frame of level 1 in
// play, and one frame of a fight in level 5.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/frame_timing.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/store.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each run draws the same sky and traffic, as a headless run of the game does.
void StartMission(Game& game) {
    game.log().SetEcho(false);
    game.SetRandomSeed(Random::kDefaultSeed);
    InstallContent(game, DefaultContentDir());
    game.store().SetInt("CurrentLevel", 1);
    game.LoadScene("Main_Scene");
    game.Frame(kFrame);
}

// The first load of a process, which pays for everything made once per
// process: registered first, so that nothing has loaded before it. Run the
// program several times for its spread.
void BM_MissionSceneFirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        StartMission(game);
        benchmark::DoNotOptimize(game.objectCount());
    }
}
BENCHMARK(BM_MissionSceneFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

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

constexpr const char* kLevel5Enemies[] = {"/Levels/Level5/Enemies/Enemy1", "/Levels/Level5/Enemies/Enemy2"};

// Level 5 as a scenario would set it up: the cutscene skipped, the briefing
// closed, the robot at the world's origin and two soldiers placed within
// notice range but beyond firing range, so they turn, walk up to the robot and shoot it. The robot cannot die: a dead
// robot pauses the game and the fight stops.
bool StartLevel5Fight(ScenarioDriver& driver, std::string& error) {
    Game& game = driver.game();
    game.log().SetEcho(false);
    game.SetRandomSeed(Random::kDefaultSeed);
    InstallContent(game, DefaultContentDir());
    driver.SetKey("CurrentLevel", 5);
    StepStatus steps[] = {
        driver.Scene("Main_Scene"),
        driver.Call("@GameHandler", "GameHandler.SkipCutScene"),
        driver.Call("@GameHandler", "GameHandler.Continue"),
        driver.Put("@GameHandler.Player", {0, 0, 0}),
        driver.SetField("@GameHandler.Player", "HealthStatus.health", Value(1000000000)),
        driver.Put(kLevel5Enemies[0], {0, 0, 22}),
        driver.Put(kLevel5Enemies[1], {6, 0, 20}),
    };
    for (const StepStatus& s : steps)
        if (!s.ok()) {
            error = s.message;
            return false;
        }
    driver.Wait(6);  // both have walked up and opened fire
    return true;
}

// How many soldiers have noticed the robot, and how much health it has lost.
int Noticing(ScenarioDriver& driver) {
    int count = 0;
    for (const char* enemy : kLevel5Enemies) {
        auto noticed = driver.Query("field", {enemy, "EnemyAI.noticed"});
        if (noticed.status.ok() && noticed.value.IsBool() && noticed.value.AsBool()) ++count;
    }
    return count;
}
double PlayerHealth(ScenarioDriver& driver) {
    auto health = driver.Query("field", {"@GameHandler.Player", "HealthStatus.health"});
    return health.status.ok() && health.value.IsNumber() ? health.value.AsNumber() : 0;
}

void BM_MissionFrameLevel5Fight(benchmark::State& state) {
    Game game;
    ScenarioDriver driver(game);
    std::string error;
    if (!StartLevel5Fight(driver, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double healthBefore = PlayerHealth(driver);
    TimeFrames(state, game, kFrame);
    // A fight, not an empty level: both soldiers still on the robot, and their shots land.
    state.counters["noticing"] = Noticing(driver);
    state.counters["damage"] = healthBefore - PlayerHealth(driver);
    state.counters["objects"] = static_cast<double>(game.objectCount());
}
BENCHMARK(BM_MissionFrameLevel5Fight)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace ms
