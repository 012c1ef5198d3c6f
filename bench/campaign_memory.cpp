// The autoplay bot plays many missions in one run, level after level and
// robot after robot, and the resident memory is read every 100 missions: it
// must stay within 10% of the reading after the first 100.
//
//   campaign_memory [--missions N]
//
// Each line: {"missions":M,"won":W,"rss_kb":K}. Exits 1 if memory grew past
// the bound or any mission was lost (each is named on stderr as it ends): a
// mission plays the same whatever the process played before it, so a mission
// the campaign run wins alone is won here too. Exits 2 for a bad command line.
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/resident_memory.hpp"
#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/NavSteering.hpp"
#include "game/game_types.hpp"

namespace {

constexpr int kEvery = 100;
constexpr double kAllowedGrowth = 0.10;


}  // namespace

int main(int argc, char** argv) {
    int missions = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--missions") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) >= kEvery) {
            missions = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: campaign_memory [--missions N (at least %d)]\n", kEvery);
            return 2;
        }
    }
    ms::RegisterGameTypes(ms::Registry::Instance());
    ms::Game game;
    game.log().SetEcho(false);
    game.SetRandomSeed(ms::Random::kDefaultSeed);
    ms::InstallContent(game, ms::DefaultContentDir());
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("mechshift-campaign-memory-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    game.SetStore(ms::OpenStore(data / ms::kStoreFileName, game.log()));
    ms::ScenarioDriver driver(game);
    ms::NavSteering steering;
    ms::Campaign campaign(driver, steering);

    long baseline = -1, peak = 0;
    int won = 0;
    for (int played = 0; played < missions;) {
        const int level = played % ms::Campaign::kLevels + 1;
        const int robot = played / ms::Campaign::kLevels % ms::Campaign::kRobots;
        if (campaign.Play(level, robot).won)
            ++won;
        else
            std::fprintf(stderr, "campaign_memory: mission %d (level %d, robot %d) lost\n", played + 1, level, robot);
        if (++played % kEvery != 0 && played != missions) continue;
#if defined(__GLIBC__)
        // What the game holds, not the freed pages the allocator keeps for reuse.
        malloc_trim(0);
#endif
        const long rss = ms::ResidentKb();
        if (played == kEvery) baseline = rss;
        if (played > kEvery) peak = std::max(peak, rss);
        std::printf("{\"missions\":%d,\"won\":%d,\"rss_kb\":%ld}\n", played, won, rss);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(data);
    const double growth = baseline > 0 && peak > 0 ? static_cast<double>(peak - baseline) / baseline : 0;
    std::printf("{\"baseline_kb\":%ld,\"peak_kb\":%ld,\"growth\":%.4f,\"won\":%d,\"missions\":%d}\n", baseline, peak,
                growth, won, missions);
    int code = 0;
    if (growth > kAllowedGrowth) {
        std::fprintf(stderr, "campaign_memory: memory grew %.1f%% after the first %d missions (allowed %.0f%%)\n",
                     growth * 100, kEvery, kAllowedGrowth * 100);
        code = 1;
    }
    if (won != missions) {
        std::fprintf(stderr, "campaign_memory: %d of %d missions won\n", won, missions);
        code = 1;
    }
    return code;
}
