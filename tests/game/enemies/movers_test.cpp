// Spawners and movers: the enemy spawner, the scripted mover and looker, the
// camera marker, drifting, pushing and set orientations, and the test grids.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/testing/harness.hpp"
#include "game/enemies/AutoAddForce.hpp"
#include "game/enemies/AutoSetRotation.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/MoveObject.hpp"
#include "game/enemies/MovingLookingEvent.hpp"
#include "game/enemies/target_player.hpp"
#include "game/enemies/test.hpp"
#include "game/enemies/text.hpp"
#include "game/enemies/wolf.hpp"
#include "game/player/Transformation.hpp"
#include "kit/character/dialogue_event.hpp"

namespace ms {
namespace {

// Checks each axis by itself, so a failure names the axis that is off. The tolerance applies per
// axis and not to the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The spawner is turned by 70 degrees so that a copy taking over its rotation would fail the
// identity check.
TEST(EnemySpawner, BringsOneEnemyAtItsPositionWithZeroRotation) {
    TestGame t;
    Game& game = t.game();
    GameObject& enemy = game.CreateAsset("Soldier");
    GameObject& spawner = game.CreateObject("Spawner");
    // Kept inactive until Enemey is set, because the component does its spawning when it starts.
    // The other tests here that switch an object off first do so for the same reason.
    spawner.SetActive(false);
    spawner.transform().SetPosition({4, 0, 9});
    spawner.transform().SetRotation(Quat::Euler(0, 70, 0));
    spawner.AddComponent<EnemySpawner>().Enemey = &enemy;
    spawner.SetActive(true);
    t.Frames(1);
    GameObject* copy = game.Find("Soldier");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), (Vec3{4, 0, 9}));
    EXPECT_EQ(copy->transform().rotation(), Quat::Identity());
    EXPECT_EQ(game.FindGameObjectsWithTag("Untagged").size(), 2u);  // the spawner and one soldier
}

struct Mover {
    TestGame t;
    GameObject* object = nullptr;
    MovingLookingEvent* mover = nullptr;
    DialogueEvent* event = nullptr;
    GameObject* button = nullptr;

    Mover() {
        Game& game = t.game();
        object = &game.CreateObject("Walker");
        mover = &object->AddComponent<MovingLookingEvent>();
        button = &game.CreateObject("WolfButton");
        object->AddComponent<wolf>().Wolf_btn = button;  // "Wolf" hides it: the message arrived
        event = &game.CreateObject("Event").AddComponent<DialogueEvent>();
        event->lines = {"one", "two", "three"};
        event->Begin();
        mover->source = event;
        mover->sendMsgWhenReact = "Wolf";
        mover->stopWhenReach = true;
    }
};

// The destination is 0.05 away, inside the mover's reach distance, so arrival is noticed before
// any movement is made. The second frame must not advance the dialogue again: the index stays at 1
// because stopSending is set and the mover has stopped.
TEST(MovingLookingEvent, AlreadyWithinReachItArrivesInItsFirstStepWithoutMoving) {
    Mover m;
    m.mover->destinationPosition = {0.05f, 0, 0};
    m.mover->onMoving = true;
    m.t.Frames(2);
    EXPECT_EQ(m.object->transform().position(), Vec3::Zero());
    EXPECT_FALSE(m.mover->onMoving);
    EXPECT_FALSE(m.button->activeSelf());
    EXPECT_EQ(m.event->lineIndex(), 1);
    EXPECT_TRUE(m.mover->stopSending);
}

TEST(MovingLookingEvent, MovesAtItsSpeedTurnsTowardItsTargetAndAsksForTheNextEventOnce) {
    Mover m;
    GameObject& goal = m.t.game().CreateObject("Goal");
    goal.transform().SetPosition({10, 0, 0});
    m.mover->destinationObject = &goal;
    m.mover->lookAtObject = &goal;
    m.mover->lockYAngle = true;
    m.mover->stopWhenReach = false;
    m.mover->onMoving = m.mover->onLooking = true;
    m.t.Wait(1);
    EXPECT_NEAR(m.object->transform().position().x, 5, 0.15);
    EXPECT_EQ(m.event->lineIndex(), 0);
    m.t.Wait(2);
    // The mover may stop anywhere within its reach distance of the goal; the small extra allows
    // for rounding.
    EXPECT_LE(Distance(m.object->transform().position(), {10, 0, 0}), m.mover->reachDistance + 1e-4f);
    ExpectNear(m.object->transform().forward(), {1, 0, 0}, 0.01f);
    EXPECT_TRUE(m.mover->onMoving);  // it does not stop by itself
    EXPECT_EQ(m.event->lineIndex(), 1);
}

// Forms 1 and 2 follow the car camera, 5 and 8 the main camera, 0 and 3 the robot camera. The
// three stand at different points, so the marker's position tells which one it follows.
TEST(target_player, FollowsTheCameraOfTheCurrentForm) {
    TestGame t;
    Game& game = t.game();
    auto makeAt = [&](const char* name, const char* tag, Vec3 at, bool active) -> GameObject& {
        GameObject& o = game.CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.SetActive(active);
        return o;
    };
    GameObject& robotCamera = makeAt("RobotCam", "Untagged", {1, 1, 1}, true);
    GameObject& carCamera = makeAt("CarCam", "CarCamera", {2, 2, 2}, false);
    GameObject& mainCamera = makeAt("Main", "MainCamera", {3, 3, 3}, false);
    GameObject& marker = game.CreateObject("Marker");
    marker.AddComponent<target_player>().RobotCamera = &robotCamera;
    // A reference to the shared form number, so writing to it below changes the form the marker
    // sees in the next frame.
    int& form = game.Shared<TransformationShared>().vehicleNumber;

    struct Step {
        int form;
        bool carCameraOn, mainCameraOn;
        Vec3 at;
    };
    // The order of the steps matters because they share one game. Form 7 keeps the target left by
    // form 8 and is therefore expected at 3, 3, 3; placed after form 3 it would stay at 1, 1, 1.
    const Step steps[] = {
        {0, false, false, {1, 1, 1}},  // robot form: the car camera is off
        {1, true, false, {2, 2, 2}},   {2, true, true, {2, 2, 2}},
        {5, true, true, {3, 3, 3}},    {3, false, false, {1, 1, 1}},
        {8, false, true, {3, 3, 3}},   {7, true, false, {3, 3, 3}},  // 7 keeps the last target
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.form);
        form = s.form;
        carCamera.SetActive(s.carCameraOn);
        mainCamera.SetActive(s.mainCameraOn);
        t.Frames(1);
        EXPECT_EQ(marker.transform().position(), s.at);
    }
}

// With one entry in the list there is nothing to choose between, so three separate games must
// agree. Turned 90 degrees about y, the object's own z axis points along world +x, and 2 units a
// second along it end at x 2 after one second.
TEST(MoveObject, ASingleDirectionAlwaysDriftsTheSameWayAlongItsOwnAxes) {
    for (int run = 0; run < 3; ++run) {
        TestGame t;
        GameObject& o = t.game().CreateObject("Cloud");
        o.SetActive(false);
        o.transform().SetRotation(Quat::Euler(0, 90, 0));
        o.AddComponent<MoveObject>().MovementDirection = {{0, 0, 2}};
        o.SetActive(true);
        t.Wait(1);
        ExpectNear(o.transform().position(), {2, 0, 0}, 0.05f);
    }
}

// Both objects hang under a parent turned by 30 degrees, which tells world orientation from local
// orientation.
TEST(AutoAddForceAndAutoSetRotation, PushOnceAlongTheTurnedDirectionAndSetTheWorldOrientation) {
    TestGame t;
    Game& game = t.game();
    GameObject& parent = game.CreateObject("Parent");
    parent.transform().SetRotation(Quat::Euler(0, 30, 0));
    GameObject& o = game.CreateObject("Crate", &parent.transform());
    o.SetActive(false);
    o.transform().SetRotation(Quat::Euler(0, 90, 0));
    o.AddComponent<BoxCollider>();
    auto& body = o.AddComponent<Rigidbody>();
    body.useGravity = false;
    o.AddComponent<AutoAddForce>();
    o.SetActive(true);
    t.Frames(3);
    const Vec3 v = body.velocity();
    EXPECT_LT(v.x, -1);  // backward of a body turned 90 degrees is -x
    // The sideways part is measured against the speed, at most a thousandth of it, so the check
    // does not depend on how strong the push is.
    EXPECT_NEAR(v.z, 0, 1e-3 * std::abs(v.x));

    GameObject& sign = game.CreateObject("Sign", &parent.transform());
    sign.SetActive(false);
    sign.AddComponent<AutoSetRotation>().rotationSet = {0, 45, 0};
    sign.SetActive(true);
    // Applied on activation, before any frame runs. Had the 45 degrees been set as a local
    // rotation, the parent's 30 would be added and the result would be 75.
    EXPECT_NEAR(sign.transform().eulerAngles().y, 45, 1e-3);
}

// The grids stand at 50, 50, 50, but the copies are expected from the world origin in the plane z
// 0, so the spawner's own position plays no part. The cubes use the default size of 10 by 4, and
// the blocks a size of 3 by 2.
TEST(TestGrids, SpawnTheirTemplateAtEveryGridPointWithIdentityRotation) {
    TestGame t;
    Game& game = t.game();
    GameObject& cube = game.CreateAsset("Cube");
    GameObject& block = game.CreateAsset("Block");
    GameObject& grids = game.CreateObject("Grids");
    grids.SetActive(false);
    grids.transform().SetPosition({50, 50, 50});
    grids.AddComponent<test>().cude = &cube;
    auto& small = grids.AddComponent<text>();
    small.block = &block;
    small.width = 3;
    small.height = 2;
    grids.SetActive(true);
    // Gathers the grid points of the live copies, leaving out the template. Sorting makes the
    // order of spawning irrelevant, while duplicates are kept, so a point filled twice would fail
    // the comparison.
    auto positionsOf = [&](const std::string& name) {
        std::vector<std::pair<int, int>> at;
        for (const auto& o : game.objects())
            if (o && !o->IsAsset() && o->name == name) {
                const Vec3 p = o->transform().position();
                EXPECT_EQ(p.z, 0);
                EXPECT_EQ(o->transform().rotation(), Quat::Identity());
                at.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
            }
        std::sort(at.begin(), at.end());
        return at;
    };
    std::vector<std::pair<int, int>> full, partial;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 4; ++y) full.emplace_back(x, y);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) partial.emplace_back(x, y);
    EXPECT_EQ(positionsOf("Cube"), full);
    EXPECT_EQ(positionsOf("Block"), partial);

    // Uses the block template again, so the six blocks already counted must stay the same six.
    // That shows the oversized grid is refused as a whole and not filled up to some limit.
    GameObject& huge = game.CreateObject("Huge");
    huge.SetActive(false);
    auto& grid = huge.AddComponent<test>();
    grid.cude = &block;
    grid.w = grid.h = 100000;
    huge.SetActive(true);
    EXPECT_TRUE(t.Logged("a grid of 100000 by 100000 is too big"));
    EXPECT_EQ(positionsOf("Block"), partial);
}

}  // namespace
}  // namespace ms
