// Destructible targets, hit counters and damage volumes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "game/enemies/CarHealth_dec.hpp"
#include "game/enemies/DelayBulletMove.hpp"
#include "game/enemies/ENV_Again.hpp"
#include "game/enemies/Fire_Reaction.hpp"
#include "game/enemies/IconDestroy.hpp"
#include "game/enemies/RocketEnemyDestroy.hpp"
#include "game/enemies/ambulansedetroy.hpp"
#include "game/enemies/car_destroy_mission.hpp"
#include "game/enemies/destroycar.hpp"
#include "game/enemies/enemy_trig.hpp"
#include "game/enemies/inwaterdied.hpp"
#include "kit/character/health_status.hpp"
#include "kit/character/shot_hit_status.hpp"
#include "kit/minimap/mini_map.hpp"
#include "tests/game/enemies/hazard_fixture.hpp"

namespace ms::hazard_test {
namespace {

// Three separate hits are made in each case, so an expected 3 means one count per hit and an
// expected 0 means the weapon or the level is ignored. The vehicle has to outlast them all,
// because these components count hits without removing what was hit.
TEST(HuntCounters, EveryHitCountsOnTheHuntLevelsOnly) {
    struct Case {
        const char* counter;
        const char* weapon;
        int level;
        int added;
    };
    // Each counter has two levels, 15 and 35 for ambulansedetroy, 12 and 32 for
    // car_destroy_mission. E_Plane counts for both, Missile for the first and Rocket for the
    // second. The zero rows change one thing at a time, either the level or the weapon.
    const Case cases[] = {
        {"ambulansedetroy", "E_Plane", 15, 3},  {"ambulansedetroy", "Missile", 35, 3},
        {"ambulansedetroy", "E_Plane", 14, 0},  {"ambulansedetroy", "Rocket", 15, 0},
        {"car_destroy_mission", "E_Plane", 12, 3}, {"car_destroy_mission", "Rocket", 32, 3},
        {"car_destroy_mission", "Missile", 12, 0}, {"car_destroy_mission", "E_Plane", 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.counter) + " " + c.weapon + " level " + std::to_string(c.level));
        TestGame t;
        // Stored before the counter is added, so the level is in place whenever the component
        // reads it.
        t.SetKey("CurrentLevel", c.level);
        GameObject& target = MakeVolume(t.game(), "Vehicle", "Untagged", {0, 0, 0});
        if (std::string(c.counter) == "ambulansedetroy") {
            target.AddComponent<ambulansedetroy>();
        } else {
            target.AddComponent<car_destroy_mission>();
        }
        // Waits 50 units above the vehicle's 2-unit box. Hit puts it back there after each strike,
        // which makes the next one a new entry into the volume.
        GameObject& weapon = MakeVolume(t.game(), "Weapon", c.weapon, {0, 50, 0}, true, {0.5f, 0.5f, 0.5f});
        for (int i = 0; i < 3; ++i) Hit(t, weapon, target);
        EXPECT_EQ(NOK(t), c.added);
        EXPECT_TRUE(t.Exists("Vehicle"));
    }
}

// The car is struck twice by different weapons before its delayed removal. The first strike does
// the work at once (wreck, enemy, marker), and the second finds the car still standing but must
// add nothing.
TEST(destroycar, IsDestroyedOnceLeavingOneWreckAndReleasingItsEnemy) {
    TestGame t;
    Game& game = t.game();
    GameObject& car = MakeVolume(game, "Car", "Untagged", {3, 0, 4}, false);
    auto& marker = car.AddComponent<MiniMapMarker>();
    auto& d = car.AddComponent<destroycar>();
    d.spawnCar = &MakeTemplate(game, "Wreck");
    GameObject& enemy = game.CreateObject("Hidden");
    enemy.SetActive(false);
    d.Enemy = &enemy;
    GameObject& rocket = MakeVolume(game, "Rocket", "Rocket", {0, 50, 0}, true, {0.5f, 0.5f, 0.5f});
    GameObject& effect = MakeVolume(game, "Effect", "E_Plane", {0, 60, 0}, true, {0.5f, 0.5f, 0.5f});
    t.Frames(1);
    // The marker has a target after the first frame, so the empty target checked further down is
    // the result of the hit.
    ASSERT_TRUE(marker.target);

    Hit(t, rocket, car);
    EXPECT_FALSE(t.Exists("Rocket"));  // the rocket is removed by the hit
    Hit(t, effect, car);
    // Still one wreck after two hits. The log line and the removal of the car come later, within
    // the one-second wait below, which is why the log is checked on both sides of it.
    EXPECT_EQ(CountNamed(game, "Wreck"), 1);
    EXPECT_EQ(t.Pos("Wreck"), (Vec3{3, 0, 4}));
    EXPECT_TRUE(enemy.activeSelf());
    EXPECT_FALSE(marker.target);
    EXPECT_FALSE(t.Logged("working"));
    t.Wait(1);
    EXPECT_TRUE(t.Logged("working"));
    EXPECT_FALSE(t.Exists("Car"));
}

// The component sits on the rocket, not on what it strikes, and the rocket survives, so the same
// one can be used for both hits. The score goes 5, 15, 25, ten for each hit.
TEST(RocketEnemyDestroy, ARocketThroughATrafficCarPaysTenCoinsShowsThePrizeAndRemovesTheCar) {
    TestGame t;
    Game& game = t.game();
    t.SetKey("Score", 5);
    GameObject& car = MakeVolume(game, "Traffic", "TrafficCar", {0, 0, 10}, false, {2, 2, 4});
    GameObject& rocket = MakeVolume(game, "Rocket", "Rocket", {0, 50, 0}, true, {0.5f, 0.5f, 0.5f});
    rocket.AddComponent<RocketEnemyDestroy>().Prise = &MakeTemplate(game, "Prize");
    GameObject& scenery = MakeVolume(game, "Tree", "Environment", {20, 0, 0}, false);

    Hit(t, rocket, car);
    EXPECT_EQ(t.Key("Score"), 15);
    EXPECT_FALSE(t.Exists("Traffic"));
    ASSERT_TRUE(t.Exists("Prize"));
    // The prize appears where the car stood, at z 10, raised by 2.3, and is gone again within a
    // second.
    EXPECT_EQ(t.Pos("Prize"), (Vec3{0, 2.3f, 10}));
    t.Wait(1);
    EXPECT_FALSE(t.Exists("Prize"));

    Hit(t, rocket, scenery);  // scenery pays too, and stays
    EXPECT_EQ(t.Key("Score"), 25);
    EXPECT_TRUE(t.Exists("Tree"));
}

// The rocket comes back about 1.5 seconds into the three-second knock-out. If that second hit
// restarted the delay, the kiosk would return near 4.5 seconds and the first check for its return,
// just after 3, would fail. The last wait runs past 4.5 to show that nothing happens then either.
TEST(ENV_Again, ARocketKnocksItOutForThreeSecondsAndASecondRocketPassesMeanwhile) {
    TestGame t;
    Game& game = t.game();
    GameObject& wall = MakeVolume(game, "Kiosk", "Environment", {0, 0, 0}, false);
    auto& mesh = wall.AddComponent<MeshRenderer>();
    wall.AddComponent<ENV_Again>();
    GameObject& rocket = MakeVolume(game, "Rocket", "Rocket", {0, 50, 0}, true, {0.5f, 0.5f, 0.5f});
    auto& box = *wall.GetComponent<BoxCollider>();

    Hit(t, rocket, wall);
    EXPECT_FALSE(mesh.enabled());
    EXPECT_FALSE(box.enabled());
    t.Wait(1.5);
    Hit(t, rocket, wall);  // finds the collider off: nothing more is scheduled
    t.Wait(1.5);
    EXPECT_TRUE(mesh.enabled());
    EXPECT_TRUE(box.enabled());
    t.Wait(1.5);
    EXPECT_TRUE(mesh.enabled());
    EXPECT_TRUE(box.enabled());
}

// A bullet in its own game, hanging at height 1 and ready to fly. The template is fitted out
// completely before it is instantiated, so the copy starts with its final settings. The raw
// pointers dangle once the bullet is removed, so a test that outlives it holds a Ref and asks that
// instead.
struct Bullet {
    TestGame t;
    GameObject* bullet = nullptr;
    DelayBulletMove* move = nullptr;

    Bullet() {
        Game& game = t.game();
        GameObject& shot = MakeTemplate(game, "Bullet");
        auto& sphere = shot.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.2f;
        shot.AddComponent<ShotHitStatus>().hitEffect = &MakeTemplate(game, "Spark");
        // A long lifetime and zero speed keep ShotHitStatus from ending or moving the bullet
        // during a test, which leaves both to DelayBulletMove.
        shot.GetComponent<ShotHitStatus>()->lifetime = 100;
        shot.GetComponent<ShotHitStatus>()->speed = 0;
        shot.AddComponent<DelayBulletMove>();
        bullet = &game.Instantiate(shot, {0, 1, 0}, Quat::Euler(0, 90, 0));  // flies along +x
        move = bullet->GetComponent<DelayBulletMove>();
    }
};

// The waits add up to 0.95, 1.5, 1.95 and 2.05 seconds. Flight starts at 1, so at 1.5 the bullet
// has flown half a second at 20 units a second, which is 10 units. The last two checks close in on
// the end at 2 seconds from either side.
TEST(DelayBulletMove, HangsForASecondThenFlies20UnitsAndIsGoneTwoSecondsAfterItAppeared) {
    Bullet b;
    // The effect was set on ShotHitStatus alone, so the mover has taken it over from there.
    EXPECT_TRUE(b.move->hitEffect);
    b.t.Wait(0.95);
    EXPECT_FALSE(b.move->moving);
    EXPECT_NEAR(b.bullet->transform().position().x, 0, 1e-4);
    b.t.Wait(0.55);
    EXPECT_TRUE(b.move->moving);
    EXPECT_NEAR(b.bullet->transform().position().x, 10, 0.5);
    EXPECT_NEAR(b.bullet->transform().position().z, 0, 1e-3);
    const Ref<GameObject> alive(b.bullet);
    b.t.Wait(0.45);
    EXPECT_TRUE(alive);
    b.t.Wait(0.1);
    EXPECT_FALSE(alive);
}

// The wall is 1 thick around x 5, so its near face is at 4.5. A bullet of radius 0.2 touches it
// after 4.3 units, about 1.2 seconds after appearing. At 1.4 seconds a bullet without a wall would
// still be flying, so its absence is due to the wall.
TEST(DelayBulletMove, AWallStopsItWithOneHitEffectAndAnExplodingBulletHurtsWhoStandsThere) {
    for (bool explosion : {false, true}) {
        SCOPED_TRACE(explosion);
        Bullet b;
        auto* status = b.bullet->GetComponent<ShotHitStatus>();
        status->explosion = explosion;
        status->explosionDamage = 25;
        MakeVolume(b.t.game(), "Wall", "Wall", {5, 1, 0}, false, {1, 4, 4});
        // Stands beside the path, from z 1.5 to 2.5 while the bullet flies along z 0. It cannot be
        // struck directly, so any health it loses comes from the explosion: 120 falls to 95 when
        // exploding and stays 120 otherwise.
        GameObject& guard = MakeVolume(b.t.game(), "Guard", "Enemy", {4, 0, 2}, false, {1, 2, 1});
        auto& health = guard.AddComponent<HealthStatus>();
        const Ref<GameObject> alive(b.bullet);
        b.t.Wait(1.4);
        EXPECT_FALSE(alive);
        EXPECT_EQ(CountNamed(b.t.game(), "Spark"), 1);
        EXPECT_NEAR(b.t.Pos("Spark").x, 4.5f, 0.5f);
        EXPECT_EQ(health.health, explosion ? 120 - 25 : 120);
    }
}

// The counter is taken through 2, 3 and 4 against a threshold of 3. At 2 both markers keep their
// targets, and at 3 both lose them in a single frame and on_time is set. At 4 the threshold is
// still met, yet a restored target has to stay, so the clearing happens once and is not repeated
// while the value is high.
TEST(IconDestroy, ClearsBothMarkersTheFirstTimeTheCounterReachesItsValueAndForGood) {
    TestGame t;
    Game& game = t.game();
    GameObject& bottle = game.CreateObject("Bottle");
    GameObject& health = game.CreateObject("Health");
    auto& m1 = bottle.AddComponent<MiniMapMarker>();
    auto& m2 = health.AddComponent<MiniMapMarker>();
    auto& icons = game.CreateObject("Icons").AddComponent<IconDestroy>();
    icons.Bottle1 = &bottle;
    icons.Health = &health;
    icons.IconOff = 3;
    NOK(t) = 2;
    t.Frames(2);
    EXPECT_TRUE(m1.target && m2.target);
    NOK(t) = 3;
    t.Frames(1);
    EXPECT_FALSE(m1.target || m2.target);
    EXPECT_TRUE(icons.on_time);
    NOK(t) = 4;
    m1.target = &bottle;  // a marker put back is left alone from now on
    t.Frames(2);
    EXPECT_TRUE(m1.target);
}

// Every row gets a new game and a victim that starts at z 30, well outside the 6-unit zone, so the
// kill can come from nothing but the entry. The false rows show that each zone passes over the
// other's victims.
TEST(KillVolumes, WaterKillsThePlayerAndTheEnemyZoneKillsEnemiesAndScenery) {
    struct Case {
        const char* zone;
        const char* victim;
        bool dies;
    };
    const Case cases[] = {
        {"inwaterdied", "Player", true},    {"inwaterdied", "Enemy", false},
        {"enemy_trig", "Enemy", true},      {"enemy_trig", "Environment", true},
        {"enemy_trig", "Player", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.victim);
        TestGame t;
        Game& game = t.game();
        GameObject& zone = MakeVolume(game, "Zone", "Untagged", {0, 0, 0}, true, {6, 2, 6});
        if (std::string(c.zone) == "inwaterdied") {
            zone.AddComponent<inwaterdied>();
        } else {
            zone.AddComponent<enemy_trig>();
        }
        GameObject& victim = MakeVolume(game, "Victim", c.victim, {0, 0, 30}, false, {1, 2, 1});
        // Held as a Ref because the victim may be removed when it dies.
        const Ref<HealthStatus> health(&victim.AddComponent<HealthStatus>());
        Hit(t, victim, zone);
        // A victim that is gone counts as dead, and the empty Ref is tested first so that its
        // health is not read.
        EXPECT_EQ(!health || health->dead(), c.dies);
    }
}

// The component is on a child, but the hit acts on the parent, which it has stored in MainpParent
// by the first frame. The parent is switched off rather than removed, while the wreck and coins
// are placed from the child's position, the coins 1.3 higher.
TEST(Fire_Reaction, AHitDropsCoinsLeavesAWreckSwitchesTheTargetOffAndClearsUpLater) {
    TestGame t;
    Game& game = t.game();
    GameObject& target = game.CreateObject("BurningBus");
    GameObject& body = MakeVolume(game, "Body", "Untagged", {4, 0, 6}, true, {3, 3, 6});
    body.transform().SetParent(&target.transform());
    auto& fire = body.AddComponent<Fire_Reaction>();
    fire.spawnCar = &MakeTemplate(game, "Wreck");
    fire.coins = &MakeTemplate(game, "Coins");
    GameObject& flames = game.CreateObject("Flames");
    fire.particles = &flames;
    GameObject& weapon = MakeVolume(game, "Shot", "E_Plane", {0, 50, 0}, true, {0.5f, 0.5f, 0.5f});
    t.Frames(1);
    EXPECT_EQ(fire.MainpParent.get(), &target);

    Hit(t, weapon, body);
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(t.Pos("Coins"), (Vec3{4, 1.3f, 6}));
    EXPECT_EQ(t.Pos("Wreck"), (Vec3{4, 0, 6}));
    // The wreck and the flames must still be cleared up although the object carrying Fire_Reaction
    // is inactive by now. The coins are left for the player to find.
    t.Wait(3.6);
    EXPECT_FALSE(t.Exists("Wreck"));
    EXPECT_FALSE(t.Exists("Flames"));
    EXPECT_TRUE(t.Exists("Coins"));
}

// Follows the button through entering, blasting and leaving. Activation shows the remote marker,
// entering shows the button, and the blast counts one, swaps the On object for the Off object and
// hides both the button and the marker.
TEST(CarHealth_dec, TheBlastButtonShowsWhileThePlayerStandsThereAndTheBlastCountsOnce) {
    TestGame t;
    Game& game = t.game();
    GameObject& target = MakeVolume(game, "Remote", "Untagged", {0, 0, 0}, true, {6, 2, 6});
    target.SetActive(false);  // configured, then switched on
    auto& c = target.AddComponent<CarHealth_dec>();
    GameObject* parts[4];
    const char* names[4] = {"On", "Off", "BlastButton", "RemoteMarker"};
    for (int i = 0; i < 4; ++i) parts[i] = &game.CreateObject(names[i]);
    parts[1]->SetActive(false);
    parts[2]->SetActive(false);
    parts[3]->SetActive(false);
    c.On_Object = parts[0];
    c.Off_Object = parts[1];
    c.Blastbutton = parts[2];
    c.remote = parts[3];
    // The same object as Blastbutton, so hiding either one hides the button.
    c.btn1 = parts[2];
    target.SetActive(true);
    t.Frames(1);
    EXPECT_TRUE(parts[3]->activeSelf());

    MakeVolume(game, "Robot", "Player", {0, 0, 30}, false, {1, 2, 1});
    t.Enter("Robot", "Remote");
    t.Frames(2);
    EXPECT_TRUE(parts[2]->activeSelf());
    t.Call("Remote", "CarHealth_dec.Blast");
    EXPECT_EQ(NOK(t), 1);
    EXPECT_FALSE(parts[0]->activeSelf());
    EXPECT_TRUE(parts[1]->activeSelf());
    EXPECT_FALSE(parts[2]->activeSelf());
    EXPECT_FALSE(parts[3]->activeSelf());
    // The blast has already hidden the button, and leaving the volume must not bring it back.
    t.Leave("Robot", "Remote");
    t.Frames(2);
    EXPECT_FALSE(parts[2]->activeSelf());
}

}  // namespace
}  // namespace ms::hazard_test
