// The building that flashes dark: 30 plane hits or one missile, dark for 3 s
// after the last blast, and the blast's effect spawned below it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/effects/building_glow.hpp"

namespace ms {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;

class BuildingGlow : public ::testing::Test {
protected:
    void SetUp() override {
        game_.log().SetEcho(false);
        GameObject& effect = game_.CreateAsset("Blast");
        effect.AddComponent<MeshRenderer>().model = "sphere";
        GameObject& building = game_.CreateObject("Building");
        building.transform().localPosition = {4, 10, 6};
        building.AddComponent<BoxCollider>().isTrigger = true;
        building.GetComponent<BoxCollider>()->size = {4, 20, 4};
        walls_ = &building.AddComponent<MeshRenderer>();
        walls_->material = "glow";
        GameObject& roof = game_.CreateObject("Roof", &building.transform());
        roof_ = &roof.AddComponent<MeshRenderer>();
        glow_ = &building.AddComponent<building_glow>();
        glow_->Blast_particles = &effect;
        glow_->buidling_down = 9;
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game_.Frame(kStep);
    }

    // Sends one object with this tag into the building; it arrives at the next step.
    void Hit(const char* tag) {
        GameObject& hitter = game_.CreateObject(tag);
        hitter.SetTag(tag);
        hitter.transform().localPosition = {4, 10, 6};
        hitter.AddComponent<SphereCollider>().radius = 0.5f;
        Frames(1);
    }

    bool Dark() const { return walls_->material == "black" && roof_->material == "black"; }
    int Blasts() const {
        int n = 0;
        for (const auto& o : game_.objects())
            if (o->name.starts_with("Blast") && !o->IsRemoved()) ++n;
        return n;
    }

    Game game_;
    MeshRenderer* walls_ = nullptr;
    MeshRenderer* roof_ = nullptr;
    building_glow* glow_ = nullptr;
};

TEST_F(BuildingGlow, ThirtyPlaneHitsDarkenItForThreeSeconds) {
    EXPECT_EQ(glow_->Total_materials, 2);
    EXPECT_EQ(glow_->CurrentPosition, Vec3(4, 10, 6));
    for (int i = 0; i < 29; ++i) Hit("E_Plane");
    EXPECT_EQ(glow_->count, 29);
    EXPECT_FALSE(Dark());
    EXPECT_EQ(game_.FindWithTag("E_Plane"), nullptr);  // every plane destroyed
    EXPECT_FALSE(game_.log().Contains("before"));
    Hit("E_Plane");
    EXPECT_TRUE(Dark());
    EXPECT_EQ(glow_->count, 0);
    EXPECT_TRUE(game_.log().Contains("before"));
    ASSERT_EQ(Blasts(), 1);
    for (const auto& o : game_.objects()) {
        if (o->name.starts_with("Blast")) {
            EXPECT_EQ(o->transform().position(), Vec3(4, 1, 6));
        }
    }
    Frames(80);  // 1.6 s: the effect is gone, the building still dark
    EXPECT_EQ(Blasts(), 0);
    EXPECT_TRUE(Dark());
    Frames(75);  // past 3 s
    EXPECT_FALSE(Dark());
    EXPECT_EQ(walls_->material, "glow");
    EXPECT_EQ(roof_->material, "default");
}

TEST_F(BuildingGlow, AMissileBlastsAtOnceAndAnotherDuringTheDarkTimeStartsItsOwn) {
    Hit("E_Plane");
    Hit("missile");
    EXPECT_TRUE(Dark());
    EXPECT_EQ(glow_->count, 0);  // plane hits count again from 0
    EXPECT_EQ(game_.FindWithTag("missile"), nullptr);
    Frames(100);  // 2 s
    Hit("missile");
    Frames(75);  // 3.5 s after the first, 1.5 s after the second
    EXPECT_TRUE(Dark());
    Frames(80);
    EXPECT_FALSE(Dark());
    Hit("Untagged");
    EXPECT_FALSE(Dark());
    EXPECT_EQ(glow_->count, 0);
}

}  // namespace
}  // namespace ms
