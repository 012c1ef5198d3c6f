// The autoplay bot's campaign headless: all 40 missions with one robot, as
// `mechshift --autoplay 1-40` plays them. The counter `x_real_time` is the
// game's real seconds played (frames times the step) per second of the
// benchmark's own time: how many times faster than a player the campaign runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/NavSteering.hpp"

namespace ms {
namespace {

void BM_CampaignOneRobot(benchmark::State& state) {
    std::vector<int> levels;
    for (int level = 1; level <= Campaign::kLevels; ++level) levels.push_back(level);
    // The progress store on disk, as the executable keeps it.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("mechshift-bench-campaign-" + std::to_string(getpid()));
    double played = 0;
    int won = 0, missions = 0;
    for (auto _ : state) {
        Game game;
        game.log().SetEcho(false);
        game.SetRandomSeed(Random::kDefaultSeed);
        InstallContent(game, DefaultContentDir());
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        game.SetStore(OpenStore(data / kStoreFileName, game.log()));
        ScenarioDriver driver(game);
        NavSteering steering;
        Campaign campaign(driver, steering);
        for (const int level : levels) {
            const MissionReport report = campaign.Play(level, 0);
            won += report.won ? 1 : 0;
            ++missions;
        }
        played += game.time().unscaledTime;
    }
    std::filesystem::remove_all(data);
    state.counters["x_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["won_share"] = missions > 0 ? static_cast<double>(won) / missions : 0;
}
BENCHMARK(BM_CampaignOneRobot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ms
