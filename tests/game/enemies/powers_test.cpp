// The robot's and the dragon's button attacks with their cool-downs, and the
// power pickups that reveal buttons or fire the robot's skill slots.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/button.hpp"
#include "game/enemies/Turret.hpp"
#include "game/enemies/attack.hpp"
#include "game/enemies/crow.hpp"
#include "game/enemies/dragon_attack.hpp"
#include "game/enemies/fireAttack.hpp"
#include "game/enemies/robo_attack.hpp"
#include "game/enemies/wolf.hpp"
#include "game/enemies/wolff.hpp"
#include "kit/character/attack_trigger.hpp"
#include "kit/character/shot_hit_status.hpp"
#include "tests/game/enemies/hazard_fixture.hpp"

namespace ms::hazard_test {
namespace {

// Fires the robot's and dragon's attacks through their named operations and moves the simulated
// clock to just before and just after each expected change. The attacks find their muzzles by tag,
// which is why the helper here creates tagged objects at known positions. Arsenal wires a robot
// component by hand, keeping its holder inactive until the fields are filled. The pickup tests do
// the same with one component per case, then let a tagged volume enter and check the button, the
// skill slot and which object disappeared.
GameObject& Tagged(Game& game, const std::string& name, const std::string& tag, Vec3 at) {
    GameObject& o = game.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    return o;
}

// Two robots; the second one plays.
struct Arsenal {
    // Owns the game that the raw pointers below point into, so they are good only as long as this
    // struct lives.
    TestGame t;
    robo_attack* robo = nullptr;
    Animator* playing = nullptr;
    GameObject* fire = nullptr;
    GameObject* glow = nullptr;
    Button* powerButton = nullptr;
    Button* missileButton = nullptr;

    Arsenal() {
        Game& game = t.game();
        // Index 1 selects the second entry of Robots, plane and Robot_particles. It is stored
        // before the holder is switched on, so the component finds it whenever it reads the key.
        t.SetKey("CurrentItemInPlay", 1);
        GameObject& holder = game.CreateObject("Arsenal");
        // Stays inactive while the fields are filled, so the component does not start up with
        // empty lists and unset buttons.
        holder.SetActive(false);
        robo = &holder.AddComponent<robo_attack>();
        // The three lists grow in step: entry r of each belongs to the same robot, and the
        // selected index is used for all of them.
        for (int r = 0; r < 2; ++r) {
            GameObject& robot = game.CreateObject("Robot" + std::to_string(r));
            robot.AddComponent<Animator>();
            robo->Robots.emplace_back(&robot);
            GameObject& plane = game.CreateObject("Fire" + std::to_string(r));
            robo->plane.emplace_back(&plane);
            GameObject& particles = game.CreateObject("Glow" + std::to_string(r));
            robo->Robot_particles.emplace_back(&particles);
        }
        playing = robo->Robots[1]->GetComponent<Animator>();
        fire = robo->plane[1].get();
        // The fire is hidden by hand, while the glow is left visible so that a test can see the
        // component hide it.
        fire->SetActive(false);
        glow = robo->Robot_particles[1].get();
        // These are templates, not scene objects. Spawned copies are found by the template's name,
        // and Exists("Missile") stays false until one is fired.
        robo->robot_atk = &game.CreateAsset("Shot");
        robo->Shakti = &game.CreateAsset("Missile");
        powerButton = &game.CreateObject("PowerButton").AddComponent<Button>();
        missileButton = &game.CreateObject("MissileButton").AddComponent<Button>();
        robo->buttonINt = powerButton;
        robo->buttonINt2 = missileButton;
        robo->power2button = &powerButton->gameObject().AddComponent<Animator>();
        robo->buttonAnim = &missileButton->gameObject().AddComponent<Animator>();
        holder.SetActive(true);
    }
    // Kept out of the constructor so that a test can press a button before any muzzle exists. The
    // three positions differ, so a shot's position tells which muzzle it left.
    void Muzzles() {
        Tagged(t.game(), "M", "Shoot", {1, 2, 3});
        Tagged(t.game(), "M5", "Shoot5", {-1, 2, 3});
        Tagged(t.game(), "M0", "Shoot0", {0, 3, 1});
    }
};

TEST(robo_attack, TheMissileLeavesShoot0HalfASecondAfterThePressAndTheButtonIsBackAfter10AndAHalf) {
    Arsenal a;
    a.Muzzles();
    // The muzzles were added after the component was switched on; a frame lets it look them up
    // before the press.
    a.t.Frames(1);
    EXPECT_FALSE(a.glow->activeSelf());  // hidden when the attacks switch on
    a.t.Call("Arsenal", "robo_attack.Robot_fire");
    EXPECT_EQ(a.playing->state, "mixamo_com");
    EXPECT_FALSE(a.missileButton->interactable);
    // 0.45 s and then 0.55 s after the press lie on either side of the half-second delay.
    a.t.Wait(0.45);
    EXPECT_FALSE(a.t.Exists("Missile"));
    a.t.Wait(0.1);
    ASSERT_TRUE(a.t.Exists("Missile"));
    EXPECT_EQ(a.t.Pos("Missile"), (Vec3{0, 3, 1}));
    EXPECT_EQ(a.t.game().Find("Missile")->transform().rotation(), Quat::Identity());
    a.t.Wait(4);
    EXPECT_FALSE(a.t.Exists("Missile"));
    a.t.Wait(5.85);  // 10.45 s after the press
    EXPECT_FALSE(a.missileButton->interactable);
    a.t.Wait(0.1);
    EXPECT_TRUE(a.missileButton->interactable);
}

TEST(robo_attack, TheFirePowerBurnsFromOneToThreeSecondsAndItsButtonIsBackAfterTwelve) {
    Arsenal a;
    // No muzzles are placed, because this power shows the robot's own fire and glow objects
    // instead of spawning anything.
    a.t.Call("Arsenal", "robo_attack.Second_Power");
    EXPECT_EQ(a.playing->state, "KB_Projectile_Up");
    EXPECT_FALSE(a.powerButton->interactable);
    struct Check {
        double at;
        bool burning;
        bool ready;
    };
    // Times count from the press, and each pair of rows encloses one change by 0.05 s on either
    // side: fire on at 1 s, fire off at 3 s, button back at 12 s.
    const Check checks[] = {{0.95, false, false}, {1.05, true, false}, {2.95, true, false},
                            {3.05, false, false}, {11.95, false, false}, {12.05, false, true}};
    double now = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        // Waits only for the difference to the previous row, for example 1.05 - 0.95 = 0.1 s, so
        // that the times do not add up.
        a.t.Wait(c.at - now);
        now = c.at;
        EXPECT_EQ(a.fire->activeSelf(), c.burning);
        EXPECT_EQ(a.glow->activeSelf(), c.burning);
        EXPECT_EQ(a.powerButton->interactable, c.ready);
    }
}

TEST(robo_attack, TheDoubleShotFiresAgainAtOnceAndEachShotGoesAfterFourSeconds) {
    Arsenal a;
    a.Muzzles();
    a.t.Frames(1);
    a.t.Call("Arsenal", "robo_attack.Robot_shoot");
    // The second press follows without a frame in between. Two shots per press make four, which
    // shows that no cool-down blocks this attack.
    a.t.Call("Arsenal", "robo_attack.Robot_shoot");
    EXPECT_EQ(CountNamed(a.t.game(), "Shot"), 4);
    a.t.Wait(3.9);
    EXPECT_EQ(CountNamed(a.t.game(), "Shot"), 4);
    // 4.1 s after the presses in total, so all four shots are gone just after their four seconds.
    a.t.Wait(0.2);
    EXPECT_EQ(CountNamed(a.t.game(), "Shot"), 0);
}

TEST(robo_attack, AMissingMuzzleSkipsTheSpawnButTheButtonComesBackAndTheMuzzleIsFoundLater) {
    Arsenal a;
    a.t.Call("Arsenal", "robo_attack.Robot_fire");
    // One second is well past the half-second delay at which the missile would have appeared.
    a.t.Wait(1);
    EXPECT_FALSE(a.t.Exists("Missile"));
    // 10.6 s after the press, just past the cool-down. The button's return must not depend on the
    // spawn having worked, or a missing muzzle would leave it disabled.
    a.t.Wait(9.6);
    EXPECT_TRUE(a.missileButton->interactable);
    a.Muzzles();
    a.t.Frames(1);
    // The reference was empty at the press and is filled one frame after the tagged object
    // appears, so the lookup is repeated and not done only at the start.
    EXPECT_TRUE(a.robo->Shoot0);
}

TEST(dragon_attack, ItsButtonHidesForOnePointThreeSecondsAroundTheShot) {
    TestGame t;
    Game& game = t.game();
    GameObject& holder = game.CreateObject("Dragon");
    holder.SetActive(false);
    auto& d = holder.AddComponent<dragon_attack>();
    GameObject& dragon = game.CreateObject("DragonForm");
    dragon.AddComponent<Animator>();
    d.Robots = {Ref<GameObject>(&dragon)};
    d.robot_atk = &game.CreateAsset("Flame");
    GameObject& button = game.CreateObject("AtkButton");
    d.Atk_btn = &button;
    holder.SetActive(true);
    Tagged(game, "Mouth", "Shoot5", {0, 4, 2});
    t.Frames(1);
    t.Call("Dragon", "dragon_attack.Robot_fire");
    EXPECT_EQ(dragon.GetComponent<Animator>()->state, "KB_Projectile_4");
    EXPECT_FALSE(button.activeSelf());
    t.Wait(0.35);
    EXPECT_EQ(t.Pos("Flame"), (Vec3{0, 4, 2}));
    // 0.35 + 0.9 = 1.25 s after the press the button is still hidden; the next wait reaches 1.35
    // s, past the 1.3 s limit.
    t.Wait(0.9);
    EXPECT_FALSE(button.activeSelf());
    t.Wait(0.1);
    EXPECT_TRUE(button.activeSelf());
}

TEST(PowerPickups, RevealTheirButtonOrFireASkillSlotWhenTheRightObjectEnters) {
    // One row per pickup. A row uses either the button field that `add` returns or a skill slot;
    // when `slot` is -1 the button is checked, otherwise the shot count. The name is more than a
    // label, since the checks below compare it with "wolf".
    struct Case {
        const char* name;
        const char* enters;  // the tag of the object that walks in
        bool reacts;
        std::function<Ref<GameObject>*(GameObject& pickup)> add;  // the button field, or null
        int slot;  // fired on the entering object, or -1
    };
    const Case cases[] = {
        {"wolf", "Player", true, [](GameObject& p) { return &p.AddComponent<wolf>().Wolf_btn; }, -1},
        {"attack", "Player", true, [](GameObject& p) { return &p.AddComponent<attack>().E_Attack; }, -1},
        {"fireAttack", "Player", true, [](GameObject& p) { return &p.AddComponent<fireAttack>().FireAttack; }, -1},
        {"Turret", "Turret", true, [](GameObject& p) { return &p.AddComponent<Turret>().turret_btn; }, -1},
        {"Turret ignores the player", "Player", false,
         [](GameObject& p) { return &p.AddComponent<Turret>().turret_btn; }, -1},
        {"wolff", "Player", true, [](GameObject& p) { p.AddComponent<wolff>(); return nullptr; }, 4},
        {"crow", "Player", true, [](GameObject& p) { p.AddComponent<crow>(); return nullptr; }, 7},
        {"crow ignores enemies", "Enemy", false, [](GameObject& p) { p.AddComponent<crow>(); return nullptr; }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        Game& game = t.game();
        GameObject& button = game.CreateObject("HudButton");
        GameObject& pickup = MakeVolume(game, "Pickup", "Untagged", {0, 0, 0});
        // Inactive while `add` puts the component on and its button field is set, so the pickup
        // starts with the field already filled.
        pickup.SetActive(false);
        if (Ref<GameObject>* field = c.add(pickup)) *field = &button;
        pickup.SetActive(true);
        // Starts 30 units away from the pickup, so nothing is touched before the test makes it
        // enter.
        GameObject& taker = MakeVolume(game, "Taker", c.enters, {0, 0, 30}, false, {1, 2, 1});
        auto& slots = taker.AddComponent<AttackTrigger>();
        // Eight slots give the indices 0 to 7, and 7 is the highest one a row uses.
        slots.skills.resize(8);
        GameObject& shot = game.CreateAsset("Skill");
        shot.AddComponent<ShotHitStatus>().speed = 0;
        // The slot is loaded even in the row where an enemy enters, so the missing shot there is
        // due to the tag and not to an empty slot.
        if (c.slot >= 0) slots.skills[c.slot] = &shot;
        // These references turn false once their object is removed, so both can still be asked
        // after the pickup or the taker is gone.
        const Ref<GameObject> takerLeft(&taker), pickupLeft(&pickup);
        if (c.slot < 0) {
            // The wolf's button is left as authored when the pickup switches on; the others are hidden.
            EXPECT_EQ(button.activeSelf(), std::string(c.name) == "wolf");
            // Hidden in every button row, the wolf's included, so a visible button afterwards can
            // only be the pickup's doing.
            button.SetActive(false);
        }
        t.Enter("Taker", "Pickup");
        t.Frames(2);
        if (c.slot < 0) {
            EXPECT_EQ(button.activeSelf(), c.reacts);
        } else {
            EXPECT_EQ(slots.shotsFired(), c.reacts ? 1 : 0);
            EXPECT_EQ(t.Logged("getting power"), c.reacts);
        }
        // The turret pickup removes the turret that walked in; the others remove themselves.
        const bool turret = std::string(c.enters) == "Turret";
        // Worked rows: "Turret" reacts, so the taker is gone and the pickup stays; "wolff" reacts,
        // so the pickup is gone and the taker stays; "crow ignores enemies" leaves both.
        EXPECT_EQ(!takerLeft, c.reacts && turret);
        EXPECT_EQ(!pickupLeft, c.reacts && !turret);
    }
}

TEST(PowerPickups, TheButtonOperationsOnlyHideTheirButtons) {
    TestGame t;
    Game& game = t.game();
    GameObject& holder = game.CreateObject("Hud");
    GameObject* buttons[4];
    for (int i = 0; i < 4; ++i) buttons[i] = &game.CreateObject("Button" + std::to_string(i));
    holder.AddComponent<wolf>().Wolf_btn = buttons[0];
    holder.AddComponent<attack>().E_Attack = buttons[1];
    holder.AddComponent<fireAttack>().FireAttack = buttons[2];
    holder.AddComponent<Turret>().turret_btn = buttons[3];
    // The order must match the buttons assigned above, because operation i is expected to hide
    // button i.
    const char* operations[4] = {"wolf.Wolf", "attack.Attack", "fireAttack.Fire_ATk", "Turret.turret"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(operations[i]);
        // Shows all four again before each operation, so a button hidden in an earlier round
        // cannot hide a mistake in this one.
        for (GameObject* b : buttons) b->SetActive(true);
        t.Call("Hud", operations[i]);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(buttons[j]->activeSelf(), j != i);
    }
    // The component that is called sits on Hud, which must outlive its button operations, unlike a
    // pickup that is walked into.
    EXPECT_TRUE(t.Exists("Hud"));
}

}  // namespace
}  // namespace ms::hazard_test
