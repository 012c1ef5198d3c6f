// The campaign's biggest levels headless: loading the mission scene for a
// level (a new run, as from the level map), and one frame of that level in
// play once the briefing is closed, with its enemies on guard. Level 38 has
// the most objects (the rail depot), level 40 the most enemies out from the
// start, level 34 the most in all (its last four waves out together).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/frame_timing.hpp"
#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/store.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_CampaignLoad(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Game game;
        game.log().SetEcho(false);
        InstallContent(game, DefaultContentDir());
        game.store().SetInt("CurrentLevel", level);
        game.LoadScene("Main_Scene");
        game.Frame(kFrame);
        benchmark::DoNotOptimize(game.objectCount());
    }
}
BENCHMARK(BM_CampaignLoad)->Arg(34)->Arg(38)->Arg(40)->Unit(benchmark::kMillisecond);

// Level `level` in play; on level 34 the first five kills bring its last four waves out.
bool StartInPlay(ScenarioDriver& driver, int level, std::string& error) {
    Game& game = driver.game();
    game.log().SetEcho(false);
    InstallContent(game, DefaultContentDir());
    driver.SetKey("CurrentLevel", level);
    std::vector<StepStatus> steps = {driver.Scene("Main_Scene"),
                                     driver.Call("@GameHandler", "GameHandler.SkipCutScene"),
                                     driver.Call("@GameHandler", "GameHandler.Continue")};
    if (level == 34)
        for (const char* enemy : {"Group1/G1Enemy1", "Group1/G1Enemy2", "Group2/G2Enemy1", "Group3/G3Enemy1",
                                  "Group4/G4Enemy1"}) {
            steps.push_back(driver.Kill(std::string("/Levels/Level34/") + enemy));
            driver.Frames(1);
        }
    for (const StepStatus& s : steps)
        if (!s.ok()) {
            error = s.message;
            return false;
        }
    driver.Wait(2);
    return true;
}

int ActiveEnemies(Game& game) { return static_cast<int>(game.FindGameObjectsWithTag("Enemy").size()); }

void BM_CampaignFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Game game;
    ScenarioDriver driver(game);
    std::string error;
    if (!StartInPlay(driver, level, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    TimeFrames(state, game, kFrame);
    state.counters["enemies"] = ActiveEnemies(game);
    state.counters["objects"] = static_cast<double>(game.objectCount());
}
BENCHMARK(BM_CampaignFrame)->Arg(34)->Arg(38)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ms
