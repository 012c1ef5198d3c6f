// The robot's powers: the robot's animation, then after the wind-up the power
// sound, the robot's effect at the "Power1" point and its effect plane for 0.5 s.
// The ball attack hides its canvas while its fire is released.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/player/attacks_fixture.hpp"

namespace ms::attacks_test {
namespace {

struct PowerRow {
    const char* operation;
    const char* animation;
    double windUp;
    double effectSeconds;
    int charge;  // Power_Count after the press
    bool animatesPowerButton;
};

void PrintTo(const PowerRow& row, std::ostream* os) { *os << row.operation; }

class RobotPowers : public ::testing::TestWithParam<PowerRow> {};

TEST_P(RobotPowers, ReleaseTheChosenRobotsEffectAfterTheWindUp) {
    const PowerRow& row = GetParam();
    ArenaTest a(1);  // the second robot: its effect template and plane
    auto powerSounds = [&] { return a.t.GetField("/Sounds/Power", "AudioSource.timesPlayed").AsNumber(); };
    const double soundsBefore = powerSounds();  // it plays on awake
    a.t.Call("/Attacks", std::string("Attacks.") + row.operation);
    EXPECT_EQ(a.Shared("Power_Count"), row.charge);
    EXPECT_EQ(a.t.GetField("/Robots/R1", "Animator.state").AsString(), row.animation);
    EXPECT_EQ(a.t.GetField("/HUD/Button", "Animator.state").AsString() == "button", row.animatesPowerButton);

    a.t.Wait(row.windUp - 0.05);
    EXPECT_TRUE(a.Copies("Effect1").empty());
    EXPECT_FALSE(a.t.Active("/Fx/Plane1"));
    a.t.Wait(0.1);
    ASSERT_EQ(a.Copies("Effect1").size(), 1u);
    EXPECT_TRUE(a.Copies("Effect0").empty());
    EXPECT_EQ(a.Copies("Effect1")[0]->transform().position(), PointPosition(1));
    EXPECT_EQ(a.Copies("Effect1")[0]->transform().rotation(), Quat::Identity());
    EXPECT_EQ(powerSounds(), soundsBefore + 1);
    EXPECT_TRUE(a.t.Active("/Fx/Plane1"));
    EXPECT_FALSE(a.t.Active("/Fx/Plane0"));

    a.t.Wait(0.5);  // 0.55 s after the effect
    EXPECT_FALSE(a.t.Active("/Fx/Plane1"));
    a.t.Wait(row.effectSeconds - 0.65);
    EXPECT_EQ(a.Copies("Effect1").size(), 1u);
    a.t.Wait(0.2);
    EXPECT_TRUE(a.Copies("Effect1").empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RobotPowers,
                         ::testing::Values(PowerRow{"Power1", "Quill_RPG_Mage_Skill03_Demo", 1.25, 3, 0, false},
                                           PowerRow{"power2", "Attack10_3", 1.8, 4, 1, true},
                                           PowerRow{"power3", "Attack10_3", 1.8, 4, 1, true},
                                           PowerRow{"power4", "Attack10_3", 1.8, 4, 1, true}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST(BallAttack, HidesItsCanvasReleasesFireAfterTheWindUpAndShowsTheCanvasASecondLater) {
    ArenaTest a;
    a.t.Call("/Attacks", "Attacks.ball_attack");
    EXPECT_FALSE(a.t.Active("/Ball"));
    EXPECT_EQ(a.t.GetField("/Ball/Rino", "Animator.state").AsString(), "Quill_RPG_Mage_Attack02_Demo");
    EXPECT_EQ(a.t.GetField("/Ball/Button3", "Animator.state").AsString(), "button");
    a.t.Wait(0.75);
    EXPECT_TRUE(a.Copies("Fire").empty());
    a.t.Wait(0.1);
    ASSERT_EQ(a.Copies("Fire").size(), 1u);
    EXPECT_EQ(a.Copies("Fire")[0]->transform().position(), PointPosition(16));
    EXPECT_EQ(a.Copies("Fire")[0]->transform().rotation(), Quat::Identity());
    EXPECT_EQ(a.t.GetField("/Sounds/Dino", "AudioSource.timesPlayed").AsNumber(), 1);
    a.t.Wait(0.9);  // 1.75 s after the press
    EXPECT_FALSE(a.t.Active("/Ball"));
    a.t.Wait(0.1);
    EXPECT_TRUE(a.t.Active("/Ball"));
    EXPECT_EQ(a.Shared("Power_Count"), 1);  // no charge
}

}  // namespace
}  // namespace ms::attacks_test
