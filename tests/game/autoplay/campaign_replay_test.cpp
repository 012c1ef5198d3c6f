// A mission plays the same frames whatever the process played before it: the
// same level and robot, started by the same scene load, played alone and after
// another level (with its victory panel's ad, its bot that has learnt where
// shots fly, its random draws, its physics world and its later clock), give the
// same trace frame by frame and the same report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/testing/harness.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/NavSteering.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/character/health_status.hpp"

namespace ms {
namespace {

// What a frame of the mission showed: where the player and the enemies stood, health and counter
// (not the clock, whose sum of the same frames reads a hair differently later in a run).
struct FrameState {
    Vec3 player;
    float health = -1;
    int progress = 0;
    int enemies = 0;
    Vec3 enemySum;

    bool operator==(const FrameState&) const = default;
};

std::string Describe(const FrameState& s) {
    return "player " + std::to_string(s.player.x) + "," +
           std::to_string(s.player.y) + "," + std::to_string(s.player.z) + " health " + std::to_string(s.health) +
           " counter " + std::to_string(s.progress) + " enemies " + std::to_string(s.enemies) + " at " +
           std::to_string(s.enemySum.x) + "," + std::to_string(s.enemySum.z);
}

struct Played {
    MissionReport report;
    std::vector<FrameState> trace;  // of the last mission
};

// Plays `levels` one after another in one game with `robot`; the last one is traced.
Played Play(const std::vector<int>& levels, int robot) {
    TestGame t;
    NavSteering steering;
    Campaign campaign(t.driver(), steering);
    Played played;
    bool tracing = false;
    campaign.SetFrameWatch([&](Game& game, int frame) {
        if (!tracing) return;
        EXPECT_EQ(frame, static_cast<int>(played.trace.size()));
        FrameState s;
        if (GameObject* player = game.FindWithTag("Player")) {
            s.player = player->transform().position();
            if (const HealthStatus* health = player->GetComponent<HealthStatus>()) s.health = health->health;
        }
        s.progress = game.Shared<GameHandlerShared>().NOK;
        for (GameObject* enemy : game.FindGameObjectsWithTag("Enemy")) {
            ++s.enemies;
            s.enemySum += enemy->transform().position();
        }
        played.trace.push_back(s);
    });
    for (std::size_t i = 0; i < levels.size(); ++i) {
        tracing = i + 1 == levels.size();
        played.report = campaign.Play(levels[i], robot);
    }
    return played;
}

TEST(CampaignReplay, ALevelPlaysAloneAsItPlaysAfterAnother) {
    struct Case {
        int before;
        int level;
        int robot;
    };
    // Pairs that played differently: the second level's robot stepped aside a frame apart.
    for (const Case& c : {Case{8, 9, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " after " + std::to_string(c.before) + ", robot " +
                     std::to_string(c.robot));
        const Played alone = Play({c.level}, c.robot);
        const Played after = Play({c.before, c.level}, c.robot);
        ASSERT_FALSE(alone.trace.empty());
        std::size_t same = 0;
        while (same < alone.trace.size() && same < after.trace.size() && alone.trace[same] == after.trace[same])
            ++same;
        if (same < alone.trace.size() || same < after.trace.size()) {
            ADD_FAILURE() << "the traces part at frame " << same << " of " << alone.trace.size() << " and "
                          << after.trace.size() << ":\n  alone "
                          << (same < alone.trace.size() ? Describe(alone.trace[same]) : "ended") << "\n  after "
                          << (same < after.trace.size() ? Describe(after.trace[same]) : "ended");
        }
        // The same report, but for the real time it took.
        MissionReport sameClock = after.report;
        sameClock.wallSeconds = alone.report.wallSeconds;
        EXPECT_EQ(sameClock.ToJson(), alone.report.ToJson());
        EXPECT_TRUE(alone.report.won) << alone.report.reason;
    }
}

}  // namespace
}  // namespace ms
