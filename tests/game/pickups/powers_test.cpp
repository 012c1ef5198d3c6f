// The robot's two once-a-mission powers, the three counted power buttons, the
// weapon pickups, the energy plane's hits on characters and the blastable
// building.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/fx/particle_system.hpp"
#include "tests/game/pickups/pickups_fixture.hpp"

namespace ms::pickups_test {
namespace {

// The numbers are chosen for the position checks: /R0 stands at (5, 0, 5), its first anchor is
// offset by (0, 1, 1) and its second has no offset. Both power buttons begin hidden and the map
// follower begins turned by 40 degrees, so the script has to change each of them.
constexpr const char* kPowerScene = R"({"objects": [
  {"name": "Powers", "components": [
     {"class": "Power_Handler", "fields": {"Transformers": ["/R0", "/R1"], "Power_btn_1": "/UI/P1", "Power_btn_2": "/UI/P2",
        "particle_Prefab_1": "prefab:Fx1", "particle_Prefab_2": "prefab:Fx2", "cracks_collider": "prefab:Cracks",
        "sound_power_1": "/S1", "sound_power_2": "/S2", "Projectile_position": [0, 1, 2]}},
     {"class": "PowersController", "fields": {"FireButton": "/UI/Fire", "FireBallButton": "/UI/FireBall",
        "MegicSpellButton": "/UI/Spell", "Sound_Fire": "/S1", "Sound_FireBall": "/S2", "Sound_Spell": "/S3"}}]},
  {"name": "R0", "position": [5, 0, 5], "components": [{"class": "Animator"}], "children": [
     {"name": "A1", "tag": "particle_Obj_1", "position": [0, 1, 1]}, {"name": "A2", "tag": "particle_Obj_2"},
     {"name": "Map", "tag": "follow_me", "rotation": [0, 40, 0]}]},
  {"name": "R1", "active": false, "components": [{"class": "Animator"}]},
  {"name": "UI", "children": [{"name": "P1", "active": false}, {"name": "P2", "active": false}, {"name": "Fire"},
     {"name": "FireBall"}, {"name": "Spell"}]},
  {"name": "S1", "components": [{"class": "AudioSource", "fields": {"clip": "shot"}}]},
  {"name": "S2", "components": [{"class": "AudioSource", "fields": {"clip": "shot"}}]},
  {"name": "S3", "components": [{"class": "AudioSource", "fields": {"clip": "shot"}}]}
]})";

// Loads the power scene on top of the pickup fixture, which supplies the game and the folder. Each
// effect prefab has its own tag, so its copies can be counted and located.
class Powers : public ::testing::Test {
protected:
    Powers() {
        p_.content.Write("scenes/Powers.json", kPowerScene);
        for (const char* fx : {"Fx1", "Fx2", "Cracks"})
            p_.content.Write(std::string("prefabs/") + fx + ".json",
                             std::string(R"({"root": {"name": ")") + fx + R"(", "tag": ")" + fx + R"("}})");
    }
    // The level is stored before the scene loads because it decides which power button is offered.
    // Calling this again reloads the scene for another level.
    void Start(int level) {
        p_.t.SetKey("CurrentLevel", level);
        p_.t.Scene("Powers");
    }
    int Played(const char* sound) { return static_cast<int>(p_.t.GetField(sound, "AudioSource.timesPlayed").AsNumber()); }
    PickupTest p_;
    // Refers to the game inside p_, so p_ has to be declared first.
    TestGame& t_ = p_.t;
};

// Level 7 shows only the second button and level 8 only the first. Both are inactive in the scene
// file, so the visible one was switched on by the script.
TEST_F(Powers, OddLevelsOfferTheSecondPowerAndEvenLevelsTheFirst) {
    for (auto [level, first, second] : {std::tuple{7, false, true}, std::tuple{8, true, false}}) {
        Start(level);
        EXPECT_EQ(t_.Active("/UI/P1"), first) << level;
        EXPECT_EQ(t_.Active("/UI/P2"), second) << level;
    }
}

// Only the height is limited: 150 becomes 100 while x and z stay at 3 and 4. The follower's local
// rotation is checked, since that is where its 40 degree turn was.
TEST_F(Powers, TheRobotIsHeldAtAHundredAndTheMapFollowerUnturned) {
    Start(1);
    t_.Put("/R0", {3, 150, 4});
    t_.Frames(1);
    EXPECT_EQ(t_.Pos("/R0"), (Vec3{3, 100, 4}));
    EXPECT_EQ(t_.Object("/R0/Map")->transform().localRotation, Quat::Identity());
}

// Level 8 is even, so the first power is on offer. The button goes at the press and the effects
// come between 0.45 s and 0.55 s. A second later the cracks are gone but the particle effect
// remains, and it is gone after two more.
TEST_F(Powers, Power1CracksTheGroundUnderTheRobotHalfASecondAfterThePress) {
    Start(8);
    t_.Call("/Powers", "Power_Handler.Power1");
    EXPECT_EQ(t_.GetField("/R0", "Animator.state").AsString(), "SpecialAttackPower");
    EXPECT_FALSE(t_.Active("/UI/P1"));
    t_.Wait(0.45);
    EXPECT_TRUE(t_.Tagged("Fx1").empty());
    t_.Wait(0.1);
    EXPECT_EQ(Played("/S1"), 1);
    ASSERT_EQ(t_.Tagged("Fx1").size(), 1u);
    // The anchor's world position: (5, 0, 5) plus (0, 1, 1).
    EXPECT_EQ(t_.Tagged("Fx1")[0].position, (Vec3{5, 1, 6}));
    ASSERT_EQ(t_.Tagged("Cracks").size(), 1u);
    // The cracks take the robot's x and z, with a height of 0.02 just above the ground.
    EXPECT_EQ(t_.Tagged("Cracks")[0].position, (Vec3{5, 0.02f, 5}));
    // Lies flat, turned 90 degrees about x. The angle between the rotations is compared with a
    // tolerance because the quaternions need not match bit for bit.
    EXPECT_NEAR(Angle(t_.game().FindWithTag("Cracks")->transform().rotation(), Quat::Euler(90, 0, 0)), 0, 0.01);
    t_.Wait(1);
    EXPECT_TRUE(t_.Tagged("Cracks").empty());
    EXPECT_EQ(t_.Tagged("Fx1").size(), 1u);
    t_.Wait(2);
    EXPECT_TRUE(t_.Tagged("Fx1").empty());
}

// Projectile_position (0, 1, 2) is applied relative to the robot at (5, 0, 5), which gives (5, 1,
// 7). The second anchor has no offset in the scene, so the script must have moved it before the
// throw.
TEST_F(Powers, Power2ThrowsFromItsAnchorPutAtTheProjectilePosition) {
    Start(7);
    t_.Call("/Powers", "Power_Handler.Power2");
    EXPECT_EQ(t_.GetField("/R0", "Animator.state").AsString(), "KB_Projectile_3");
    EXPECT_FALSE(t_.Active("/UI/P2"));
    t_.Wait(0.55);
    EXPECT_EQ(Played("/S2"), 1);
    ASSERT_EQ(t_.Tagged("Fx2").size(), 1u);
    EXPECT_EQ(t_.Tagged("Fx2")[0].position, (Vec3{5, 1, 7}));
    t_.Wait(3);
    EXPECT_TRUE(t_.Tagged("Fx2").empty());
}

struct CountedPower {
    const char* operation;
    const char* button;
    const char* sound;
    // The number of calls that play the sound and leave the button visible; the call after that
    // hides it.
    int shownCalls;
};

class CountedPowers : public Powers, public ::testing::WithParamInterface<CountedPower> {};

// Goes two calls past the limit to show that the button stays hidden and the sound is not played
// again. For FireBall_Power with 2, calls 1 and 2 show the button and play, while calls 3 and 4
// leave it hidden with the sound count still at 2.
TEST_P(CountedPowers, ShowTheButtonAndPlayForTheirUsesThenHideIt) {
    const CountedPower& c = GetParam();
    Start(1);
    for (int call = 1; call <= c.shownCalls + 2; ++call) {
        t_.Call("/Powers", std::string("PowersController.") + c.operation);
        const bool shown = call <= c.shownCalls;
        EXPECT_EQ(t_.Active(c.button), shown) << "call " << call;
        EXPECT_EQ(Played(c.sound), std::min(call, c.shownCalls)) << "call " << call;
    }
}

// The operation names the test in the output, so each one must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CountedPowers,
                         ::testing::Values(CountedPower{"FireBall_Power", "/UI/FireBall", "/S2", 2},
                                           CountedPower{"Fire_Power", "/UI/Fire", "/S1", 2},
                                           CountedPower{"MegicSpell_Power", "/UI/Spell", "/S3", 7}),
                         [](const auto& info) { return std::string(info.param.operation); });

// The rack is moved to (4, 0, 0), so the gun's position in its parent, (1, 0.5, 2), differs from
// its world position, (5, 0.5, 2). Without that shift the last check of the test could not tell
// the two apart.
constexpr const char* kWeaponScene = R"({"objects": [
  {"name": "P", "tag": "Player", "position": [0, 0, 30], "components": [{"class": "CapsuleCollider"},
     {"class": "Weapon_handling", "fields": {"Weapon1": "/P/W1", "Weapon2": "/P/W2", "Weapon3": "/P/W3", "Pick": "/UI/Pick",
        "Instenatiate1": "prefab:Gun1", "Instenatiate2": "prefab:Gun2", "Instenatiate3": "prefab:Gun3"}}],
   "children": [{"name": "W1"}, {"name": "W2"}, {"name": "W3"}]},
  {"name": "Rack", "position": [4, 0, 0], "children": [
     {"name": "Gun", "tag": "Weapon", "position": [1, 0.5, 2], "components": [
        {"class": "SphereCollider", "fields": {"isTrigger": true}}, {"class": "Weapon_Number", "fields": {"Number": 2}}]}]},
  {"name": "UI", "children": [{"name": "Pick", "active": false}]}
]})";

// Entering the volume shows the pick button and records the weapon's number, leaving hides it
// again, and pick then acts on the recorded weapon. Number 2 must match in three places: the
// object shown in the hand, the prefab that is copied and the field that was read.
TEST(Weapon_handling, PicksTheWeaponInReachIntoTheHand) {
    PickupTest p;
    p.content.Write("scenes/Weapons.json", kWeaponScene);
    for (int n = 1; n <= 3; ++n)
        p.content.Write("prefabs/Gun" + std::to_string(n) + ".json",
                        R"({"root": {"name": "Gun)" + std::to_string(n) + R"(", "tag": "Gun)" + std::to_string(n) +
                            R"("}})");
    p.t.Scene("Weapons");
    for (const char* held : {"/P/W1", "/P/W2", "/P/W3"}) EXPECT_FALSE(p.t.Active(held));
    // Nothing in reach yet: picking only logs.
    p.t.Call("/P", "Weapon_handling.pick");
    EXPECT_FALSE(p.t.GetField("/P", "Weapon_handling.holdWeapon").AsBool());
    EXPECT_TRUE(p.t.Tagged("Gun2").empty());

    p.Touch("/P", "/Rack/Gun");
    EXPECT_TRUE(p.t.Active("/UI/Pick"));
    // Leaving also needs a physics step before the script hears of it, hence the short wait.
    p.t.Leave("/P", "/Rack/Gun");
    p.t.Wait(0.03);
    EXPECT_FALSE(p.t.Active("/UI/Pick"));
    p.Touch("/P", "/Rack/Gun");
    EXPECT_TRUE(p.t.Active("/UI/Pick"));
    EXPECT_EQ(p.t.GetField("/P", "Weapon_handling.WeaponNumber").AsNumber(), 2);
    p.t.Call("/P", "Weapon_handling.pick");
    EXPECT_TRUE(p.t.GetField("/P", "Weapon_handling.holdWeapon").AsBool());
    EXPECT_FALSE(p.t.Active("/P/W1"));
    EXPECT_TRUE(p.t.Active("/P/W2"));
    EXPECT_FALSE(p.t.Active("/P/W3"));
    // The pickup on the rack is switched off once its weapon is in the hand.
    EXPECT_FALSE(p.t.Active("/Rack/Gun"));
    ASSERT_EQ(p.t.Tagged("Gun2").size(), 1u);
    // The copy goes where the pickup lay in its parent, taken as a world position.
    EXPECT_EQ(p.t.Tagged("Gun2")[0].position, (Vec3{1, 0.5f, 2}));
}

// Stops inside the children list of Hits, so it is not valid JSON until BlastScene adds the
// volumes and closes it. Both particle systems are set to play on awake, which makes the glow's
// silence at the start the work of the script.
constexpr const char* kBlastScene = R"({"objects": [
  {"name": "Shop", "components": [{"class": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
     {"class": "MiniMapMarker"},
     {"class": "Shop_blaster", "fields": {"On_shop": "/Shop/On", "Off_shop": "/Shop/Off", "Blast_particles": "/Shop/Blast",
        "glow_particles": "/Shop/Glow", "blast": "/Shop/Boom"}}],
   "children": [{"name": "On"}, {"name": "Off", "active": false},
     {"name": "Blast", "components": [{"class": "ParticleSystem", "fields": {"playOnAwake": true}}]},
     {"name": "Glow", "components": [{"class": "ParticleSystem", "fields": {"playOnAwake": true}}]},
     {"name": "Boom", "components": [{"class": "AudioSource", "fields": {"clip": "explosion"}}]}]},
  {"name": "Hits", "children": [)";

// Makes 21 energy planes, one more than the twenty needed to blow up the shop, each at its own
// place from x = 10 to x = 210. The closing text ends the list and object of Hits, then the
// scene's list and object.
std::string BlastScene() {
    std::string hits;
    for (int i = 1; i <= 21; ++i)
        hits += (i > 1 ? ", " : "") + Trigger("Plane" + std::to_string(i), "E_Plane", 10 * i);
    return std::string(kBlastScene) + hits + ", " + Trigger("Rocket", "Rocket", 500) + ", " +
           Trigger("Other", "Untagged", 600) + "]}]}";
}

class Blaster : public ::testing::Test {
protected:
    Blaster() {
        p_.content.Write("scenes/Blast.json", BlastScene());
        p_.t.Scene("Blast");
    }
    // The shop is the fixed volume here and the projectile is moved into it. A plane or rocket is
    // destroyed by its hit, so each name can be used only once.
    void Hit(const std::string& what) { p_.Touch(("/Hits/" + what).c_str(), "/Shop"); }
    bool Glowing() { return p_.t.Object("/Shop/Glow")->GetComponent<ParticleSystem>()->isPlaying(); }
    PickupTest p_;
    TestGame& t_ = p_.t;
};

// An untagged object is not counted. Each plane adds one to count and makes the shop glow for less
// than 0.3 s, and the twentieth swaps the intact building for the ruined one, plays the explosion,
// clears the map marker and reports one objective event.
TEST_F(Blaster, NineteenEnergyPlaneHitsOnlyGlowAndTheTwentiethBlowsItUp) {
    EXPECT_FALSE(Glowing());
    Hit("Other");
    EXPECT_EQ(t_.GetField("/Shop", "Shop_blaster.count").AsNumber(), 0);
    Hit("Plane1");
    EXPECT_FALSE(t_.Exists("/Hits/Plane1"));
    EXPECT_TRUE(Glowing());
    t_.Wait(0.3);
    EXPECT_FALSE(Glowing());
    for (int i = 2; i <= 19; ++i) Hit("Plane" + std::to_string(i));
    EXPECT_EQ(t_.GetField("/Shop", "Shop_blaster.count").AsNumber(), 19);
    EXPECT_EQ(p_.NOK(), 0);
    EXPECT_TRUE(t_.Active("/Shop/On"));
    Hit("Plane20");
    EXPECT_EQ(p_.NOK(), 1);
    EXPECT_FALSE(t_.Active("/Shop/On"));
    EXPECT_TRUE(t_.Active("/Shop/Off"));
    EXPECT_EQ(t_.GetField("/Shop/Boom", "AudioSource.timesPlayed").AsNumber(), 1);
    EXPECT_EQ(t_.GetField("/Shop", "MiniMapMarker.target").ToJson(), "null");
    t_.Wait(4);
    // The ruined building is also removed, within four seconds of the blast.
    EXPECT_FALSE(t_.Exists("/Shop/Off"));
    Hit("Plane21");  // past 20 a hit only glows
    EXPECT_EQ(p_.NOK(), 1);
}

// No count is built up first: one rocket gives the same objective event and ruined building as
// twenty planes.
TEST_F(Blaster, ARocketBlowsItUpAtOnce) {
    Hit("Rocket");
    EXPECT_EQ(p_.NOK(), 1);
    EXPECT_FALSE(t_.Exists("/Hits/Rocket"));
    EXPECT_TRUE(t_.Active("/Shop/Off"));
}

// Each operation is called one hit short of its number and then exactly at it. BlastShop does
// nothing at 5 and blasts at 6. All three use the same shop, so the objective count rises from 1
// to 3 over the loop.
TEST_F(Blaster, SceneEventsBlastOnlyAtTheirNumberOfHits) {
    const std::pair<const char*, int> events[] = {{"BlastShop", 6}, {"BlastPump", 10}, {"StadiumBlast", 30}};
    int blasts = 0;
    for (const auto& [operation, hits] : events) {
        t_.SetField("/Shop", "Shop_blaster.count", hits - 1);
        t_.Call("/Shop", std::string("Shop_blaster.") + operation);
        EXPECT_EQ(p_.NOK(), blasts) << operation;
        t_.SetField("/Shop", "Shop_blaster.count", hits);
        t_.Call("/Shop", std::string("Shop_blaster.") + operation);
        EXPECT_EQ(p_.NOK(), ++blasts) << operation;
    }
}

// Health 14 is exactly two hits of 7, which tests the case where health lands on 0. Like the blast
// scene, the text is left open for the test to add its volumes and close.
constexpr const char* kPlaneScene = R"({"objects": [
  {"name": "Enemy", "tag": "Enemy", "components": [{"class": "CapsuleCollider"}, {"class": "HealthStatus", "fields": {"health": 14}},
     {"class": "Animator"}, {"class": "parical_health"}]},
  {"name": "Hits", "children": [)";

// The untagged object does no harm, the first plane takes health from 14 to 7 and plays the hit
// animation, and the second empties it and counts one kill.
TEST(parical_health, EachEnergyPlaneHitTakesSevenAndTheOneThatEmptiesHealthKillsOnce) {
    PickupTest p;
    std::string hits;
    for (int i = 1; i <= 3; ++i) hits += (i > 1 ? ", " : "") + Trigger("Plane" + std::to_string(i), "E_Plane", 10 * i);
    p.content.Write("scenes/Plane.json", std::string(kPlaneScene) + hits + ", " + Trigger("Other", "Untagged", 50) + "]}]}");
    p.t.Scene("Plane");
    p.Touch("/Hits/Other", "/Enemy");
    EXPECT_EQ(p.t.GetField("/Enemy", "HealthStatus.health").AsNumber(), 14);
    p.Touch("/Hits/Plane1", "/Enemy");
    EXPECT_EQ(p.t.GetField("/Enemy", "HealthStatus.health").AsNumber(), 7);
    EXPECT_EQ(p.t.GetField("/Enemy", "Animator.state").AsString(), "KB_Hit_m_LowLeft_Weak");
    // Already true with 7 health left, so this flag does not mean that the enemy is dead.
    EXPECT_TRUE(p.t.GetField("/Enemy", "parical_health.deathCheck").AsBool());
    // Exactly 0: the death runs (and the mission counts the kill and removes the enemy).
    p.Touch("/Hits/Plane2", "/Enemy");
    EXPECT_EQ(p.NOK(), 1);
    EXPECT_FALSE(p.t.Exists("/Enemy"));
}

}  // namespace
}  // namespace ms::pickups_test
