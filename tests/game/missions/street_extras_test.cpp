// The mission street's pieces outside the levels: the tip picture that the H
// key shows and hides, barrels that go at the twentieth fire hit, and the
// marker cube that goes when the player walks into it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"

namespace ms {
namespace {

class StreetExtras : public ::testing::Test {
protected:
    void SetUp() override {
        t_.SetKey("CurrentLevel", 1);
        t_.Scene("Main_Scene");
    }
    // A burning shot of the fire attack, as the physics sees it.
    void Flame(const std::string& name) {
        GameObject& flame = t_.game().CreateObject(name);
        flame.SetTag("fire");
        auto& sphere = flame.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.3f;
        flame.transform().SetPosition({0, 40, -200});
    }
    TestGame t_;
};

TEST_F(StreetExtras, TheTipPictureStartsHiddenAndTheHKeyTogglesIt) {
    EXPECT_FALSE(t_.GetField("@ShowTip", "ShowTip.show").AsBool());
    EXPECT_EQ(t_.GetField("@ShowTip", "ShowTip.tip").AsString(), "tip_controls");
    t_.Input("H", 1);
    t_.Frames(2);
    t_.Input("H", 0);
    t_.Frames(1);
    EXPECT_TRUE(t_.GetField("@ShowTip", "ShowTip.show").AsBool());
    t_.Input("H", 1);
    t_.Frames(1);
    EXPECT_FALSE(t_.GetField("@ShowTip", "ShowTip.show").AsBool());
}

TEST_F(StreetExtras, ABarrelBurnsDownAtTheTwentiethFireHitAndOthersStand) {
    for (int i = 0; i < 20; ++i) Flame("Flame" + std::to_string(i));
    for (int i = 0; i < 19; ++i) t_.Enter("Flame" + std::to_string(i), "/StreetExtras/Barrel_0");
    t_.Wait(0.05);
    EXPECT_EQ(t_.GetField("/StreetExtras/Barrel_0", "ball_destroy.count").AsNumber(), 19);
    EXPECT_TRUE(t_.Exists("/StreetExtras/Barrel_0"));
    t_.Enter("Flame19", "/StreetExtras/Barrel_0");
    t_.Wait(0.05);
    EXPECT_FALSE(t_.Exists("/StreetExtras/Barrel_0"));
    EXPECT_TRUE(t_.Exists("/StreetExtras/Barrel_1"));
    EXPECT_TRUE(t_.Exists("/StreetExtras/Barrel_2"));
}

TEST_F(StreetExtras, TheMarkerCubeGoesWhenThePlayerWalksIntoIt) {
    ASSERT_TRUE(t_.Exists("/StreetExtras/MarkerCube"));
    t_.Enter("#Player", "/StreetExtras/MarkerCube");
    t_.Wait(0.05);
    EXPECT_FALSE(t_.Exists("/StreetExtras/MarkerCube"));
}

}  // namespace
}  // namespace ms
