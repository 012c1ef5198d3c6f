// The mini-map's blips in a level of the mission in play (level 35, whose
// objectives carry six markers): the markers placed around the robot, as each
// overlay pass draws them, among the scene's thousands of objects.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>

#include "bench/support/mission_in_play.hpp"
#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {
namespace {

void BM_MiniMapBlipsInMission(benchmark::State& state) {
    Game game;
    game.log().SetEcho(false);
    InstallContent(game, DefaultContentDir());
    ScenarioDriver driver(game);
    std::string script(kMissionInPlay);
    script.replace(script.find("CurrentLevel 1"), 14, "CurrentLevel 35");
    std::ostringstream out;
    ScenarioRunner runner(driver, out, std::cerr);
    if (runner.Run(script, "level 35 in play") != kScenarioPassed) {
        state.SkipWithError("the mission did not start");
        return;
    }
    MiniMap* map = nullptr;
    int shown = 0;  // markers that a map of unbounded range would show
    for (const auto& o : game.objects()) {
        if (MiniMap* m = o->GetComponent<MiniMap>()) map = m;
        for (const MiniMapMarker* marker : o->GetComponents<MiniMapMarker>()) shown += marker->Visible() ? 1 : 0;
    }
    GameObject* robot = game.FindWithTag("Player");
    if (!map || !robot) {
        state.SkipWithError("no mini-map or no robot in the mission");
        return;
    }
    map->SetTarget(robot);
    std::size_t blips = 0;
    for (auto _ : state) {
        blips = map->Blips().size();
        benchmark::DoNotOptimize(blips);
    }
    state.counters["blips"] = static_cast<double>(blips);
    state.counters["markers"] = shown;
    state.counters["objects"] = static_cast<double>(game.objectCount());
}
BENCHMARK(BM_MiniMapBlipsInMission)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ms
