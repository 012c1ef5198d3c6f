// The bot in the shipped mission scene, playing only through the controls:
// it wins a level, fights on from whatever form the player switched to, lives
// through a death by a revive or gives the mission up when it may not revive,
// and says why it gives up a level it cannot win.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"
#include "game/autoplay/AutoPilot.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/NavSteering.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {
namespace {

constexpr int kMaxFrames = 60 * 400;
// The cutscene is skipped, but the briefing keeps its Continue hidden until it is typed.
constexpr int kBriefingFrames = 60 * 30;

// A level's pickup as the level scripts make them: the player walking into it
// counts one and takes it away.
class PickupProbe : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        if (taken_ || !other.gameObject().CompareTag("Player")) return;
        taken_ = true;
        ++game().Shared<GameHandlerShared>().NOK;
        game().Destroy(gameObject());
    }

private:
    bool taken_ = false;
};

class Bot : public ::testing::Test {
protected:
    // The level chosen as the level map chooses it, the mission scene started.
    void Start(int level, int robot) {
        t_.SetKey("CurrentLevel", level);
        t_.SetKey("CurrentItemInPlay", robot);
        t_.Scene("Main_Scene");
    }
    // Plays until the mission ends (or the frame budget runs out, which fails).
    AutoPilot::Outcome Play(AutoPilot& pilot, int level, int robot) {
        std::string error;
        EXPECT_TRUE(pilot.Begin(level, robot, error)) << error;
        for (int frame = 0; frame < kMaxFrames && pilot.outcome() == AutoPilot::Outcome::Playing; ++frame)
            Step(pilot);
        EXPECT_NE(pilot.outcome(), AutoPilot::Outcome::Playing) << "the mission never ended";
        return pilot.outcome();
    }
    void Step(AutoPilot& pilot) {
        pilot.Tick();
        t_.Frames(1);
        pilot.Observe();
    }
    TestGame t_;
    NavSteering steering_;
};

TEST_F(Bot, WinsLevelsOfTheCampaignWithTheRobotsReport) {
    Campaign campaign(t_.driver(), steering_);
    for (const int level : {1, 6, 40}) {
        SCOPED_TRACE(level);
        const int scoreBefore = t_.Key("Score");
        const MissionReport report = campaign.Play(level, level % Campaign::kRobots);
        EXPECT_TRUE(report.won) << report.reason;
        EXPECT_EQ(report.level, level);
        EXPECT_EQ(report.robot, level % Campaign::kRobots);
        EXPECT_EQ(report.reason, "");
        EXPECT_EQ(report.progress, report.target);
        EXPECT_GT(report.target, 0);
        EXPECT_EQ(t_.Key("Level" + std::to_string(level)), 1) << "the game stored the level as won";
        EXPECT_EQ(report.stars, t_.Key("Stars" + std::to_string(level)));
        EXPECT_GE(report.stars, 1);
        EXPECT_EQ(report.coins, t_.Key("Score") - scoreBefore);
        EXPECT_GE(report.coins, 100 * report.target) << "the victory pays 100 a point; picked-up coins come on top";
        EXPECT_EQ(report.health, t_.GetField("@GameHandler.Player", "HealthStatus.health").AsNumber());
        EXPECT_GT(report.seconds, 0);
        EXPECT_TRUE(t_.Active("@GameHandler.MC_Canvas"));
    }
}

TEST_F(Bot, RevivesAfterADeathOrGivesUpWhenItMayNot) {
    struct Case {
        int maxRevives;
        AutoPilot::Outcome outcome;
        int revives;
        const char* reason;
    };
    for (const Case& c : {Case{1, AutoPilot::Outcome::Won, 1, ""},
                          Case{0, AutoPilot::Outcome::Lost, 0, "no revive left after 1 death"}}) {
        SCOPED_TRACE(c.maxRevives);
        Start(1, 0);
        // The test weakens the robot and brings a soldier close; the bot only plays.
        t_.SetField("@GameHandler.Player", "HealthStatus.health", Value(1.0));
        const Vec3 start = t_.Pos("/Levels/Level1/StartPoint");
        t_.Put("/Levels/Level1/Enemies/Enemy1", {start.x, start.y, start.z + 8});
        AutoPilot::Limits limits;
        limits.maxRevives = c.maxRevives;
        AutoPilot pilot(t_.game(), steering_, limits);
        EXPECT_EQ(Play(pilot, 1, 0), c.outcome);
        const MissionReport& report = pilot.report();
        EXPECT_EQ(report.deaths, 1);
        EXPECT_EQ(report.revives, c.revives);
        EXPECT_EQ(report.reason, c.reason);
        EXPECT_EQ(t_.Active("@GameHandler.MF_Canvas"), c.outcome == AutoPilot::Outcome::Lost);
    }
}

TEST_F(Bot, FightsOnFromEveryFormThePlayerSwitchesTo) {
    // The form buttons of the robot's canvas, pressed once the briefing is closed.
    for (const char* form : {"/Forms/Arcanvas/PlayerBtns/Robot_Button_1", "/Forms/Arcanvas/PlayerBtns/Robot_Button_2",
                             "/Forms/Arcanvas/PlayerBtns/Robot_Button_3/UFO_Btn",
                             "/Forms/Arcanvas/PlayerBtns/Robot_Button_3/Drone_Btn",
                             "/Forms/Arcanvas/PlayerBtns/Robot_Button_3/Bike_Btn"}) {
        SCOPED_TRACE(form);
        Start(40, 1);
        AutoPilot pilot(t_.game(), steering_, {});
        std::string error;
        ASSERT_TRUE(pilot.Begin(40, 1, error)) << error;
        // The bot skips the cutscene and closes the briefing.
        for (int frame = 0; frame < kBriefingFrames && (t_.Active("@GameHandler.InstructionPanel") ||
                                            t_.Active("@GameHandler.CutSceneCanvas"));
             ++frame)
            Step(pilot);
        t_.Press(form);
        t_.Wait(5);
        ASSERT_NE(t_.GetShared("Transformation.vehicleNumber").AsNumber(), 0);
        for (int frame = 0; frame < kMaxFrames && pilot.outcome() == AutoPilot::Outcome::Playing; ++frame)
            Step(pilot);
        EXPECT_EQ(pilot.outcome(), AutoPilot::Outcome::Won) << pilot.report().reason;
    }
}

TEST_F(Bot, FightsFromAVehicleTheLevelKeepsItIn) {
    Start(10, 3);
    AutoPilot pilot(t_.game(), steering_, {});
    std::string error;
    ASSERT_TRUE(pilot.Begin(10, 3, error)) << error;
    for (int frame = 0; frame < kBriefingFrames && (t_.Active("@GameHandler.InstructionPanel") ||
                                        t_.Active("@GameHandler.CutSceneCanvas"));
         ++frame)
        Step(pilot);
    // Into the tank, with no way back to the robot, as on a tank level.
    t_.Press("/Forms/Arcanvas/PlayerBtns/Robot_Button_2");
    t_.Wait(5);
    t_.Object("/Forms/Carcanvas/tank_Btns/Robot")->SetActive(false);
    for (int frame = 0; frame < kMaxFrames && pilot.outcome() == AutoPilot::Outcome::Playing &&
                        t_.GetShared("GameHandler.NOK").AsNumber() < 3;
         ++frame)
        Step(pilot);
    EXPECT_EQ(t_.GetShared("GameHandler.NOK").AsNumber(), 3);
    // A tank that died would have been removed: these came from it.
    ASSERT_EQ(t_.Tagged("Player").size(), 1u);
    EXPECT_EQ(t_.Tagged("Player")[0].path, "/Tank_3");
    EXPECT_EQ(pilot.report().deaths, 0);
}

TEST_F(Bot, WalksIntoAnObjectiveTheMiniMapShowsAndLeavesOneThatStays) {
    struct Case {
        const char* what;
        bool counts;  // the level's script takes it and counts it
        int target;
    };
    for (const Case& c : {Case{"a pickup that counts", true, 3}, Case{"a marker nothing takes", false, 2}}) {
        SCOPED_TRACE(c.what);
        Start(1, 0);
        // Beside the start, nearer than the enemies.
        GameObject* level = t_.Object("/Levels/Level1");
        ASSERT_NE(level, nullptr);
        const Vec3 start = t_.Pos("/Levels/Level1/StartPoint");
        const Vec3 at = start + Vec3{-8, 0, -6};
        GameObject& pickup = t_.game().CreateObject("Pickup", &level->transform());
        pickup.transform().SetPosition(at);
        pickup.AddComponent<BoxCollider>().isTrigger = true;
        pickup.GetComponent<BoxCollider>()->size = {1.5f, 2, 1.5f};
        pickup.AddComponent<MiniMapMarker>().target = &pickup;
        if (c.counts) pickup.AddComponent<PickupProbe>();
        t_.SetShared("level_setting.enemies_count", Value(static_cast<double>(c.target)));
        AutoPilot pilot(t_.game(), steering_, {});
        EXPECT_EQ(Play(pilot, 1, 0), AutoPilot::Outcome::Won) << pilot.report().reason;
        EXPECT_EQ(t_.Exists("/Levels/Level1/Pickup"), !c.counts);
        EXPECT_EQ(pilot.report().progress, c.target);
        if (!c.counts) {
            const Vec3 robot = t_.Pos("@GameHandler.Player");
            EXPECT_GT(std::hypot(robot.x - at.x, robot.z - at.z), 5) << "it went on to the enemies";
        }
    }
}

TEST_F(Bot, GivesUpALevelItCannotFinishAndSaysWhy) {
    Start(2, 1);
    const int levelTarget = static_cast<int>(t_.GetShared("level_setting.enemies_count").AsNumber());
    ASSERT_GT(levelTarget, 1);
    // A target beyond the level's objectives: nothing the bot does can reach it.
    t_.SetShared("level_setting.enemies_count", Value(99.0));
    AutoPilot::Limits limits;
    limits.stuckSeconds = 20;
    AutoPilot pilot(t_.game(), steering_, limits);
    EXPECT_EQ(Play(pilot, 2, 1), AutoPilot::Outcome::GaveUp);
    const MissionReport& report = pilot.report();
    EXPECT_FALSE(report.won);
    EXPECT_EQ(report.progress, levelTarget) << "every objective of the level was done first";
    EXPECT_EQ(report.target, 99);
    EXPECT_EQ(report.reason, "no progress for 20 s: nothing left to find");
    EXPECT_EQ(report.stars, 0);
}

}  // namespace
}  // namespace ms
