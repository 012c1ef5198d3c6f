// Orbs, the health pickup and the gun pickup: what the player gets from each,
// once.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "tests/game/pickups/pickups_fixture.hpp"

namespace ms::pickups_test {
namespace {

// The orb stays in the scene for about a second after it is taken. Its collider goes off and its
// map marker is cleared at the first touch, which is why the second player gets no charge from it.
TEST(PowerAdd, GivesOnePowerChargeOnceAndGoesASecondLater) {
    PickupTest p;
    p.t.SetShared("Attacks.Power_Count", 0);
    p.Touch("/P1", "/Orbs/PowerOrb");
    EXPECT_EQ(p.t.GetShared("Attacks.Power_Count").AsNumber(), 1);
    EXPECT_FALSE(p.t.Object("/Orbs/PowerOrb")->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(p.t.GetField("/Orbs/PowerOrb", "MiniMapMarker.target").ToJson(), "null");
    EXPECT_EQ(p.t.GetField("/Orbs/PowerOrb", "MiniMapMarker.icon").AsString(), "");
    p.Touch("/P2", "/Orbs/PowerOrb");  // a second player in the same second
    EXPECT_EQ(p.t.GetShared("Attacks.Power_Count").AsNumber(), 1);
    // Together with the two touches this makes about 0.96 s since the orb was taken, and the next
    // wait takes it past one second.
    p.t.Wait(0.9);
    EXPECT_TRUE(p.t.Exists("/Orbs/PowerOrb"));
    p.t.Wait(0.1);
    EXPECT_FALSE(p.t.Exists("/Orbs/PowerOrb"));
}

// The skill prefabs carry their own names as tags, so counting tagged objects shows which slot
// fired and how often. /P2 takes the first orb because it has no powersss, which leaves the orb's
// own script to fire slot 6.
TEST(SkillOrbs, FireTheirSkillSlotsAndGo) {
    PickupTest p;
    p.Touch("/P2", "/Orbs/SkillOrb");
    EXPECT_TRUE(p.t.Logged("getting power"));
    EXPECT_EQ(p.t.Tagged("Skill6").size(), 1u);
    EXPECT_FALSE(p.t.Exists("/Orbs/SkillOrb"));
    // powersss is on /P1: an orb tagged "Power" touching it fires /P1's slot 4.
    p.Touch("/P1", "/Orbs/Orb4");
    EXPECT_TRUE(p.t.Logged("Lag gya"));
    EXPECT_EQ(p.t.Tagged("Skill4").size(), 1u);
    EXPECT_FALSE(p.t.Exists("/Orbs/Orb4"));
}

// The fixture starts each player at 50, so reaching 120 shows a refill to the full value.
TEST(heathPlus, BringsThePlayerBackToFullHealth) {
    PickupTest p;
    p.Touch("/P3", "/Orbs/Health");
    EXPECT_EQ(p.t.GetField("/P3", "HealthStatus.health").AsNumber(), 120);
    EXPECT_FALSE(p.t.Exists("/Orbs/Health"));
}

// The scene file leaves the enemies and all the buttons active, so what is hidden or locked at the
// start was set by the pickup's script.
TEST(gun_scripts, HoldsItsEnemiesAndLocksItsButtonUntilTaken) {
    PickupTest p;
    EXPECT_FALSE(p.t.Active("/Enemies"));
    EXPECT_FALSE(p.t.Interactable("/UI/Int"));
    for (const char* hidden : {"/UI/Missile", "/UI/Jump", "/UI/MissileText", "/UI/Drone", "/UI/Car"})
        EXPECT_FALSE(p.t.Active(hidden)) << hidden;
    p.Touch("/P1", "/Gun");
    EXPECT_TRUE(p.t.Active("/Enemies"));
    EXPECT_TRUE(p.t.Interactable("/UI/Int"));
    EXPECT_FALSE(p.t.Exists("/Gun"));
    // Taking the gun unlocks only the button in button_int; the ones hidden at the start are not
    // brought back.
    EXPECT_FALSE(p.t.Active("/UI/Missile"));  // the hidden buttons stay hidden
}

// Uses a scene of its own, in which every object begins active and the player stands 50 units from
// the gun. Here the missile, jump and missile text buttons stay visible but locked, where
// gun_scripts hides them.
TEST(Gun_Scripts_Robot, LocksFourButtonsAndHidesTheVehicleOnes) {
    PickupTest p;
    p.content.Write("scenes/RobotGun.json", R"({"objects": [
  {"name": "P", "tag": "Player", "position": [0, 0, 50], "components": [{"class": "CapsuleCollider"}]},
  {"name": "Gun", "components": [{"class": "SphereCollider", "fields": {"isTrigger": true}},
     {"class": "Gun_Scripts_Robot", "fields": {"button_int": "/UI/A", "missile_btn": "/UI/B", "JumpAttack_btn": "/UI/C",
        "missileText_Btn": "/UI/D", "drone_btn": "/UI/E", "Car_btn": "/UI/F", "Enemies": "/Enemies"}}]},
  {"name": "Enemies"},
  {"name": "UI", "children": [{"name": "A", "components": [{"class": "Button"}]}, {"name": "B", "components": [{"class": "Button"}]},
     {"name": "C", "components": [{"class": "Button"}]}, {"name": "D", "components": [{"class": "Button"}]},
     {"name": "E", "components": [{"class": "Button"}]}, {"name": "F", "components": [{"class": "Button"}]}]}
]})");
    // Replaces the pickup scene that the fixture loaded, so the paths below belong to this smaller
    // scene. The file has to be written first.
    p.t.Scene("RobotGun");
    for (const char* locked : {"/UI/A", "/UI/B", "/UI/C", "/UI/D"}) {
        EXPECT_TRUE(p.t.Active(locked)) << locked;
        EXPECT_FALSE(p.t.Interactable(locked)) << locked;
    }
    EXPECT_FALSE(p.t.Active("/UI/E"));
    EXPECT_FALSE(p.t.Active("/UI/F"));
    EXPECT_FALSE(p.t.Active("/Enemies"));
    p.Touch("/P", "/Gun");
    for (const char* unlocked : {"/UI/A", "/UI/B", "/UI/C", "/UI/D"}) EXPECT_TRUE(p.t.Interactable(unlocked));
    EXPECT_TRUE(p.t.Active("/Enemies"));
    EXPECT_FALSE(p.t.Exists("/Gun"));
}

}  // namespace
}  // namespace ms::pickups_test
