// Every form's shots fly the way the form faces: each form of the mission
// scene is turned to four headings, fires, and its new shots must travel
// along that heading (their movers follow the form's guide marker).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/harness.hpp"
#include "kit/character/shot_hit_status.hpp"

namespace ms {
namespace {

struct Shot {
    const char* ref;        // the object whose operation fires
    const char* operation;  // Class.Operation
    double delay;           // seconds from the press to the shot
    int slot = -1;          // the skill slot, for an attack trigger
};

struct FormCase {
    const char* name;
    const char* enter;  // scenario steps that bring the form in
    const char* form;   // the form object to turn
    std::vector<Shot> shots;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// The shots in flight that were fired within the last `seconds`.
std::vector<GameObject*> NewShots(Game& game, float seconds) {
    std::vector<GameObject*> shots;
    for (GameObject* root : game.roots())
        if (const ShotHitStatus* shot = root->GetComponent<ShotHitStatus>())
            if (!root->IsRemoved() && shot->age() < seconds) shots.push_back(root);
    return shots;
}

class ShotHeading : public ::testing::TestWithParam<FormCase> {};

TEST_P(ShotHeading, ShotsTravelAlongEachOfFourHeadings) {
    const FormCase& c = GetParam();
    TestGame t;
    auto start = t.Run(std::string("set CurrentLevel 1\nset CurrentItemInPlay 2\nscene Main_Scene\n"
                                   "call @GameHandler GameHandler.SkipCutScene\n"
                                   "press /InstructionCanvas/InstructionPanel/Continue\n") +
                       c.enter);
    ASSERT_EQ(start.exitCode, 0) << start.errors;
    GameObject* form = t.Object(c.form);
    ASSERT_TRUE(form && form->activeInHierarchy()) << c.form;
    // The level's enemies may fire at it meanwhile; it must not fall.
    t.SetField(c.form, "HealthStatus.health", Value(1000000));
    // Out in the open, away from the level's buildings.
    Vec3 at = form->transform().position();
    at.x = 150;
    at.z = -150;
    for (const Shot& shot : c.shots) {
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE(std::string(shot.operation) + " at yaw " + std::to_string(yaw));
            form->transform().SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
            t.Call(shot.ref, shot.operation, shot.slot >= 0 ? Value(shot.slot) : Value());
            t.Wait(shot.delay + 0.05);
            std::vector<std::pair<GameObject*, Vec3>> fired;
            for (GameObject* s : NewShots(t.game(), 0.15f)) fired.emplace_back(s, s->transform().position());
            ASSERT_FALSE(fired.empty());
            form->transform().SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
            t.Wait(0.25);
            const Vec3 heading = Quat::Euler(0, yaw, 0) * Vec3::Forward();
            for (const auto& [s, from] : fired) {
                ASSERT_FALSE(s->IsRemoved()) << "a shot hit something in the open";
                const Vec3 moved = s->transform().position() - from;
                const float along = moved.x * heading.x + moved.z * heading.z;
                const float across = std::abs(moved.x * heading.z - moved.z * heading.x);
                EXPECT_GT(along, 2.0f) << s->name;
                EXPECT_LT(across, 0.05f * along) << s->name;
                EXPECT_LT(std::abs(moved.y), 0.05f * along) << s->name;
            }
            t.Wait(0.1);  // past the cool-down of a form's trigger
        }
    }
}

TEST(ShotInFlight, BendsWhenTheDroneThatFiredItTurns) {
    TestGame t;
    auto start = t.Run("set CurrentLevel 1\nscene Main_Scene\ncall @GameHandler GameHandler.SkipCutScene\n"
                       "press /InstructionCanvas/InstructionPanel/Continue\n"
                       "call /Transformation Transformation.Player_Jet\nwait 3.5\n");
    ASSERT_EQ(start.exitCode, 0) << start.errors;
    GameObject* drone = t.Object("@Transformation.Drone");
    ASSERT_TRUE(drone);
    t.SetField("@Transformation.Drone", "HealthStatus.health", Value(1000000));
    drone->transform().SetPositionAndRotation({150, 5, -150}, Quat::Identity());
    t.Call("/Attacks", "Attacks.Drone_shoot");
    t.Wait(0.05);
    const std::vector<GameObject*> shots = NewShots(t.game(), 0.15f);
    ASSERT_EQ(shots.size(), 2u);
    const Vec3 before = shots[0]->transform().position();
    t.Wait(0.2);
    const Vec3 ahead = shots[0]->transform().position() - before;
    EXPECT_GT(ahead.z, 2);
    EXPECT_NEAR(ahead.x, 0, 0.05f * ahead.z);
    // The drone turns to face +x: the shot already in flight turns with it.
    drone->transform().SetRotation(Quat::Euler(0, 90, 0));
    const Vec3 turnedAt = shots[0]->transform().position();
    t.Wait(0.2);
    const Vec3 after = shots[0]->transform().position() - turnedAt;
    EXPECT_GT(after.x, 2);
    EXPECT_LT(std::abs(after.z), 0.5f * after.x);  // what is left of its push along z dies away
}

constexpr const char* kTransformation = "/Transformation";
constexpr const char* kAttacks = "/Attacks";

INSTANTIATE_TEST_SUITE_P(
    Forms, ShotHeading,
    ::testing::Values(
        FormCase{"robot", "", "@Transformation.Robot",
                 {{kAttacks, "Attacks.Robot_shoot", 0}, {kTransformation, "Transformation.shooting", 0}}},
        FormCase{"car", "call /Transformation Transformation.Robotcar_come\nwait 4.5\n", "@Transformation.obj",
                 {{kTransformation, "Transformation.Car_shooting", 0}}},
        FormCase{"tank", "call /Transformation Transformation.Robot_Tank\nwait 4.5\n", "@Transformation.obj1",
                 {{kTransformation, "Transformation.tank_shooting", 0}}},
        FormCase{"bike", "call /Transformation Transformation.Player_BIKE\nwait 4.5\n", "@Transformation.Bike",
                 {{kTransformation, "Transformation.bike_shooting", 0}}},
        FormCase{"ufo", "call /Transformation Transformation.Player_UFO\nwait 3.5\n", "@Transformation.UFO",
                 {{kAttacks, "Attacks.UFO_shoot", 0}, {kAttacks, "Attacks.UFOspecialattack1", 0.6}}},
        FormCase{"drone", "call /Transformation Transformation.Player_Jet\nwait 3.5\n", "@Transformation.Drone",
                 {{kAttacks, "Attacks.Drone_shoot", 0}}},
        FormCase{"helicopter", "call /Forms/CreatureForms CreatureForms.Creature_come 2\nwait 1.5\n",
                 "/Forms/Creatures/Heli", {{kAttacks, "Attacks.Heli_shoot", 0}}},
        FormCase{"dinosaur", "call /Forms/CreatureForms CreatureForms.Creature_come 0\nwait 1.5\n",
                 "/Forms/Creatures/Dino", {{kAttacks, "Attacks.Dino_shoot", 0}, {kAttacks, "Attacks.Dino_shoot2", 0}}},
        FormCase{"ball", "call /Forms/CreatureForms CreatureForms.Creature_come 3\nwait 1.5\n",
                 "/Forms/Creatures/Ball", {{kAttacks, "Attacks.ball_attack", 0.8}}},
        FormCase{"beast", "call /Forms/playerset playerset.transform_bane_tiger\nwait 2.5\n",
                 "/Forms/Creatures/Beast", {{"/Forms/Creatures/Beast", "AttackTrigger.Fire", 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ms
