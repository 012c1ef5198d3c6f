// The light cone: its rim on the ellipse, cut where a ray meets a collider it
// collides with, its spotlight following its shape, and drawn with a box in its way.
#include <gtest/gtest.h>

#include <cmath>

#include "../../engine/render/render_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/effects/LightCone.hpp"
#include "reference_picture.hpp"

namespace ms {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;

class LightConeTest : public ::testing::Test {
protected:
    void SetUp() override { game_.log().SetEcho(false); }
    LightCone& AddCone(int wedges) {
        auto& cone = game_.CreateObject("Cone").AddComponent<LightCone>();
        cone.wedges = wedges;
        return cone;
    }
    // A thin slab square to `direction`, its near face `distance` from the origin.
    GameObject& AddSlab(Vec3 direction, float distance, const char* tag = "Untagged") {
        GameObject& slab = game_.CreateObject(std::string("Slab ") + tag);
        slab.SetTag(tag);
        const Vec3 d = direction.Normalized();
        slab.transform().localPosition = d * (distance + 0.1f);
        slab.transform().localRotation = Quat::LookRotation(d);
        slab.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.2f};
        return slab;
    }
    Game game_;
};

TEST_F(LightConeTest, WithNothingInRangeTheRimLiesOnItsEllipseAtFullLength) {
    LightCone& cone = AddCone(36);
    cone.width = 3;
    game_.Frame(kStep);
    ASSERT_EQ(cone.verts.size(), 37u);
    ASSERT_EQ(cone.tris.size(), 36u * 3);
    EXPECT_EQ(cone.verts[0], Vec3::Zero());
    for (int i = 0; i < 36; ++i) {
        const float a = 2 * kPi * i / 36;
        const Vec3 v = cone.verts[i + 1];
        EXPECT_NEAR(v.x, std::cos(a) * 3, 1e-4f);
        EXPECT_NEAR(v.y, std::sin(a) * 2, 1e-4f);
        EXPECT_EQ(v.z, 20);
        EXPECT_EQ(cone.hits[i], -1);
    }
    // The last triangle closes the rim on its first vertex.
    EXPECT_EQ(cone.tris[35 * 3 + 1], 1u);
    EXPECT_EQ(cone.tris[35 * 3 + 2], 36u);
    EXPECT_EQ(cone.mat->vertices().size(), 37u);
}

TEST_F(LightConeTest, AWallFiveAwayOnOneWedgePullsThatVertexInAlone) {
    LightCone& cone = AddCone(4);
    AddSlab({2, 0, 20}, 5);  // on wedge 0's line only
    AddSlab({0, 2, 20}, 7, "Glass");
    cone.collidesWith = {"Untagged", "Wall"};  // glass lets the light through
    game_.Frame(kStep);
    EXPECT_NEAR(cone.hits[0], 5, 0.02f);  // ray casts are good to about a centimetre
    EXPECT_NEAR(cone.verts[1].Length(), cone.hits[0], 1e-4f);
    EXPECT_NEAR(cone.verts[1].x / cone.verts[1].z, 0.1f, 1e-4f);  // still on its own line
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(cone.hits[i], -1);
        EXPECT_NEAR(cone.verts[i + 1].z, 20, 1e-4f);
    }
    cone.collidesWith = {"Glass"};
    game_.Frame(kStep);
    EXPECT_EQ(cone.hits[0], -1);
    EXPECT_NEAR(cone.hits[1], 7, 0.02f);
    // The cone turns with its object: the wall now lies on another wedge's line.
    cone.collidesWith.clear();
    cone.transform().localRotation = Quat::AngleAxis(90, Vec3::Forward());
    game_.Frame(kStep);
    EXPECT_NEAR(cone.hits[3], 5, 0.02f);
}

// The rays are cast again only when their answer can differ: until then the
// mesh is left as it is and not uploaded again.
TEST_F(LightConeTest, ItCastsAgainWhenWhatItCanMeetChanges) {
    LightCone& cone = AddCone(4);
    GameObject& slab = AddSlab({2, 0, 20}, 5, "Wall");
    cone.collidesWith = {"Wall"};
    game_.Frame(kStep);
    ASSERT_NEAR(cone.hits[0], 5, 0.02f);
    const std::uint32_t version = cone.mat->version();
    game_.Frame(kStep);
    game_.Frame(kStep);
    EXPECT_EQ(cone.mat->version(), version);

    slab.transform().localPosition *= 8.0f / 5;
    game_.Frame(kStep);
    EXPECT_NEAR(cone.hits[0], 8, 0.1f);

    slab.SetTag("Glass");
    game_.Frame(kStep);
    EXPECT_EQ(cone.hits[0], -1);

    slab.SetTag("Wall");
    game_.Frame(kStep);
    EXPECT_NEAR(cone.hits[0], 8, 0.1f);
    slab.SetActive(false);
    game_.Frame(kStep);
    EXPECT_EQ(cone.hits[0], -1);

    // Vertices written from outside are cast over again, as every frame before.
    slab.SetActive(true);
    game_.Frame(kStep);
    cone.verts[1] = Vec3::Zero();
    game_.Frame(kStep);
    EXPECT_NEAR(cone.verts[1].Length(), 8, 0.1f);
    EXPECT_EQ(cone.mat->vertices(), cone.verts);
}

TEST_F(LightConeTest, ItsSpotlightFollowsTheConesShapeColourAndSwitch) {
    LightCone& cone = AddCone(8);
    game_.Frame(kStep);
    Light* light = cone.lt.get();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, Light::Type::Spot);
    const float fullAngle = std::atan2(2.0f, 20.0f) * 360 / kPi;
    EXPECT_NEAR(light->spotAngle, fullAngle, 1e-4f);
    EXPECT_NEAR(light->range, 20, 1e-5f);
    EXPECT_EQ(light->color, Vec3(1, 1, 1));

    cone.spotAnglePercent = 50;
    cone.rangePercent = 25;
    cone.dist = 10;
    game_.Frame(kStep);
    EXPECT_NEAR(light->spotAngle, std::atan2(2.0f, 10.0f) * 360 / kPi * 0.5f, 1e-4f);
    EXPECT_NEAR(light->range, 2.5f, 1e-5f);

    cone.SetColor({1, 0.5f, 0.2f, 0.4f});
    cone.spotlightEnabled = false;
    game_.Frame(kStep);
    EXPECT_EQ(light->color, Vec3(1, 0.5f, 0.2f));
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(cone.mat->color, Vec3(1, 0.5f, 0.2f));
    EXPECT_FLOAT_EQ(cone.mat->alpha, 0.4f);
}

}  // namespace

namespace render_test {
namespace {

using LightConeRender = RenderTest;

// Seen from the side, a cone shines along +X and down onto a grey floor; a box
// stands in the lower part of its way, so that part of the rim stops at the box
// and the rest of the beam goes on to light the floor beyond.
TEST_F(LightConeRender, TheConeStopsAtABoxAndItsSpotlightLightsTheFloor) {
    Camera& camera = AddCamera("Camera", 0, {0.02f, 0.02f, 0.05f});
    camera.transform().localPosition = {6, 2, -14};
    GameObject& sun = game_.CreateObject("Sun");
    sun.AddComponent<Light>().intensity = 0.15f;
    sun.transform().localRotation = Quat::Euler(60, 0, 0);
    GameObject& floor = game_.CreateObject("Floor");
    floor.transform().localPosition = {6, -2, 0};
    floor.transform().localScale = {2, 1, 2};
    auto& ground = floor.AddComponent<MeshRenderer>();
    ground.model = "plane";
    ground.color = {0.35f, 0.35f, 0.38f};
    MeshRenderer& box = AddCube({7, -1, 0}, {0.8f, 0.6f, 0.3f}, "Box");
    box.transform().localScale = {1, 2, 2};
    box.gameObject().AddComponent<BoxCollider>();

    GameObject& lamp = game_.CreateObject("Lamp");
    lamp.transform().localPosition = {0, 2, 0};
    lamp.transform().localRotation = Quat::Euler(20, 90, 0);  // along +X and down
    LightCone& cone = lamp.AddComponent<LightCone>();
    cone.dist = 14;
    cone.width = cone.height = 2.5f;
    cone._color = {1, 0.9f, 0.6f, 0.35f};
    cone.rangePercent = 150;

    Draw();
    const RgbaImage image = Draw();
    EXPECT_GT(renderer_->lastStats().instances, 0);
    int cut = 0;
    for (float h : cone.hits) cut += h >= 0 ? 1 : 0;
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, cone.wedges);
    EXPECT_TRUE(reference_test::MatchesReference(image, "light_cone"));

    // The floor where the beam lands is lit by the spotlight, not by the cone's glow alone.
    cone.spotlightEnabled = false;
    cone.gameObject().GetComponent<DynamicMesh>()->SetEnabled(false);
    const RgbaImage unlit = Draw();
    const RgbaPixel spot = image.At(227, 137), dark = unlit.At(227, 137);  // the floor 12 along the beam
    EXPECT_GT(spot.r, dark.r + 20) << int(spot.r) << " vs " << int(dark.r);
}

}  // namespace
}  // namespace render_test
}  // namespace ms
