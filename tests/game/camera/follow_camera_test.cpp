// The follow camera: bindings within limits, the damped move and turn, the
// showcase framing, and the bumper that keeps the camera out of what lies
// behind its target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/camera/DetectionTrigger.hpp"
#include "game/camera/MovementCamera.hpp"
#include "game/camera/ShowcaseModel.hpp"
#include "game/camera/SmoothCameraAdvanced.hpp"

namespace ms {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;
using Mode = CameraBumper::CollisionType;
using Move = SmoothCameraAdvanced::MovementType;

struct Box {
    Vec3 centre, size;
    // Deeper inside than `margin` on every axis.
    bool Holds(Vec3 p, float margin) const {
        const Vec3 d = p - centre;
        return std::fabs(d.x) < size.x / 2 - margin && std::fabs(d.y) < size.y / 2 - margin &&
               std::fabs(d.z) < size.z / 2 - margin;
    }
};

class FollowCamera : public ::testing::Test {
protected:
    void SetUp() override { game_.log().SetEcho(false); }

    // A target at the origin looking along +Z and a camera following it.
    SmoothCameraAdvanced& Follow(Mode mode = Mode::Raycast) {
        target_ = &game_.CreateObject("Target");
        GameObject& camera = game_.CreateObject("FollowCamera");
        auto& follow = camera.AddComponent<SmoothCameraAdvanced>();
        follow.bumper.collisionType = mode;
        follow.FocusOn(target_);
        return follow;
    }

    void AddWall(const Box& box, const char* name = "Wall") {
        GameObject& wall = game_.CreateObject(name);
        wall.isStatic = true;
        wall.transform().localPosition = box.centre;
        wall.AddComponent<BoxCollider>().size = box.size;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game_.Frame(kStep);
    }

    Game game_;
    GameObject* target_ = nullptr;
};

TEST_F(FollowCamera, ScrollingKeepsDistanceAndHeightWithinTheirDefaultLimits) {
    SmoothCameraAdvanced& follow = Follow(Mode::None);
    for (float scroll : {-1.0f, 1.0f}) {
        SCOPED_TRACE(scroll);
        game_.input().SetAxis("Mouse ScrollWheel", scroll);
        Frames(40);
        const float expectDistance = scroll < 0 ? 10 : 1, expectHeight = scroll < 0 ? 5 : 1;
        EXPECT_EQ(follow.distance.current, expectDistance);
        EXPECT_EQ(follow.height.current, expectHeight);
    }
}

TEST_F(FollowCamera, OneScrollStepMovesDistanceHeightAndPanYEachByItsOwnStep) {
    SmoothCameraAdvanced& follow = Follow(Mode::None);
    follow.distance.SetCurrent(5);
    follow.height.SetCurrent(2);
    game_.input().SetAxis("Mouse ScrollWheel", -0.05f);  // scrolling back moves away
    Frames(1);
    const float unit = 0.05f * 100 * kStep;  // per unit of step
    EXPECT_NEAR(follow.distance.current, 5 + 2 * unit, 1e-5f);
    EXPECT_NEAR(follow.height.current, 2 + unit, 1e-5f);
    EXPECT_NEAR(follow.panY.current, 0.5f * unit, 1e-5f);
}

TEST_F(FollowCamera, TheArrowKeysPanSidewaysAtOneUnitASecondUpToTheLimit) {
    struct Case {
        const char* keys;
        bool left, right;
        int frames;
        float panX;
    };
    for (const Case& c : {Case{"right for half a second", false, true, 25, 0.5f},
                          Case{"right for two seconds", false, true, 100, 1},
                          Case{"left for a second", true, false, 50, -1}, Case{"both", true, true, 50, 0}}) {
        SCOPED_TRACE(c.keys);
        SmoothCameraAdvanced& follow = Follow(Mode::None);
        game_.input().SetButton("LeftArrow", c.left);
        game_.input().SetButton("RightArrow", c.right);
        Frames(c.frames);
        EXPECT_NEAR(follow.panX.current, c.panX, 1e-4f);
        EXPECT_NEAR(follow.RuntimeOffset().x, c.panX, 1e-4f);
        game_.input().SetButton("LeftArrow", false);
        game_.input().SetButton("RightArrow", false);
        Frames(1);
        game_.Destroy(follow.gameObject());
        game_.Destroy(*target_);
        Frames(1);
    }
}

TEST_F(FollowCamera, TheCameraMovesWithDampingAndIsNotTurnedOnceInPlace) {
    SmoothCameraAdvanced& follow = Follow(Mode::None);
    follow.translationType = Move::LinearInterpolation;
    Transform& camera = follow.transform();
    camera.SetPosition({0, 0, -1});
    Frames(1);
    // A fifth of a frame's damped step: dt x damping = 0.1 of the way to (0, 1, -3).
    EXPECT_NEAR(camera.position().x, 0, 1e-5f);
    EXPECT_NEAR(camera.position().y, 0.1f, 1e-5f);
    EXPECT_NEAR(camera.position().z, -1.2f, 1e-5f);

    follow.translationType = Move::Instant;
    Frames(1);
    EXPECT_NEAR(camera.position().z, -3, 1e-5f);
    const Quat turnedAway = Quat::Euler(0, 90, 0);
    camera.SetRotation(turnedAway);
    Frames(1);
    EXPECT_LT(Angle(camera.rotation(), turnedAway), 1e-3f);  // already at its place: left alone this frame
    follow.height.SetCurrent(2);
    Frames(1);
    EXPECT_GT(Angle(camera.rotation(), turnedAway), 1);
}

TEST_F(FollowCamera, FocusOnFramesAShowcaseModelByItsVisibleHeight) {
    GameObject& robot = game_.CreateObject("Robot");
    auto& model = robot.AddComponent<MeshRenderer>();
    model.model = "cube";
    robot.transform().localScale = {1, 2, 1};  // the unit cube stretched to 2 high
    robot.AddComponent<ShowcaseModel>();
    GameObject& camera = game_.CreateObject("FollowCamera");
    auto& follow = camera.AddComponent<SmoothCameraAdvanced>();
    follow.panX.SetCurrent(0.7f);
    follow.FocusOn(&robot);
    EXPECT_EQ(follow.lookAtOffset, Vec3(0, 2, 0));
    EXPECT_FLOAT_EQ(follow.height.current, 2.5f);
    EXPECT_FLOAT_EQ(follow.distance.current, 3);
    EXPECT_EQ(follow.panX.current, 0);
    EXPECT_EQ(camera.transform().parent(), &robot.transform());
    EXPECT_EQ(follow.Target(), &robot);

    // Without a showcase model the framing stays as it is.
    GameObject& crate = game_.CreateObject("Crate");
    follow.distance.SetCurrent(7);
    follow.FocusOn(&crate);
    EXPECT_EQ(follow.distance.current, 7);
    EXPECT_EQ(camera.transform().parent(), &crate.transform());
    // The bumper ignores the camera and the new target, no longer the old one.
    follow.CameraTransform();
    auto ignored = [&](GameObject& o) {
        for (const auto& r : follow.bumper.ourIgnores)
            if (r == &o) return true;
        return false;
    };
    EXPECT_TRUE(ignored(crate));
    EXPECT_TRUE(ignored(camera));
    EXPECT_FALSE(ignored(robot));
}

TEST_F(FollowCamera, AWallTwoUnitsBehindSendsTheCameraToItsHitPointAndAboveIt) {
    AddWall({{0, 0, -4}, {20, 10, 4}});  // its face at z = -2
    SmoothCameraAdvanced& follow = Follow(Mode::Raycast);
    follow.translationType = Move::Instant;
    follow.height.SetCurrent(3);
    Frames(1);
    const Vec3 at = follow.transform().position();
    EXPECT_NEAR(follow.bumper.hit.point.z, -2, 1e-3f);
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.z, -2, 1e-3f);
    // One above the hit point (y 0), blended toward the wanted 3 by dt x damping.
    EXPECT_NEAR(at.y, 1 + (3 - 1) * kStep * 5, 1e-3f);

    follow.bumper.collisionType = Mode::None;
    Frames(1);
    EXPECT_NEAR(follow.transform().position().z, -3, 1e-4f);  // no bumper: into the wall
}

// The target walks along a wall, stops before a building and turns its back to
// it; whatever the bumper mode and the way the camera moves, the camera never
// ends a frame inside either.
TEST_F(FollowCamera, TheBumperNeverLetsTheCameraEndInsideACollider) {
    const Box wall{{0, 2, -3.5f}, {40, 4, 3}};      // face at z = -2, behind the path
    const Box building{{7, 3, 1}, {4, 6, 4}};      // x from 5 to 9, beside the wall
    for (Mode mode : {Mode::Raycast, Mode::Collider})
        for (Move move : {Move::Instant, Move::LinearInterpolation, Move::SphericalLinearInterpolation}) {
            SCOPED_TRACE(std::to_string(int(mode)) + " " + std::to_string(int(move)));
            Game& game = game_;
            for (const auto& o : game.objects()) game.Destroy(*o);
            Frames(1);
            AddWall(wall);
            AddWall(building, "Building");
            SmoothCameraAdvanced& follow = Follow(mode);
            follow.translationType = move;
            follow.distance.SetCurrent(4);
            Transform& walker = target_->transform();
            walker.localPosition = {-15, 0.5f, 0};
            int bumped = 0;
            for (int frame = 0; frame < 400; ++frame) {
                // At x = 3 it turns to face -X, which puts the building 2 behind it.
                if (walker.localPosition.x < 3)
                    walker.localPosition.x += 0.08f;
                else
                    walker.localRotation = Quat::Euler(0, -90, 0);
                game.Frame(kStep);
                const Vec3 at = follow.transform().position();
                ASSERT_FALSE(wall.Holds(at, 1e-3f)) << "frame " << frame << " at " << at.x << " " << at.y << " " << at.z;
                ASSERT_FALSE(building.Holds(at, 1e-3f)) << "frame " << frame << " at " << at.x << " " << at.y << " " << at.z;
                if (at.z > -2.5f && at.z < -1.9f) ++bumped;
            }
            EXPECT_GT(bumped, 50);  // it rode along the wall's face, not around it
        }
}

TEST_F(FollowCamera, TheColliderBumperCountsObstaclesButNotWhatItIgnores) {
    SmoothCameraAdvanced& follow = Follow(Mode::Collider);
    GameObject& pet = game_.CreateObject("Pet");  // walks one unit behind the target
    pet.transform().localPosition = {0, 0, -1};
    pet.AddComponent<SphereCollider>().radius = 0.3f;
    Frames(3);
    DetectionTrigger* trigger = follow.bumper.ourDetectionTrigger.get();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->gameObject().name, "Bumper");
    EXPECT_TRUE(follow.bumper.IsBumperHit(game_, target_->transform()));

    struct Case {
        const char* how;
        bool byObject;
        std::string kind;
    };
    for (const Case& c : {Case{"by object", true, ""}, Case{"by tag", false, "Pet"},
                          Case{"by class", false, "SphereCollider"}}) {
        SCOPED_TRACE(c.how);
        follow.bumper.ourIgnoreTypes.clear();
        pet.SetTag(c.byObject ? "Untagged" : "Pet");
        if (c.byObject)
            follow.bumper.Ignore(pet);
        else
            follow.bumper.ourIgnoreTypes.push_back(c.kind);
        EXPECT_FALSE(follow.bumper.IsBumperHit(game_, target_->transform()));
        follow.bumper.StopIgnoring(pet);
    }
    follow.bumper.ourIgnoreTypes.clear();
    pet.SetActive(false);  // gone without an exit: no longer counted
    EXPECT_FALSE(follow.bumper.IsBumperHit(game_, target_->transform()));
}

TEST_F(FollowCamera, InstanceFindsTheSceneCameraOrJoinsTheMainCamera) {
    EXPECT_EQ(SmoothCameraAdvanced::Instance(game_), nullptr);  // no camera at all
    GameObject& main = game_.CreateObject("Main Camera");
    main.AddComponent<Camera>();
    SmoothCameraAdvanced* made = SmoothCameraAdvanced::Instance(game_);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->gameObject(), &main);
    EXPECT_EQ(SmoothCameraAdvanced::Instance(game_), made);

    Game other;
    other.log().SetEcho(false);
    other.CreateObject("Main Camera").AddComponent<Camera>();
    auto& placed = other.CreateObject("Showcase Camera").AddComponent<SmoothCameraAdvanced>();
    EXPECT_EQ(SmoothCameraAdvanced::Instance(other), &placed);
}

TEST(MovementCamera, CirclesTheTargetsStartingPointTwentyDegreesASecond) {
    Game game;
    game.log().SetEcho(false);
    GameObject& pivot = game.CreateObject("Pivot");
    pivot.transform().localPosition = {2, 0, 0};
    GameObject& camera = game.CreateObject("Camera");
    camera.transform().localPosition = {2, 3, -10};
    auto& circling = camera.AddComponent<MovementCamera>();
    circling.target = &pivot;
    circling.speedMove = 1.5f;
    for (int i = 0; i < 50; ++i) game.Frame(kStep);  // one second
    pivot.transform().localPosition = {50, 0, 0};    // moving the target later changes nothing
    for (int i = 0; i < 50; ++i) game.Frame(kStep);
    const Vec3 fromPoint = camera.transform().position() - Vec3{2, 0, 0};
    EXPECT_NEAR(fromPoint.y, 3, 1e-4f);
    EXPECT_NEAR(std::hypot(fromPoint.x, fromPoint.z), 10, 1e-3f);
    const float degrees = std::atan2(-fromPoint.x, -fromPoint.z) * kRadToDeg;  // turned from -Z toward -X
    EXPECT_NEAR(std::fabs(degrees), 60, 0.05f);
    EXPECT_NEAR(Angle(camera.transform().rotation(), Quat::Identity()), 60, 0.05f);
}

}  // namespace
}  // namespace ms
