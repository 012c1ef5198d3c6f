// The small behaviours around the forms: the ball form, the shop's pointing
// hands and touch volley, the beast switch, the transformation shows, model
// dressing, the flying car, animation flags, drag-to-spin and the creature forms.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"
#include "game/player/CarInappShoot.hpp"

namespace ms {
namespace {

// The spheres stand ten units apart with radius 0.3 (F0 at x = 10, F1 at 20, F21 at 220), so they
// do not touch one another and the hits come from the test's Enter calls. F0 alone lacks the fire
// tag.
std::string Fire(int i) {
    return R"({"name": "F)" + std::to_string(i) + R"(", "tag": ")" + (i == 0 ? "Untagged" : "fire") +
           R"(", "position": [)" + std::to_string(10 + 10 * i) +
           R"(, 0, 50], "components": [{"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.3}}]})";
}

// Components refer to objects by absolute path, so renaming or moving an object here means
// changing each path that names it, in the fields and in the tests.
std::string ActionsScene() {
    std::string fires;
    for (int i = 0; i <= 21; ++i) fires += (i ? ", " : "") + Fire(i);
    return R"({"objects": [
  {"name": "Barrel", "position": [0, 0, 50], "components": [{"class": "BoxCollider", "fields": {"isTrigger": true}},
     {"class": "ball_destroy"}]},
  {"name": "Fires", "children": [)" + fires + R"(]},
  {"name": "Ball", "position": [0, 1, 0], "components": [{"class": "SphereCollider"},
     {"class": "Rigidbody", "fields": {"useGravity": false}}, {"class": "ballrotate", "fields": {"speed": 10}}]},
  {"name": "Dasher", "components": [{"class": "ballrotation", "fields": {"rb1": "/Ball", "fast_button": "/UI/Dash",
     "eplane": "/UI/Flash"}}]},
  {"name": "BallCam", "position": [0, 5, -8], "components": [{"class": "cameraball", "fields": {"player": "/Ball"}}]},
  {"name": "UI", "children": [{"name": "Dash", "components": [{"class": "Button", "fields": {"onClick": [
        {"target": "/Dasher", "call": "ballrotation.fastmovefuncation"}]}}]},
     {"name": "Flash", "active": false}]},
  {"name": "Show", "components": [{"class": "transformationmodels", "fields": {"Player": "/Show/Robot", "Car": "/Show/Car",
     "Partical": "/Show/Fx", "i": 1, "j": 2, "x": 0.5, "y": 1}}],
   "children": [{"name": "Robot", "active": false}, {"name": "Car", "active": false}, {"name": "Fx", "active": false}]},
  {"name": "Dressed", "components": [{"class": "BikeTexture", "fields": {"BikeMaterials": ["bike_0", "bike_1", "bike_2"]}}],
   "children": [{"name": "Model", "components": [{"class": "MeshRenderer", "fields": {"model": "bike_0"}}]}]},
  {"name": "Glower", "components": [{"class": "material_change", "fields": {"New": "glow"}}],
   "children": [{"name": "Mesh", "components": [{"class": "MeshRenderer"}]}]},
  {"name": "Flyer", "components": [{"class": "on_car", "fields": {"flying_car": ["/Cars/C0", "/Cars/C1"],
     "Fire_template": "prefab:Bolt", "Fire_points": ["/Cars/P0", "/Cars/P1", "/Cars/P2"], "fire_sound": "/Sound"}}]},
  {"name": "Cars", "children": [{"name": "C0", "active": false}, {"name": "C1", "active": false},
     {"name": "P0", "position": [1, 2, 3]}, {"name": "P1", "position": [-1, 2, 3]}, {"name": "P2", "position": [0, 9, 9]}]},
  {"name": "Sound", "components": [{"class": "AudioSource", "fields": {"clip": "shot"}}]},
  {"name": "Flags", "components": [{"class": "Animator"}, {"class": "Actions"}]},
  {"name": "Shop", "position": [0, 0, 80], "components": [{"class": "BoxCollider"},
     {"class": "CarInappShoot", "fields": {"Shoot_Particel": "prefab:Bolt", "Shoot_Position": "/Shop/A",
        "Shoot_Position1": "/Shop/B"}}], "children": [{"name": "A"}, {"name": "B"}]},
  {"name": "Spinner", "position": [0, 0, -80], "components": [{"class": "BoxCollider"},
     {"class": "Rigidbody", "fields": {"useGravity": false}}, {"class": "playermovements", "fields": {"speed": 100}}]}
]})";
}

struct ActionsContent {
    ActionsContent() {
        dir.Write("settings.json", "{}");
        dir.Write("scenes/Actions.json", ActionsScene());
        dir.Write("prefabs/Bolt.json", R"({"root": {"name": "Bolt", "tag": "Bolt"}})");
    }
    TempDir dir;
};

class FormActions : public ::testing::Test {
protected:
    // The robot key is written before the scene loads, so components that read it while starting
    // see the new value. A test may call this again to reload the scene with another robot.
    void Start(int robot = 0) {
        t_.SetKey("CurrentItemInPlay", robot);
        t_.Scene("Actions");
    }
    // Must stay above t_: members are built in declaration order, and the game takes its path from
    // this folder, which has to be filled by then. Destruction runs the other way, game first.
    ActionsContent content_;
    TestGame t_{content_.dir.path()};
};

TEST_F(FormActions, ABurnableObjectGoesAtTheTwentiethFireHitOnly) {
    Start();
    t_.Enter("/Fires/F0", "/Barrel");  // not fire
    for (int i = 1; i <= 19; ++i) t_.Enter("/Fires/F" + std::to_string(i), "/Barrel");
    t_.Wait(0.05);
    // Twenty contacts have been made, F0 and F1 to F19, yet the count is 19: the untagged one was
    // left out. F20 then makes the twentieth counted hit.
    EXPECT_EQ(t_.GetField("/Barrel", "ball_destroy.count").AsNumber(), 19);
    EXPECT_TRUE(t_.Exists("/Barrel"));
    t_.Enter("/Fires/F20", "/Barrel");
    t_.Wait(0.05);
    EXPECT_FALSE(t_.Exists("/Barrel"));
}

TEST_F(FormActions, TheBallRollsWithTheSticksAndItsCameraKeepsItsOffset) {
    Start();
    t_.Input("Horizontal", 1);
    t_.Input("Vertical", -1);
    t_.Wait(0.5);
    Rigidbody* ball = t_.Object("/Ball")->GetComponent<Rigidbody>();
    EXPECT_GT(ball->velocity().x, 1);
    EXPECT_LT(ball->velocity().z, -1);
    EXPECT_NEAR(ball->velocity().x, -ball->velocity().z, 1e-3);
    // The scene puts the camera at (0, 5, -8) and the ball at (0, 1, 0), so the offset to keep is
    // (0, 4, -8) wherever the ball has rolled.
    const Vec3 offset = t_.Pos("/BallCam") - t_.Pos("/Ball");
    EXPECT_NEAR(offset.x, 0, 1e-4);
    EXPECT_NEAR(offset.y, 4, 1e-4);
    EXPECT_NEAR(offset.z, -8, 1e-4);
}

// Times from the first press: speed sampled at 0.1 s, second press at 1.1 s, speed again at 1.2 s,
// button free at 4.0 s with the flash still up, flash gone by 6.0 s.
TEST_F(FormActions, TheDashPushesAlongZAndLocksItsButtonForFourSeconds) {
    Start();
    t_.Press("/UI/Dash");
    EXPECT_TRUE(t_.Active("/UI/Flash"));
    EXPECT_FALSE(t_.Interactable("/UI/Dash"));
    t_.Wait(0.1);
    const float speed = t_.Object("/Ball")->GetComponent<Rigidbody>()->velocity().z;
    EXPECT_GT(speed, 10);
    t_.Wait(1);
    t_.Press("/UI/Dash");  // locked: no second push
    t_.Wait(0.1);
    // With gravity off and no stick input the ball keeps its speed, so an unchanged value shows
    // that the second press added nothing.
    EXPECT_NEAR(t_.Object("/Ball")->GetComponent<Rigidbody>()->velocity().z, speed, 1e-3);
    t_.Wait(2.8);
    EXPECT_TRUE(t_.Interactable("/UI/Dash"));
    EXPECT_TRUE(t_.Active("/UI/Flash"));
    t_.Wait(2);
    EXPECT_FALSE(t_.Active("/UI/Flash"));
}

// Forward, the swap has happened by 1 s and the end by 3 s; in reverse, by 0.5 s and 1.5 s. The
// waits go with the numbers in the scene's fields, so change both together.
TEST_F(FormActions, ATransformationShowEndsWithEveryModelHidden) {
    Start();
    t_.Call("/Show", "transformationmodels.Robottransformation");
    EXPECT_TRUE(t_.Active("/Show/Robot"));
    t_.Wait(1);
    EXPECT_FALSE(t_.Active("/Show/Robot"));
    EXPECT_TRUE(t_.Active("/Show/Car"));
    EXPECT_TRUE(t_.Active("/Show/Fx"));
    t_.Wait(2);  // 3 s after the start
    for (const char* model : {"/Show/Robot", "/Show/Car", "/Show/Fx"}) EXPECT_FALSE(t_.Active(model)) << model;
    t_.Call("/Show", "transformationmodels.Robottransformationrevers");
    EXPECT_TRUE(t_.Active("/Show/Car"));
    t_.Wait(0.5);
    EXPECT_TRUE(t_.Active("/Show/Robot"));
    EXPECT_FALSE(t_.Active("/Show/Car"));
    t_.Wait(1);
    for (const char* model : {"/Show/Robot", "/Show/Car", "/Show/Fx"}) EXPECT_FALSE(t_.Active(model)) << model;
}

TEST_F(FormActions, ModelsAreDressedForTheChosenRobot) {
    Start(2);
    EXPECT_EQ(t_.GetField("/Dressed/Model", "MeshRenderer.model").AsString(), "bike_2");
    EXPECT_EQ(t_.GetField("/Glower/Mesh", "MeshRenderer.material").AsString(), "default");
    t_.Wait(3.05);
    EXPECT_EQ(t_.GetField("/Glower/Mesh", "MeshRenderer.material").AsString(), "glow");
    // A robot past the list keeps the model as it is.
    Start(3);
    // The list has indexes 0 to 2, so 3 has no entry. The reload has put back the scene's own
    // bike_0 in place of the bike_2 of the first part.
    EXPECT_EQ(t_.GetField("/Dressed/Model", "MeshRenderer.model").AsString(), "bike_0");
}

TEST_F(FormActions, TheFlyingCarOfTheRobotShowsAndFiresFromItsFirstTwoPoints) {
    Start(1);
    EXPECT_FALSE(t_.Active("/Cars/C1"));
    t_.Frames(2);
    EXPECT_TRUE(t_.Active("/Cars/C1"));
    EXPECT_FALSE(t_.Active("/Cars/C0"));
    t_.Call("/Flyer", "on_car.tank_shooting");
    const auto bolts = t_.Tagged("Bolt");
    ASSERT_EQ(bolts.size(), 2u);
    // P0 and P1 have y = 2 and P2 has y = 9. The sum is 4 for the first two points but 11 if P2
    // stood in for one, and adding makes the order of the bolts irrelevant.
    EXPECT_EQ(bolts[0].position.y + bolts[1].position.y, 4);
    EXPECT_EQ(t_.GetField("/Sound", "AudioSource.timesPlayed").AsNumber(), 1);
    t_.Wait(3.05);
    EXPECT_TRUE(t_.Tagged("Bolt").empty());
}

// Each operation sets the flag of its own name behind ACS_, and later calls leave earlier flags
// up. Neighbours that were not called, such as Dead1 beside Dead3, must stay down.
TEST_F(FormActions, AnimationFlagsAreRaisedAndStay) {
    Start();
    for (const char* op : {"Dead3", "StrafeLeft", "ChangeToWeels", "MoveWeelsForwad2", "WalkBack"})
        t_.Call("/Flags", std::string("Actions.") + op);
    const Animator* anim = t_.Object("/Flags")->GetComponent<Animator>();
    for (const char* flag : {"ACS_Dead3", "ACS_StrafeLeft", "ACS_ChangeToWeels", "ACS_MoveWeelsForwad2", "ACS_WalkBack"})
        EXPECT_TRUE(anim->GetBool(flag)) << flag;
    EXPECT_FALSE(anim->GetBool("ACS_Dead1"));
    EXPECT_FALSE(anim->GetBool("ACS_WalkForwad"));
}

// The volleys start with the scene, at about 0.1, 0.6 and 1.1 s, with two bolts each, and a bolt
// lasts about a second. That gives 2 bolts at 0.12 s, and the last pair goes at about 2.1 s.
TEST_F(FormActions, TheShopModelFiresThreeVolleysAndCannotBeTouchedMeanwhile) {
    Start();
    const auto* shop = t_.Object("/Shop")->GetComponent<CarInappShoot>();
    t_.Wait(0.12);
    EXPECT_EQ(t_.Tagged("Bolt").size(), 2u);
    t_.Wait(1.0);  // 1.12 s: the volleys of 0.6 s and 1.1 s; the first went after its second
    EXPECT_EQ(t_.Tagged("Bolt").size(), 4u);
    // Had this touch begun a new round, bolts would still be out and the component still disabled
    // at the check past 2.1 s.
    t_.Touch("/Shop");  // during the volleys: nothing
    EXPECT_FALSE(shop->enabled());
    t_.Wait(0.9);  // about 2.05 s
    EXPECT_FALSE(shop->enabled());
    t_.Wait(0.1);  // past 2.1 s: touchable again, every bolt gone
    EXPECT_TRUE(shop->enabled());
    EXPECT_TRUE(t_.Tagged("Bolt").empty());
    t_.Touch("/Shop");
    t_.Wait(0.12);
    EXPECT_EQ(t_.Tagged("Bolt").size(), 2u);
    EXPECT_FALSE(shop->enabled());
}

TEST_F(FormActions, DraggingSpinsThePreviewOneWayForEachDirection) {
    Start();
    t_.Touch("/Spinner");
    EXPECT_TRUE(t_.GetField("/Spinner", "playermovements.draging").AsBool());
    t_.Input("Mouse X", 1);
    t_.Wait(0.2);
    Rigidbody* body = t_.Object("/Spinner")->GetComponent<Rigidbody>();
    EXPECT_LT(body->angularVelocity().y, 0);
    // Larger and held longer than the first drag, 3 for 0.4 s against 1 for 0.2 s, because the
    // spin already built up has to be cancelled before the sign can change.
    t_.Input("Mouse X", -3);
    t_.Wait(0.4);
    EXPECT_GT(body->angularVelocity().y, 0);
    // A release is a change from down to up, so the button is held for one frame before it is let
    // go.
    t_.Input("Fire1", 1);
    t_.Frames(1);
    t_.Input("Fire1", 0);
    t_.Frames(1);
    EXPECT_FALSE(t_.GetField("/Spinner", "playermovements.draging").AsBool());
    // A finger lifted ends it too.
    t_.Touch("/Spinner");
    t_.Input("Pointer", 1);
    t_.Frames(1);
    t_.Input("Pointer", 0);
    t_.Frames(1);
    EXPECT_FALSE(t_.GetField("/Spinner", "playermovements.draging").AsBool());
}

}  // namespace
}  // namespace ms
