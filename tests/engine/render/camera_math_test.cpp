// Camera projection: what is straight ahead lands at the screen centre, and a
// ray through a pixel points back at what is drawn there.
#include <gtest/gtest.h>

#include "engine/core/game.hpp"
#include "engine/render/camera_math.hpp"

namespace ms {
namespace {

// A 16:9 screen, with its centre at (640, 360).
constexpr float kW = 1280, kH = 720;

// Places the camera away from the origin and turns it about two axes, so a mistake in the view
// transform cannot hide behind zeros or an identity rotation.
class CameraMath : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& o = game_.CreateObject("Camera");
        o.transform().localPosition = {3, 2, -7};
        o.transform().localRotation = Quat::Euler(20, -35, 0);
        camera_ = &o.AddComponent<Camera>();
    }
    Game game_;
    // Points at a component of an object in game_ and does not own it. SetUp fills it before each
    // test body.
    Camera* camera_ = nullptr;
};

TEST_F(CameraMath, APointStraightAheadLandsAtTheScreenCentre) {
    const Transform& t = camera_->transform();
    Vec3 screen = WorldToScreenPoint(*camera_, t.position() + t.forward() * 12, kW, kH);
    EXPECT_NEAR(screen.x, kW / 2, 1e-3);
    EXPECT_NEAR(screen.y, kH / 2, 1e-3);
    // The z result is the distance along the camera's forward in world units, not a 0 to 1 depth.
    EXPECT_NEAR(screen.z, 12, 1e-4);
    // A point behind the camera gives a negative z, which lets callers tell it from one in front.
    EXPECT_LT(WorldToScreenPoint(*camera_, t.position() - t.forward() * 5, kW, kH).z, 0);
}

TEST_F(CameraMath, ARayThroughTheCentreLooksAlongTheCameraForward) {
    Ray ray = ScreenPointToRay(*camera_, kW / 2, kH / 2, kW, kH);
    Vec3 forward = camera_->transform().forward();
    EXPECT_NEAR(Dot(ray.direction, forward), 1, 1e-5);
    // The ray starts on the near plane, not at the camera itself. Through the centre, that
    // distance is exactly nearClip.
    EXPECT_NEAR(Distance(ray.origin, camera_->transform().position()), camera_->nearClip, 1e-4);
}

TEST_F(CameraMath, ScreenPointsAndRaysAgreeAcrossTheScreen) {
    // Up and right on the screen are up and right of the camera; y grows downward.
    const Transform& t = camera_->transform();
    Vec3 upRight = WorldToScreenPoint(*camera_, t.position() + t.forward() * 10 + t.up() + t.right(), kW, kH);
    EXPECT_GT(upRight.x, kW / 2);
    EXPECT_LT(upRight.y, kH / 2);
    // Goes from pixel to ray to a point 25 units along it and back to the pixel, at places well
    // off the centre. Only the first pair names its type, and the braced ones after it take the
    // same.
    for (auto [px, py] : {std::pair{10.0f, 20.0f}, {640.0f, 700.0f}, {1200.0f, 100.0f}}) {
        Ray ray = ScreenPointToRay(*camera_, px, py, kW, kH);
        Vec3 back = WorldToScreenPoint(*camera_, ray.origin + ray.direction * 25, kW, kH);
        EXPECT_NEAR(back.x, px, 1e-2);
        EXPECT_NEAR(back.y, py, 1e-2);
    }
}

// The product applies the view first and the projection second. Depth must run from -1 at the near
// plane to 1 at the far plane, and a point straight ahead must stay at x and y 0.
TEST_F(CameraMath, TheProjectionMapsTheClipPlanesToTheDepthRange) {
    Mat4 viewProjection = ProjectionMatrix(*camera_, kW / kH) * ViewMatrix(*camera_);
    const Transform& t = camera_->transform();
    EXPECT_NEAR(viewProjection.TransformPoint(t.position() + t.forward() * camera_->nearClip).z, -1, 1e-4);
    EXPECT_NEAR(viewProjection.TransformPoint(t.position() + t.forward() * camera_->farClip).z, 1, 1e-3);
    Vec3 centre = viewProjection.TransformPoint(t.position() + t.forward() * 40);
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
}

TEST_F(CameraMath, TheViewportNarrowsWhereTheCameraDraws) {
    camera_->viewportOrigin = {0.5f, 0, 0};
    camera_->viewportSize = {0.5f, 0.5f, 0};
    const Transform& t = camera_->transform();
    Vec3 screen = WorldToScreenPoint(*camera_, t.position() + t.forward() * 8, kW, kH);
    // The lower-right quarter of the screen.
    EXPECT_NEAR(screen.x, kW * 0.75f, 1e-3);
    EXPECT_NEAR(screen.y, kH * 0.75f, 1e-3);
}

}  // namespace
}  // namespace ms
