// Special attacks: the press spends the charge and locks the button; the
// missiles come after the attack's delay at its points; the button is locked
// until 5 s after the firing; the missiles are removed 4 s after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.hpp"
#include "tests/game/player/attacks_fixture.hpp"

namespace ms::attacks_test {
namespace {

struct SpecialRow {
    const char* operation;
    const char* button;
    const char* charge;  // "" for none
    double delay;
    const char* copyTag;
    std::vector<int> points;  // x of the points they are spawned at
    bool aimedByDrone;
};

void PrintTo(const SpecialRow& row, std::ostream* os) { *os << row.operation; }

// A delay of 0 means the missiles are already there when the press returns. The points are x
// values from PointTags, and a row must list all of them, since the number of copies is compared
// too.
const SpecialRow kSpecials[] = {
    {"specialattack", "/HUD/Button2", "count", 0.6, "Missile", {2, 3}, false},
    {"carSpecialAttack", "/HUD/carButtonMissile", "", 0, "Missile", {4, 5}, false},
    {"tankSpecialAttack", "/HUD/CarRocket/tankButtonMissile", "count_TAnk", 0, "Missile", {9, 10}, false},
    {"bikeSpecialAttack", "/HUD/BikeRocket/bikeButtonMissile", "Bike_Power_Count", 0, "Missile", {11, 12}, false},
    {"SpiderSpecialattack", "/HUD/SpiderButtonMissile", "", 0.6, "Missile", {6, 7}, false},
    {"Jetspecialattack", "/HUD/JetRocket/Jet_btn_missile", "JET_Power_Count", 0.6, "Missile", {8}, true},
    {"Helispecialattack", "/HUD/Heli_btn_missile", "", 0.6, "Missile", {13}, false},
    {"UFOspecialattack", "/HUD/UFO_btn_missile", "", 0.6, "Missile", {15}, false},
    {"UFOspecialattack1", "/HUD/UfoRocket/UFO_btn_missile1", "UFO_Power_Count", 0.6, "Fire", {14}, false},
};

class SpecialAttacks : public ::testing::TestWithParam<SpecialRow> {};

TEST_P(SpecialAttacks, FireAfterTheirDelayAndLockTheButtonUntilFiveSecondsAfterFiring) {
    const SpecialRow& row = GetParam();
    ArenaTest a;
    // Looks at the first character: "" starts with the terminating zero, so rows without a charge
    // skip both the read here and the check after the press.
    const int chargeBefore = *row.charge ? a.Shared(row.charge) : 0;
    auto specialSounds = [&] { return a.t.GetField("/Sounds/Special", "AudioSource.timesPlayed").AsNumber(); };
    const double soundsBefore = specialSounds();  // it plays on awake

    a.t.Press(row.button);
    EXPECT_FALSE(a.t.Interactable(row.button));
    EXPECT_EQ(a.t.GetField(row.button, "Animator.state").AsString(), "button");
    if (*row.charge) EXPECT_EQ(a.Shared(row.charge), chargeBefore - 1);
    // Press itself advances the game by one frame, which later waits subtract so that the checks
    // fall at the intended times.
    const double sincePress = 1.0 / 60;  // the press step's frame

    // With a delay of 0.6 the first check comes 0.5 s after the press, with nothing fired, and the
    // second at 0.7 s, which is 0.1 s after the firing.
    if (row.delay > 0) {
        a.t.Wait(row.delay - 0.1 - sincePress);
        EXPECT_TRUE(a.Copies(row.copyTag).empty());
        EXPECT_EQ(specialSounds(), soundsBefore);
        a.t.Wait(0.2);
    }
    std::vector<GameObject*> copies = a.Copies(row.copyTag);
    ASSERT_EQ(copies.size(), row.points.size());
    EXPECT_EQ(specialSounds(), soundsBefore + 1);
    for (int x : row.points) {
        auto at = std::find_if(copies.begin(), copies.end(),
                               [&](GameObject* c) { return c->transform().position() == PointPosition(x); });
        ASSERT_NE(at, copies.end()) << "no copy at the point at x=" << x;
        // Usually the missile keeps its point's yaw, which equals x. The jet's is turned like the
        // drone, so at x = 8 it must face 135 degrees, not 8.
        const float yaw = row.aimedByDrone ? kDroneYaw : static_cast<float>(x);
        const Vec3 expected = Quat::Euler(0, yaw, 0) * Vec3::Forward();
        // Directions are compared with a small tolerance because the rotations go through float
        // trigonometry, where exact equality could fail.
        EXPECT_LT(((*at)->transform().forward() - expected).Length(), 1e-4f) << x;
    }

    // From here time counts from the firing, not the press. A delayed attack is already 0.1 s past
    // it, an immediate one a single frame, so both kinds share the waits below.
    const double sinceFiring = row.delay > 0 ? 0.1 : sincePress;
    a.t.Wait(3.8 - sinceFiring);
    EXPECT_EQ(a.Copies(row.copyTag).size(), row.points.size());
    a.t.Wait(0.3);  // 4.1 s after firing
    EXPECT_TRUE(a.Copies(row.copyTag).empty());
    a.t.Wait(0.8);  // 4.9 s
    EXPECT_FALSE(a.t.Interactable(row.button));
    a.t.Wait(0.2);  // 5.1 s
    EXPECT_TRUE(a.t.Interactable(row.button));
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialAttacks, ::testing::ValuesIn(kSpecials),
                         [](const auto& info) { return std::string(info.param.operation); });

// Robot 1 is chosen because index 0 is the fixture's default and would not show that the choice is
// followed.
TEST(SpecialAttack, TheRobotAttackPlaysItsAnimationOnTheChosenRobot) {
    ArenaTest a(1);
    a.t.Press("/HUD/Button2");
    EXPECT_EQ(a.t.GetField("/Robots/R1", "Animator.state").AsString(), "Quill_RPG_Mage_Attack02_Demo");
    EXPECT_NE(a.t.GetField("/Robots/R0", "Animator.state").AsString(), "Quill_RPG_Mage_Attack02_Demo");
}

// The jet attack suits this because it has a single point, so removing that one leaves nowhere to
// fire from. The charge goes down at the press, from 3 to 2, and is not given back.
TEST(SpecialAttack, AnAttackWhosePointIsRemovedDuringItsDelaySpendsTheChargeAndFiresNothing) {
    ArenaTest a;
    a.t.Press("/HUD/JetRocket/Jet_btn_missile");
    a.t.game().Destroy(*a.t.Object("/Forms/All/JetPower"));
    a.t.Wait(0.7);
    EXPECT_TRUE(a.Copies("Missile").empty());
    EXPECT_EQ(a.Shared("JET_Power_Count"), 2);
}

}  // namespace
}  // namespace ms::attacks_test
