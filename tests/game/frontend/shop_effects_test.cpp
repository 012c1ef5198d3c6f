// The shop's presentation: browse effects after their delays, the tapped
// robot's attack, and the panel of action buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/image.hpp"
#include "game/shop/InappAnimation.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace ms::frontend_test {
namespace {

// The effect template sits at x = 99, away from the places where effects play: x = 1 and 3 for the
// two browse effects and x = 0 for the muzzle. A copy can therefore be told from the template, and
// from other copies, by its x alone.
constexpr const char* kEffects = R"({"objects": [
  {"name": "Spark", "position": [99, 0, 0]},
  {"name": "E0", "position": [1, 0, 0], "components": [{"class": "InappParticel", "fields": {"Particle": "/Spark", "ExplodeSound": "/E0"}},
     {"class": "AudioSource", "fields": {"clip": "explosion"}}]},
  {"name": "E3", "position": [3, 0, 0], "components": [{"class": "InappParticel3", "fields": {"Particle": "/Spark"}}]},
  {"name": "Robot", "components": [{"class": "Animator"}, {"class": "BoxCollider"},
     {"class": "InappAnimation", "fields": {"Shoot_Particel": "/Spark", "Shoot_Position": "/Muzzle"}}]},
  {"name": "Muzzle", "position": [0, 2, 0]},
  {"name": "Panel", "components": [{"class": "Ui_Char_Panel", "fields": {"character": "/Robot", "acts_table": "/Panel/Table",
     "buttonPrefab": "/Panel/Template"}}], "children": [
     {"name": "Table"},
     {"name": "Template", "active": false, "components": [{"class": "RectTransform"}, {"class": "Image"},
        {"class": "Button"}], "children": [{"name": "Label", "components": [{"class": "Text"}]}]}]}
]})";

class ShopEffects : public ::testing::Test {
protected:
    // Copies of the effect template where effect `at` sits.
    int SparksAt(float x) {
        int n = 0;
        // Entries may be null and are skipped. The comparison of x is exact, which suits the small
        // whole numbers used in the scene. Inactive copies do not count.
        for (const auto& o : t_.game().objects())
            if (o && o->name == "Spark" && o->activeInHierarchy() && o->transform().position().x == x) ++n;
        return n;
    }
    Content content_{{{"Effects", kEffects}}, {}};
    TestGame t_{content_.path()};
};

// The waits add up from the scene load. The first copy appears between 1.2 and 1.35 s, the second
// between 1.35 and 2.55 s, and the first is gone by 3.75 s.
TEST_F(ShopEffects, EachEffectReplaysAfterItsOwnDelayAndGoesAfterASecondAndAHalf) {
    t_.Scene("Effects");
    t_.Wait(1.2);
    EXPECT_EQ(SparksAt(1), 0);
    t_.Wait(0.15);
    EXPECT_EQ(SparksAt(1), 1);
    EXPECT_EQ(SparksAt(3), 0);
    t_.Wait(1.2);  // 2.55 s
    EXPECT_EQ(SparksAt(3), 1);
    t_.Wait(1.2);  // 3.75 s: the first copy is gone
    EXPECT_EQ(SparksAt(1), 0);
    EXPECT_FALSE(t_.GetShared("InappParticel.particel_play").AsBool());

    // Setting the flag asks for another play. It was found cleared above, so each play uses up its
    // request, and 1.4 s again covers the first effect's delay.
    t_.SetShared("InappParticel.particel_play", true);
    t_.Wait(1.4);
    EXPECT_EQ(SparksAt(1), 1);
}

TEST_F(ShopEffects, ATappedRobotAttacksOnceAndIgnoresTapsFor3Point7Seconds) {
    t_.Scene("Effects");
    t_.Touch("Robot");
    EXPECT_EQ(t_.Object("Robot")->GetComponent<Animator>()->state, "Attack23");
    EXPECT_FALSE(t_.Object("Robot")->GetComponent<BoxCollider>()->enabled());
    // Overwrites the attack state, so a second tap that got through would show as a new attack.
    t_.SetField("Robot", "Animator.state", "idle");
    t_.Touch("Robot");
    EXPECT_EQ(t_.Object("Robot")->GetComponent<Animator>()->state, "idle");
    // The shot comes some time after the tap, at the muzzle, and its copy is gone a second later
    // while the robot still ignores taps.
    t_.Wait(1.75);
    EXPECT_EQ(SparksAt(0), 1);
    t_.Wait(1.0);
    EXPECT_EQ(SparksAt(0), 0);
    t_.Wait(1.0);  // 3.75 s
    EXPECT_TRUE(t_.Object("Robot")->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(t_.Object("Robot")->GetComponent<InappAnimation>()->enabled());
}

TEST_F(ShopEffects, TheActionPanelMakesOneButtonPerActionAndSelectsThePressedOne) {
    t_.Scene("Effects");
    GameObject* table = t_.Object("/Panel/Table");
    // Must hold before the children are read, since index 18 is the last of 19.
    ASSERT_EQ(table->transform().childCount(), 19);
    EXPECT_EQ(table->transform().GetChild(0)->gameObject().name, "Idle");
    EXPECT_EQ(table->transform().GetChild(18)->gameObject().name, "Dead4");
    EXPECT_EQ(t_.Text("/Panel/Table/ChangeToWeels/Label"), "ChangeToWeels");
    EXPECT_EQ(t_.GetField("/Panel/Table/ChangeToWeels/Label", "Text.fontSize").AsNumber(), 12);
    // Reads the red channel only, which is enough to tell the two shades apart: 0.5 for the
    // selected button and 0.345 for the others.
    auto grey = [&](const char* name) {
        return t_.Object(std::string("/Panel/Table/") + name)->GetComponent<Image>()->color.x;
    };
    EXPECT_FLOAT_EQ(grey("Idle"), 0.5f);
    EXPECT_FLOAT_EQ(grey("Attack"), 0.345f);
    // One press must do three things: play the action on the robot, brighten its button and dim
    // the one selected before.
    t_.Press("/Panel/Table/Attack");
    EXPECT_EQ(t_.Object("Robot")->GetComponent<Animator>()->state, "Attack");
    EXPECT_FLOAT_EQ(grey("Attack"), 0.5f);
    EXPECT_FLOAT_EQ(grey("Idle"), 0.345f);
}

}  // namespace
}  // namespace ms::frontend_test
