// A run of the game killed without warning, over and over, on one store: the
// child saves missions as the mission end does and reports each save before
// it starts and once it has returned; the parent kills it at a random instant
// (during the open as well as between or inside saves), then opens the store
// and finds every reported save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"
#include "tests/engine/store/kill_loop.hpp"

namespace ms {
namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 8;
constexpr int kCoinsPerKill = 100;
constexpr int kStarHealth[] = {0, 0, 70, 100};  // the health a mission needs for each star

// The child: missions one after another, from where the last run left off,
// each saved as the game saves a won mission. Never returns.
[[noreturn]] void PlayMissions(const fs::path& file, int reportFd) {
    auto send = [&](const std::string& text) { test::Report(reportFd, text); };
    Log log;
    log.SetEcho(false);
    std::unique_ptr<Store> store = OpenStore(file, log);
    if (test::IsInMemory(*store) || !log.Lines().empty()) {
        send("trouble " + (log.Lines().empty() ? std::string("in memory") : log.Lines().front().text) + "\n");
        ::_exit(3);
    }
    auto save = [&](const std::string& key, int value) {
        send("save " + key + " " + std::to_string(value) + "\n");
        store->SetInt(key, value);
        send("saved\n");
    };
    for (int level = store->GetInt("CurrentLevel") % kLevels + 1;; level = level % kLevels + 1) {
        save("CurrentLevel", level);
        save("CurrentItemInPlay", level % 4);
        const int health = level * 37 % 121;
        const int kills = 2 + level % 3;
        const std::string stars = "Stars" + std::to_string(level);
        for (int star = 1; star <= 3 && health >= kStarHealth[star]; ++star) save(stars, star);
        save("Level" + std::to_string(level), 1);
        save("Score", store->GetInt("Score") + kCoinsPerKill * kills);
    }
}

TEST(StoreKill, EveryReportedSaveSurvivesTwoHundredKills) {
    constexpr int kKills = 200;
    constexpr int kLatestKillUs = 6000;  // the open takes about a millisecond: some kills land in it
    TempDir folder;
    const test::KillRun run =
        test::KillRepeatedly(folder.path() / kStoreFileName, kKills, kLatestKillUs, &PlayMissions);
    // The kills fell while opening, between saves and inside them, and the
    // runs got on with the game: on an idle machine more than a save a run, and
    // on a loaded one (slower opens and syncs) still one every other run.
    EXPECT_GT(run.killsBeforeAnySave, 0);
    EXPECT_GT(run.killsWithASaveUnderWay, 0);
    EXPECT_GT(run.reported.saves, kKills / 2);
    EXPECT_GT(run.reported.saved.at("Score"), 0);
}

}  // namespace
}  // namespace ms
