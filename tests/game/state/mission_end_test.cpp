// The end of a mission: stars from the robot's health, the coin reward and
// double coins, the revive panel and both kinds of revive, and failure.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/harness.hpp"
#include "game/state/GameHandler.hpp"
#include "tests/game/state/mission_fixture.hpp"

namespace ms::mission_test {
namespace {

// Plays the end of a mission in the scene from MissionContent. A test starts a level, then forces
// a win or a death through shared state and checks the panels, the stored keys and the clock.
class MissionEnd : public ::testing::Test {
protected:
    void Start(int level = 1) {
        t_.SetKey("CurrentLevel", level);
        t_.Scene("Mission");
    }
    // The mission is won when the kill count reaches the target, so both are set to the same
    // number; the frame lets the scene notice it. The number also sets the reward, at 100 coins a
    // kill.
    void Win(int nok) {
        t_.SetShared("GameHandler.NOK", nok);
        t_.SetShared("level_setting.enemies_count", nok);
        t_.Frames(1);
    }
    // Must be declared before t_, which is built from its path.
    MissionContent content_;
    TestGame t_{content_.path()};
};

struct StarsCase {
    int health;
    int stars;  // 0: nothing stored
};

class MissionStars : public MissionEnd, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(MissionStars, StarsFollowTheRobotsHealthWithInclusiveThresholds) {
    Start();
    // No win gives 9 stars, so a 9 still there afterwards proves that nothing was written. That is
    // the case at health -1, where the level is still stored as won.
    t_.SetShared("GameHandler.starsnumber", 9);
    t_.SetField("/Robots/R0", "HealthStatus.health", GetParam().health);
    Win(2);
    EXPECT_EQ(t_.Key("Stars1"), GetParam().stars);
    EXPECT_EQ(t_.GetShared("GameHandler.starsnumber").AsNumber(), GetParam().stars ? GetParam().stars : 9);
    EXPECT_EQ(t_.Key("Level1"), 1);
}

// The values sit on both sides of each threshold: 100 and up gives three stars, 70 to 99 two, 0 to
// 69 one, and below 0 none.
INSTANTIATE_TEST_SUITE_P(Health, MissionStars,
                         ::testing::Values(StarsCase{120, 3}, StarsCase{100, 3}, StarsCase{99, 2}, StarsCase{70, 2},
                                           StarsCase{69, 1}, StarsCase{0, 1}, StarsCase{-1, 0}));

TEST_F(MissionEnd, VictoryPaysAHundredPerKillAfterThreeSecondsAndDoubleCoinsPaysOnce) {
    t_.SetKey("Score", 50);
    Start();
    Win(7);
    EXPECT_TRUE(t_.Active("/McTextGM"));
    EXPECT_EQ(t_.GetField("/McTextGM/Text", "Animator.state").AsString(), "MC_textAnim");
    EXPECT_EQ(t_.GetField("/Robots/R0", "Animator.state").AsString(), "Victory2");
    EXPECT_FALSE(t_.Active("/HUD"));
    EXPECT_TRUE(t_.Active("/McP"));
    // The reward comes about 3 s after the win, so the checks stand at 2.9 and 3.1 s. Seven kills
    // pay 700, which takes the balance from 50 to 750.
    t_.Wait(2.9);
    EXPECT_FALSE(t_.Active("/MC"));
    EXPECT_EQ(t_.Key("Score"), 50);
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Active("/MC"));
    EXPECT_FALSE(t_.Active("/McP"));
    EXPECT_EQ(t_.Key("Score"), 750);
    EXPECT_EQ(t_.Text("/MC/Score"), "700");

    // This call notes what the rewarded video is for, and the next one stands for its reward.
    // Together they add the 700 just once, 750 to 1450, while the panel shows the doubled win of
    // 1400.
    t_.Call("GameHandler", "GameHandler.Real_Double_Coins");
    EXPECT_EQ(t_.GetShared("RewardedVideo.Reward_Check").AsString(), "Double_The_Coins");
    t_.Call("GameHandler", "GameHandler.Real_Double_Coinss");
    EXPECT_EQ(t_.Key("Score"), 1450);
    EXPECT_EQ(t_.Text("/MC/Score"), "1400");
    EXPECT_FALSE(t_.Interactable("/MC/Double"));
}

TEST_F(MissionEnd, DecliningDoubleCoinsPaysTheShareAgainAndRestartsTheClock) {
    Start();
    Win(7);
    t_.Wait(3.1);
    // The video panel and the stopped clock are set up by hand, so that the call has something to
    // undo.
    t_.Object("/MC/Watch")->SetActive(true);
    t_.game().time().timeScale = 0;
    t_.Call("GameHandler", "GameHandler.CancelDoubleCoins");
    EXPECT_EQ(t_.Key("Score"), 1400);
    EXPECT_EQ(t_.Text("/MC/Score"), "700");
    EXPECT_FALSE(t_.Active("/MC/Watch"));
    EXPECT_FLOAT_EQ(t_.TimeScale(), 1);
}

struct BigWinCase {
    int balance;
    int kills;
    // One value serves both checks because every case ends at the top of int, where doubling can
    // add nothing more.
    int paid;         // the balance after the win, and after double coins
    const char* won;  // the win shown on the victory panel
};

class MissionBigWins : public MissionEnd, public ::testing::WithParamInterface<BigWinCase> {};

TEST_P(MissionBigWins, TheBalanceStopsAtTheTopAndAWinNeverTakesCoins) {
    const BigWinCase& c = GetParam();
    t_.SetKey("Score", c.balance);
    Start();
    Win(c.kills);
    t_.Wait(3.1);
    EXPECT_EQ(t_.Key("Score"), c.paid);
    EXPECT_EQ(t_.Text("/MC/Score"), c.won);
    EXPECT_EQ(t_.Text("/HUD/Score"), std::to_string(c.paid));

    // From a full balance a plain int sum would overflow, and a win could turn the balance
    // negative. Doubling and declining must both leave it where it is.
    t_.Call("GameHandler", "GameHandler.Real_Double_Coinss");
    EXPECT_EQ(t_.Key("Score"), c.paid);
    t_.Call("GameHandler", "GameHandler.CancelDoubleCoins");
    EXPECT_EQ(t_.Key("Score"), c.paid);
}

constexpr int kMaxCoins = std::numeric_limits<int>::max();
// The last case goes over the limit before the balance is touched: 30000000 * 100 is 3000000000,
// so the win itself is held at 2147483647, and adding it to 50 is held again.
INSTANTIATE_TEST_SUITE_P(Balances, MissionBigWins,
                         ::testing::Values(BigWinCase{2147483600, 2, kMaxCoins, "200"},
                                           BigWinCase{kMaxCoins, 7, kMaxCoins, "700"},
                                           // 100 coins a kill would be more than an int holds
                                           BigWinCase{50, 30000000, kMaxCoins, "2147483647"}),
                         [](const ::testing::TestParamInfo<BigWinCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ. A negative balance would put a minus sign in the name, and
                             // two cases with the same balance and kills would clash.
                             return "Balance" + std::to_string(info.param.balance) + "Kills" +
                                    std::to_string(info.param.kills);
                         });

TEST_F(MissionEnd, LeavingDuringTheVictoryTextKeepsTheWonFlagButPaysNothing) {
    Start();
    Win(3);
    t_.Wait(1);
    // One second in, the win is already stored but its coins are still to come. Leaving the scene
    // now drops the pending payment.
    t_.Call("GameHandler", "GameHandler.Next");
    t_.Frames(1);
    EXPECT_EQ(t_.Key("Level1"), 1);
    EXPECT_EQ(t_.Key("Score"), 0);
}

TEST_F(MissionEnd, ThePlayersDeathOpensTheRevivePanelAtTimeScaleZero) {
    Start();
    t_.Kill("/Robots/R0");
    EXPECT_TRUE(t_.GetShared("GameHandler.PlayerDead").AsBool());
    // The death is flagged at once, but the panel only opens when the next frame acts on the flag.
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Restore"));
    EXPECT_FALSE(t_.Active("/CarCanvas"));
    EXPECT_FALSE(t_.Active("/MF"));
    EXPECT_FLOAT_EQ(t_.TimeScale(), 0);
    EXPECT_FALSE(t_.GetShared("GameHandler.PlayerDead1").AsBool());
    EXPECT_TRUE(t_.Exists("/Robots/R0"));  // no car camera: nothing is removed
}

TEST_F(MissionEnd, DyingInTheCarRemovesTheWreckAndBringsBackTheRobotCamera) {
    Start();
    t_.Call("GameHandler", "GameHandler.SkipCutScene");
    // Sets up by hand what driving looks like: robot and robot camera off, a car tagged as the
    // player and a car camera on.
    t_.Object("/KitCam")->SetActive(false);
    t_.Object("/Robots/R0")->SetActive(false);
    GameObject& car = t_.game().CreateObject("Car");
    car.SetTag("Player");
    GameObject& carCam = t_.game().CreateObject("CarCam");
    carCam.SetTag("CarCamera");
    t_.SetShared("Transformation.vehicleNumber", 1);
    // The flag is raised directly, without a car that really dies; the next frame acts on it.
    t_.game().Shared<GameHandlerShared>().PlayerDead1 = true;
    t_.Frames(1);
    // The car is looked up by name because its object is gone and the reference must not be used
    // any more. The car camera is only switched off, so its reference still holds.
    EXPECT_FALSE(t_.Exists("Car"));
    EXPECT_FALSE(carCam.activeSelf());
    EXPECT_TRUE(t_.Active("/KitCam"));

    // Case B: robot back at its own place, no refill.
    t_.SetShared("Attacks.count", 0);
    // A place of its own for the robot, so that a revive which moved it would show.
    t_.Put("/Robots/R0", Vec3(8, 0, 9));
    t_.Call("GameHandler", "GameHandler.RealPlayerRestore");
    EXPECT_TRUE(t_.Active("/Robots/R0"));
    EXPECT_EQ(t_.GetField("/Robots/R0", "HealthStatus.health").AsNumber(), 120);
    EXPECT_EQ(t_.Pos("/Robots/R0"), Vec3(8, 0, 9));
    EXPECT_EQ(t_.GetShared("Attacks.count").AsNumber(), 0);
    EXPECT_FALSE(t_.Active("/Restore"));
    EXPECT_FLOAT_EQ(t_.TimeScale(), 1);
}

TEST_F(MissionEnd, ReviveInAFlyingFormPutsTheRobotWhereThePlayerStoodWithFullPowers) {
    Start();
    t_.Object("/Robots/R0")->SetActive(false);
    GameObject& ufo = *t_.Object("Ufo");
    ufo.SetActive(true);
    ufo.transform().SetPosition(Vec3(4, 3, -2));
    // The form decides the kind of revive: with 5 the robot takes the player's place and the
    // powers are refilled, with 1 in the test above neither happens.
    t_.SetShared("Transformation.vehicleNumber", 5);
    t_.SetShared("Attacks.count", 0);
    t_.SetShared("Attacks.Power_Count", 0);
    t_.SetShared("Attacks.UFO_Power_Count", 1);
    // The health and the three counters start below full, so each value checked after the revive
    // must have been written by it.
    t_.SetField("/Robots/R0", "HealthStatus.health", 30);
    t_.game().time().timeScale = 0;
    t_.Call("GameHandler", "GameHandler.RealPlayerRestore");
    EXPECT_TRUE(t_.Active("/Robots/R0"));
    EXPECT_EQ(t_.GetField("/Robots/R0", "HealthStatus.health").AsNumber(), 120);
    // The first active object tagged "Player" after the robot is back is the UFO, made before it.
    EXPECT_EQ(t_.Pos("/Robots/R0"), t_.Pos("Ufo"));
    EXPECT_NEAR(t_.Object("/Robots/R0")->transform().eulerAngles().y, 45, 1e-3);
    EXPECT_EQ(t_.GetShared("Attacks.count").AsNumber(), 3);
    EXPECT_EQ(t_.GetShared("Attacks.Power_Count").AsNumber(), 1);
    EXPECT_EQ(t_.GetShared("Attacks.UFO_Power_Count").AsNumber(), 3);
    EXPECT_EQ(t_.GetField("/KitCam", "FollowCamera.target").AsString(), "/Robots/R0");
    EXPECT_FLOAT_EQ(t_.TimeScale(), 1);
    EXPECT_EQ(t_.GetShared("Transformation.vehicleNumber").AsNumber(), 5);  // kept until the next switch
}

TEST_F(MissionEnd, DecliningTheReviveFailsTheMission) {
    Start();
    t_.Kill("/Robots/R0");
    t_.Frames(1);
    t_.Call("GameHandler", "GameHandler.CancelRestore");
    EXPECT_TRUE(t_.Active("/MF"));
    EXPECT_FALSE(t_.Active("/Restore"));
    EXPECT_TRUE(t_.Active("/MfTextGM"));
    EXPECT_EQ(t_.GetField("/Sounds/MF", "AudioSource.timesPlayed").AsNumber(), 1);
    EXPECT_FLOAT_EQ(t_.TimeScale(), 1);
    // The failure panel and its sound come with the call itself, but the robot is only gone after
    // another frame.
    t_.Frames(1);
    EXPECT_FALSE(t_.Exists("/Robots/R0"));
    t_.Wait(3.1);
    EXPECT_FALSE(t_.Active("/MfTextGM"));
}

}  // namespace
}  // namespace ms::mission_test
