// The real game killed without warning while it plays missions of the
// mission scene, 200 times on one store: every save the game made before the
// kill (the selected level, the won flag, the stars, the coins) is there when
// the next run opens the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/store/sqlite_store.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"
#include "kit/character/health_status.hpp"
#include "tests/engine/store/kill_loop.hpp"

namespace ms {
namespace {

namespace fs = std::filesystem;

// Levels won by their kills alone (their enemies come in stages, by time or by kills).
constexpr int kLevels[] = {1, 6, 9, 14, 26, 29};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The file store, with every integer save reported before it starts and once it has returned.
class ReportingStore : public Store {
public:
    ReportingStore(std::unique_ptr<Store> store, int reportFd) : store_(std::move(store)), fd_(reportFd) {}
    int GetInt(std::string_view key, int defaultValue) override { return store_->GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override {
        test::Report(fd_, "save " + std::string(key) + " " + std::to_string(value) + "\n");
        store_->SetInt(key, value);
        test::Report(fd_, "saved\n");
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        return store_->GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { store_->SetString(key, value); }

private:
    std::unique_ptr<Store> store_;
    int fd_;
};

// The child: the mission scene, level after level from where the last run
// left off, each won by killing its enemies as a player would end them.
[[noreturn]] void PlayRealMissions(const fs::path& file, int reportFd) {
    TestGame t;
    Game& game = t.game();
    game.log().SetEcho(false);
    std::unique_ptr<Store> store = OpenStore(file, game.log());
    auto giveUp = [&](const std::string& why) {
        test::Report(reportFd, "trouble: " + why + "\n");
        ::_exit(3);
    };
    if (test::IsInMemory(*store)) giveUp("the store is in memory");
    game.SetStore(std::make_unique<ReportingStore>(std::move(store), reportFd));
    for (;;) {
        int next = 0;
        while (next < kLevelCount && kLevels[next] != game.store().GetInt("CurrentLevel")) ++next;
        const int level = kLevels[(next + 1) % kLevelCount];
        t.SetKey("CurrentLevel", level);
        t.SetKey("CurrentItemInPlay", level % 4);
        t.Scene("Main_Scene");
        t.Wait(4.1);
        t.Press("@GameHandler.SkipBtn");
        t.Call("@GameHandler", "GameHandler.Continue");
        for (int kill = 0, waits = 0; !t.GetShared("GameHandler.condition_checker").AsBool(); ++kill) {
            GameObject* enemy = game.FindWithTag("Enemy");
            if (!enemy && ++waits < 40) {  // the next stage is not out yet
                t.Wait(0.5);
                continue;
            }
            HealthStatus* health = enemy ? HealthStatus::Of(*enemy) : nullptr;
            if (!health || kill > 100) giveUp("level " + std::to_string(level) + " is not won by its kills");
            health->Die();
            t.Frames(1);
        }
        t.Wait(3.1);  // the coins are paid with the victory panel
    }
}

TEST(MissionKill, EverySaveOfAMissionSurvivesTwoHundredKills) {
    constexpr int kKills = 200;
    // A quarter of the kills fall before a run's first save begins: beside
    // three missions that moment is so short that uniform kills over them
    // alone may never hit it, least of all in a slow sanitizer build.
    constexpr int kEarlyKills = kKills / 4;
    constexpr int kSavesOfThreeMissions = 3 * 6;  // level, robot, stars, won flag, coins
    TempDir trial, folder;
    const int firstSaveUs = test::MicrosUntilSaves(trial.path() / kStoreFileName, 0, &PlayRealMissions);
    const int latestKillUs =
        test::MicrosUntilSaves(trial.path() / kStoreFileName, kSavesOfThreeMissions, &PlayRealMissions);
    ASSERT_GT(firstSaveUs, 0);
    ASSERT_GT(latestKillUs, 0);
    const test::KillRun early =
        test::KillRepeatedly(folder.path() / kStoreFileName, kEarlyKills, firstSaveUs, &PlayRealMissions);
    // The later kills go on from what the early ones saw saved on the same file.
    const test::KillRun run = test::KillRepeatedly(folder.path() / kStoreFileName, kKills - kEarlyKills,
                                                   latestKillUs, &PlayRealMissions, early.reported);
    // Kills inside a save are rare here (a save is short beside a mission);
    // the store's own kill test makes them often.
    EXPECT_GT(early.killsBeforeAnySave, 0);
    ASSERT_GT(run.reported.saved.count("Score"), 0u);
    EXPECT_GT(run.reported.saved.at("Score"), 0);
    EXPECT_GT(run.reported.saved.count("Stars1"), 0u);
    EXPECT_GT(run.reported.saved.count("Level6"), 0u);
}

}  // namespace
}  // namespace ms
