// The player's arsenal: the attack controller at mission start and its
// per-frame HUD work; plain shots; the robot's powers and the ball form's
// attack; the special missile attacks.
#include "game/player/Attacks.hpp"

#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"

namespace ms {

// One row of data for the Special routine, which runs all the missile attacks. Fields are held as
// pointers to members, so a row can be a constant that names a field and is resolved against the
// live component when the attack runs.
struct Attacks::SpecialAttack {
    int AttacksShared::*charge;  // null: no charge
    double delay;
    // This button plays the press animation and is locked for the cool-down; it need not be the
    // one ShowChargeButtons shows for the same charge.
    Ref<GameObject> Attacks::*button;
    Ref<GameObject> Attacks::*missile;
    Ref<GameObject> Attacks::*points[2];  // the second may be null
    bool aimedByDrone = false;            // spawned with the drone's rotation instead of the point's
    const char* robotAnimation = nullptr;
};

namespace {

// Sets the state both ways, so a button hidden at zero comes back by itself once its counter is
// refilled.
void ShowWhile(const Ref<GameObject>& button, int charge) {
    if (button) button->SetActive(charge != 0);
}

// Each charge counter with its HUD text and the button shown while it is non-zero.
struct Charge {
    // The counter is resolved against the shared AttacksShared object, the text and the button
    // against the component itself.
    int AttacksShared::*counter;
    Ref<Text> Attacks::*text;
    Ref<GameObject> Attacks::*button;
};
// ShowCharges and ShowChargeButtons both walk this table, so a new row gets its text and its
// button together. Note the pairing: count belongs to Button2 and Power_Count to Button.
constexpr Charge kCharges[] = {
    {&AttacksShared::count, &Attacks::counts, &Attacks::Button2},
    {&AttacksShared::Power_Count, &Attacks::Power_Counts, &Attacks::Button},
    {&AttacksShared::count_TAnk, &Attacks::count_TAnks, &Attacks::Car_Rocket_Button},
    {&AttacksShared::UFO_Power_Count, &Attacks::UFO_Power_Counts, &Attacks::UFO_Rocket_Button},
    {&AttacksShared::JET_Power_Count, &Attacks::JET_Power_Counts, &Attacks::JEt_Rocket_Button},
    {&AttacksShared::Bike_Power_Count, &Attacks::Bike_Power_Counts, &Attacks::Bike_Rocket_Button},
};

// What the attack controller does to its buttons, null-safe: the press
// animation and the lock of a cool-down.
void PlayPressed(const Ref<GameObject>& button) {
    // Both an empty reference and an object without an Animator end up as null here and are
    // skipped.
    if (Animator* anim = button ? button->GetComponent<Animator>() : nullptr) anim->Play("button");
}

void SetInteractable(const Ref<GameObject>& button, bool interactable) {
    if (::ms::Button* b = button ? button->GetComponent<::ms::Button>() : nullptr) b->interactable = interactable;
}

// Plain shots are removed after this.
constexpr double kShotSeconds = 4;

// The robot's powers and the ball form's attack.
constexpr double kEffectPlaneSeconds = 0.5;
constexpr double kBallWindUp = 0.8;
// Counted from the moment the effect is spawned, so the canvas is away for 0.8 + 1 = 1.8 s in all.
constexpr double kBallCanvasHidden = 1;  // after the effect
constexpr double kBallEffectSeconds = 4;

// Special attacks.
constexpr double kMissileSeconds = 4;
// Counted from the firing, not from the press: an attack with the 0.6 s delay keeps its button
// locked for 5.6 s, one without a delay for 5 s.
constexpr double kCooldown = 5;
constexpr double kFiringDelay = 0.6;

using A = Attacks;
using S = AttacksShared;
using SpecialAttack = Attacks::SpecialAttack;
// The one row with a robot animation; the 0.6 s delay lets it play before the missiles leave both
// points.
const SpecialAttack kRobot{&S::count, kFiringDelay, &A::Button2, &A::Shakti,
                           {&A::Particle_position2, &A::Particle_position5}, false, "Quill_RPG_Mage_Attack02_Demo"};
// No charge is taken, so the cool-down alone limits this attack. Fields left out at the end keep
// their defaults: not aimed by the drone, no animation.
const SpecialAttack kCar{nullptr, 0, &A::carButtonMissile, &A::Shakti,
                         {&A::Particle_position5car, &A::Particle_position6car}};
// Spends count_TAnk, whose HUD button is Car_Rocket_Button, while the button locked is
// tankButtonMissile.
const SpecialAttack kTank{&S::count_TAnk, 0, &A::tankButtonMissile, &A::Shakti,
                          {&A::Particle_position_tank, &A::Particle_position_tank1}};
const SpecialAttack kBike{&S::Bike_Power_Count, 0, &A::bikeButtonMissile, &A::Shakti,
                          {&A::Particle_position_bike, &A::Particle_position_bike1}};
const SpecialAttack kSpider{nullptr, kFiringDelay, &A::SpiderButtonMissile, &A::Shakti,
                            {&A::Particle_position_spider, &A::Particle_position_spider1}};
// A single launch point, with the missile turned like the drone; the null second entry is skipped
// by Special.
const SpecialAttack kJet{&S::JET_Power_Count, kFiringDelay, &A::Jet_btn_missile, &A::Shakti,
                         {&A::Particle_position_Jet, nullptr}, /*aimedByDrone=*/true};
const SpecialAttack kHeli{nullptr, kFiringDelay, &A::Heli_btn_missile, &A::Shakti,
                          {&A::Particle_position_Helicopter, nullptr}};
// The two UFO attacks cross over: this one launches from Particle_position_UFO1, while kUfoFire,
// run by UFOspecialattack1, launches from Particle_position_UFO.
const SpecialAttack kUfo{nullptr, kFiringDelay, &A::UFO_btn_missile, &A::Shakti, {&A::Particle_position_UFO1, nullptr}};
// Differs from kUfo in spending a charge and in throwing firepartical instead of Shakti.
const SpecialAttack kUfoFire{&S::UFO_Power_Count, kFiringDelay, &A::UFO_btn_missile1, &A::firepartical,
                             {&A::Particle_position_UFO, nullptr}};

}  // namespace

// The charges live in an object held by the game, not in this component, so other code can change
// them and Update shows the result.
AttacksShared& Attacks::shared() const { return game().Shared<AttacksShared>(); }

void Attacks::Start() {
    // Done first, so the HUD starts from refilled counters at the first Update.
    shared().Refill();
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    // The same index selects the robot, its effect and its plane, so the three lists must be kept
    // in the same order. With no stored choice, index 0 is used.
    Player = Pick(Players, robot);
    // An empty Player gives an empty animator; the attacks check for that and go on without the
    // animation.
    Player_Anim = Player ? Player->GetComponentInChildren<Animator>(true) : nullptr;
    Particle = Pick(Particles, robot);
    E_plane = Pick(E_planes, robot);
    if (special_attack_robot) special_attack_robot->Stop();
    if (special_attack_robot2) special_attack_robot2->Stop();
}

// Texts and buttons are drawn from the same counters within one frame, so they agree. A charge
// spent at a press shows at the next Update.
void Attacks::Update() {
    ShowCharges();
    FindPoints();
    ShowChargeButtons();
}

void Attacks::ShowCharges() {
    const AttacksShared& s = shared();
    // Each row picks its text field from this component and its number from the shared counters.
    for (const Charge& c : kCharges) ShowNumber(this->*c.text, s.*c.counter);
}

void Attacks::FindPoints() {
    // A point found once stays in use, even while its form is hidden, until its object is removed.
    for (const TaggedPoint& point : TaggedPoints()) {
        // Must be a reference: the found object is stored in the component's own field, not in a
        // local copy.
        Ref<GameObject>& field = this->*point.field;
        // Points of forms that are not in the scene yet stay empty and are looked up again next
        // frame.
        if (!field) field = game().FindWithTag(point.tag);
    }
}

void Attacks::ShowChargeButtons() {
    const AttacksShared& s = shared();
    for (const Charge& c : kCharges) ShowWhile(this->*c.button, s.*c.counter);
}

// Chooses between the point's own world rotation and none, then hands over to the overload below.
GameObject* Attacks::SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point, bool rotated,
                             double seconds) {
    // Tested here as well as in the other overload, because the point's transform is read before
    // that call is made.
    if (!point) return nullptr;
    return SpawnAt(templ, point, rotated ? point->transform().rotation() : Quat::Identity(), seconds);
}

// Places a copy at the point's present world position; the copy is not attached to the point and
// does not follow it.
GameObject* Attacks::SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point, Quat rotation,
                             double seconds) {
    // A missing template or point yields null, which callers may ignore or use, as PlainShot does,
    // to tell whether something was spawned.
    if (!templ || !point) return nullptr;
    GameObject& copy = game().Instantiate(*templ, point->transform().position(), rotation);
    game().Destroy(copy, seconds);
    // The copy is already due for removal, so the pointer must not be kept beyond the given
    // seconds.
    return &copy;
}

// Links each point field to the scene tag it is found by. The numbers do not run in step:
// Particle_position5 is tagged "Power3", and Particle_position3 is tagged "ball_Power".
const std::vector<Attacks::TaggedPoint>& Attacks::TaggedPoints() {
    // Built at the first call and kept, so the per-frame lookup does not create the list again.
    static const std::vector<TaggedPoint> points = {
        {&Attacks::Particle_position, "Power1"},
        {&Attacks::Particle_position2, "Power2"},
        {&Attacks::Particle_position5, "Power3"},
        {&Attacks::Particle_position5car, "PowerCar"},
        {&Attacks::Particle_position6car, "PowerCar1"},
        {&Attacks::Particle_position_spider, "PowerSpider"},
        {&Attacks::Particle_position_spider1, "PowerSpider1"},
        {&Attacks::Particle_position_Jet, "JetPower"},
        {&Attacks::Particle_position_tank, "TankPower"},
        {&Attacks::Particle_position_tank1, "TankPower1"},
        {&Attacks::Particle_position_bike, "bike_missile1"},
        {&Attacks::Particle_position_bike1, "bike_missile2"},
        {&Attacks::Particle_position_Helicopter, "HeliPower"},
        {&Attacks::Particle_position_UFO, "UFO_Power"},
        {&Attacks::Particle_position_UFO1, "UFO_Power1"},
        {&Attacks::Particle_position3, "ball_Power"},
        {&Attacks::Particle_position4, "ball_Power2"},
        {&Attacks::Shoot, "Shoot"},
        {&Attacks::Shoot5, "Shoot5"},
        {&Attacks::Dshoot1, "D_Shoot1"},
        {&Attacks::Dshoot2, "D_Shoot2"},
        {&Attacks::Dshoot3, "D_Shoot3"},
        {&Attacks::bshoot1, "B_Shoot1"},
        {&Attacks::bshoot2, "B_Shoot2"},
        {&Attacks::hshoot1, "H_Shoot1"},
        {&Attacks::hshoot2, "H_Shoot2"},
        {&Attacks::UFOshoot1, "UFO_Shoot1"},
        {&Attacks::UFOshoot2, "UFO_Shoot2"},
    };
    return points;
}

// --- plain shots: one unrotated copy of the form's shot at each of its muzzle
// points, each with the shot sound, removed after 4 s. No charge, no cool-down.

void Attacks::PlainShot(const Ref<GameObject>& templ, const std::vector<const Ref<GameObject>*>& points) {
    // SpawnAt stands first in the condition so that the shot is made even when there is no sound.
    // With two points and one of them missing, one shot leaves and the sound is started once.
    for (const Ref<GameObject>* point : points)
        if (SpawnAt(templ, *point, /*rotated=*/false, kShotSeconds) && Robot_fir) Robot_fir->Play();
}

void Attacks::Robot_shoot() { PlainShot(robot_atk, {&Shoot, &Shoot5}); }
// The drone fires from the bshoot points; the Dshoot points belong to Dino_shoot and Dino_shoot2.
void Attacks::Drone_shoot() { PlainShot(Ball_atk, {&bshoot1, &bshoot2}); }
void Attacks::Heli_shoot() { PlainShot(Ball_atk, {&hshoot1, &hshoot2}); }
void Attacks::UFO_shoot() { PlainShot(Ball_atk, {&UFOshoot1, &UFOshoot2}); }
void Attacks::Dino_shoot() { PlainShot(Dino_atk, {&Dshoot1, &Dshoot2}); }
// The second dino shot has its own template and a single muzzle point.
void Attacks::Dino_shoot2() { PlainShot(Dino_atk2, {&Dshoot3}); }

// --- the robot's powers and the ball form's attack: an animation, a wind-up,
// then the effect ("shuru" is the wind-up sequence).

void Attacks::Power1() {
    // The charge is taken at the press, before the wind-up, and is not given back if the effect
    // finds no point to appear at.
    shared().Power_Count -= 1;
    // Counted from the press: the effect appears at 1.25 s, the plane is switched off at 1.75 s
    // and the effect is removed at 4.25 s.
    StartRoutine(shuru("Quill_RPG_Mage_Skill03_Demo", 1.25, 3));
}

void Attacks::power2() {
    // Unlike Power1, this takes no charge; it shows the press on Button and then runs the same
    // sequence with a 1.8 s wind-up.
    PlayPressed(Button);
    StartRoutine(shuru("Attack10_3", 1.8, 4));
}

// Shared by both powers, which differ in the animation, the wind-up and how long the effect stays.
// The steps are separate: a missing animator, sound, plane or effect does not stop the rest.
Routine Attacks::shuru(const char* animation, double windUp, double effectSeconds) {
    if (Player_Anim) Player_Anim->Play(animation);
    co_await Wait(windUp);
    if (special_attack_robot2) special_attack_robot2->Play();
    SetActive(E_plane, true);
    // Removal is scheduled inside SpawnAt, so the effect outlives this routine, which ends 0.5 s
    // later.
    SpawnAt(Particle, Particle_position, /*rotated=*/false, effectSeconds);
    co_await Wait(kEffectPlaneSeconds);
    SetActive(E_plane, false);
}

void Attacks::ball_attack() { StartRoutine(ballAttack()); }

// From the press: the canvas goes at once, sound and effect come at 0.8 s, the canvas returns at
// 1.8 s and the effect is removed at 4.8 s.
Routine Attacks::ballAttack() {
    // Hidden before the first wait, so that the canvas is out of the way during the wind-up too;
    // the last line must bring it back.
    SetActive(ballcanves, false);
    if (rino_attackAnim) rino_attackAnim->Play("Quill_RPG_Mage_Attack02_Demo");
    PlayPressed(Button3);
    co_await Wait(kBallWindUp);
    if (Dino_Power_Sound) Dino_Power_Sound->Play();
    // Comes after the wind-up, so the copy appears where the point is then, not where it was at
    // the press.
    SpawnAt(firepartical, Particle_position3, /*rotated=*/false, kBallEffectSeconds);
    co_await Wait(kBallCanvasHidden);
    SetActive(ballcanves, true);
}

// --- special attacks: the button plays its press animation and is locked;
// after the attack's delay (none for the car, tank and bike) the missiles are
// spawned; the button is unlocked 5 s after the firing. The charge is taken at
// the press, so an attack whose form is left during its delay still fires, at
// the point, if that still exists.

void Attacks::specialattack() { StartRoutine(Special(kRobot)); }
// These operations differ in the row they pass; timing, missile, points and button are changed in
// the table above.
void Attacks::carSpecialAttack() { StartRoutine(Special(kCar)); }
void Attacks::tankSpecialAttack() { StartRoutine(Special(kTank)); }
void Attacks::bikeSpecialAttack() { StartRoutine(Special(kBike)); }
void Attacks::SpiderSpecialattack() { StartRoutine(Special(kSpider)); }
void Attacks::Jetspecialattack() { StartRoutine(Special(kJet)); }
void Attacks::Helispecialattack() { StartRoutine(Special(kHeli)); }
void Attacks::UFOspecialattack() { StartRoutine(Special(kUfo)); }
void Attacks::UFOspecialattack1() { StartRoutine(Special(kUfoFire)); }

// The routine keeps a reference to the row across its waits, so the row must outlive it. The
// constants above do; a temporary built at the call would not.
Routine Attacks::Special(const SpecialAttack& attack) {
    // A null charge marks an attack that costs nothing. A counter going from 1 to 0 here has its
    // HUD button hidden at the next Update.
    if (attack.charge) shared().*attack.charge -= 1;
    if (attack.robotAnimation && Player_Anim) Player_Anim->Play(attack.robotAnimation);
    // A copy of the reference, so the button unlocked at the end is the one locked here, even if
    // the field is given another object in between.
    const Ref<GameObject> button = this->*attack.button;
    PlayPressed(button);
    // Locked before the first wait; otherwise the button could be pressed again during the delay.
    SetInteractable(button, false);
    // A zero delay skips the wait altogether, so the car, tank and bike missiles are spawned in
    // the same step as the press.
    if (attack.delay > 0) co_await Wait(attack.delay);

    // Played once for the attack, whatever the number of missiles.
    if (special_attack_robot) special_attack_robot->Play();
    for (Ref<GameObject> Attacks::*field : attack.points) {
        // This null is a row without a second point. A point that exists as a field but has no
        // object in the scene passes here and is turned away in SpawnAt.
        if (!field) continue;
        const Ref<GameObject>& point = this->*field;
        // Read after the delay, so the missile takes the drone's rotation at the firing; without a
        // drone it falls back to the point's rotation.
        if (attack.aimedByDrone && Drone)
            SpawnAt(this->*attack.missile, point, Drone->transform().rotation(), kMissileSeconds);
        else
            SpawnAt(this->*attack.missile, point, /*rotated=*/true, kMissileSeconds);
    }
    // Runs even if no missile could be spawned, so the button is locked for the same time either
    // way.
    co_await Wait(kCooldown);
    SetInteractable(button, true);
}

// The strings are the names the registry knows the members by, separate from the C++ names, so
// renaming a member here must leave its string as it is.
void RegisterAttacks(Registry& registry) {
    registry.Class<Attacks>("Attacks")
        .Field("Players", &Attacks::Players)
        .Field("Particles", &Attacks::Particles)
        .Field("E_planes", &Attacks::E_planes)
        .Field("Player", &Attacks::Player)
        .Field("Particle", &Attacks::Particle)
        .Field("E_plane", &Attacks::E_plane)
        .Field("Player_Anim", &Attacks::Player_Anim)
        .Field("robot_atk", &Attacks::robot_atk)
        .Field("Ball_atk", &Attacks::Ball_atk)
        .Field("Dino_atk", &Attacks::Dino_atk)
        .Field("Dino_atk2", &Attacks::Dino_atk2)
        .Field("Shakti", &Attacks::Shakti)
        .Field("firepartical", &Attacks::firepartical)
        .Field("Robot_fir", &Attacks::Robot_fir)
        .Field("special_attack_robot", &Attacks::special_attack_robot)
        .Field("special_attack_robot2", &Attacks::special_attack_robot2)
        .Field("Dino_Power_Sound", &Attacks::Dino_Power_Sound)
        .Field("Button", &Attacks::Button)
        .Field("Button2", &Attacks::Button2)
        .Field("Button3", &Attacks::Button3)
        .Field("carButtonMissile", &Attacks::carButtonMissile)
        .Field("tankButtonMissile", &Attacks::tankButtonMissile)
        .Field("bikeButtonMissile", &Attacks::bikeButtonMissile)
        .Field("SpiderButtonMissile", &Attacks::SpiderButtonMissile)
        .Field("Jet_btn_missile", &Attacks::Jet_btn_missile)
        .Field("Heli_btn_missile", &Attacks::Heli_btn_missile)
        .Field("UFO_btn_missile", &Attacks::UFO_btn_missile)
        .Field("UFO_btn_missile1", &Attacks::UFO_btn_missile1)
        .Field("Car_Rocket_Button", &Attacks::Car_Rocket_Button)
        .Field("UFO_Rocket_Button", &Attacks::UFO_Rocket_Button)
        .Field("JEt_Rocket_Button", &Attacks::JEt_Rocket_Button)
        .Field("Bike_Rocket_Button", &Attacks::Bike_Rocket_Button)
        .Field("ballcanves", &Attacks::ballcanves)
        .Field("counts", &Attacks::counts)
        .Field("Power_Counts", &Attacks::Power_Counts)
        .Field("count_TAnks", &Attacks::count_TAnks)
        .Field("UFO_Power_Counts", &Attacks::UFO_Power_Counts)
        .Field("JET_Power_Counts", &Attacks::JET_Power_Counts)
        .Field("Bike_Power_Counts", &Attacks::Bike_Power_Counts)
        .Field("Drone", &Attacks::Drone)
        .Field("rino_attackAnim", &Attacks::rino_attackAnim)
        .Field("Particle_position", &Attacks::Particle_position)
        .Field("Particle_position2", &Attacks::Particle_position2)
        .Field("Particle_position5", &Attacks::Particle_position5)
        .Field("Particle_position5car", &Attacks::Particle_position5car)
        .Field("Particle_position6car", &Attacks::Particle_position6car)
        .Field("Particle_position_spider", &Attacks::Particle_position_spider)
        .Field("Particle_position_spider1", &Attacks::Particle_position_spider1)
        .Field("Particle_position_Jet", &Attacks::Particle_position_Jet)
        .Field("Particle_position_tank", &Attacks::Particle_position_tank)
        .Field("Particle_position_tank1", &Attacks::Particle_position_tank1)
        .Field("Particle_position_bike", &Attacks::Particle_position_bike)
        .Field("Particle_position_bike1", &Attacks::Particle_position_bike1)
        .Field("Particle_position_Helicopter", &Attacks::Particle_position_Helicopter)
        .Field("Particle_position_UFO", &Attacks::Particle_position_UFO)
        .Field("Particle_position_UFO1", &Attacks::Particle_position_UFO1)
        .Field("Particle_position3", &Attacks::Particle_position3)
        .Field("Particle_position4", &Attacks::Particle_position4)
        .Field("Shoot", &Attacks::Shoot)
        .Field("Shoot5", &Attacks::Shoot5)
        .Field("Dshoot1", &Attacks::Dshoot1)
        .Field("Dshoot2", &Attacks::Dshoot2)
        .Field("Dshoot3", &Attacks::Dshoot3)
        .Field("bshoot1", &Attacks::bshoot1)
        .Field("bshoot2", &Attacks::bshoot2)
        .Field("hshoot1", &Attacks::hshoot1)
        .Field("hshoot2", &Attacks::hshoot2)
        .Field("UFOshoot1", &Attacks::UFOshoot1)
        .Field("UFOshoot2", &Attacks::UFOshoot2)
        .Op("Robot_shoot", &Attacks::Robot_shoot)
        .Op("Drone_shoot", &Attacks::Drone_shoot)
        .Op("Heli_shoot", &Attacks::Heli_shoot)
        .Op("UFO_shoot", &Attacks::UFO_shoot)
        .Op("Dino_shoot", &Attacks::Dino_shoot)
        .Op("Dino_shoot2", &Attacks::Dino_shoot2)
        .Op("Power1", &Attacks::Power1)
        .Op("power2", &Attacks::power2)
        .Op("power3", &Attacks::power3)
        .Op("power4", &Attacks::power4)
        .Op("specialattack", &Attacks::specialattack)
        .Op("carSpecialAttack", &Attacks::carSpecialAttack)
        .Op("tankSpecialAttack", &Attacks::tankSpecialAttack)
        .Op("bikeSpecialAttack", &Attacks::bikeSpecialAttack)
        .Op("SpiderSpecialattack", &Attacks::SpiderSpecialattack)
        .Op("Jetspecialattack", &Attacks::Jetspecialattack)
        .Op("Helispecialattack", &Attacks::Helispecialattack)
        .Op("UFOspecialattack", &Attacks::UFOspecialattack)
        .Op("UFOspecialattack1", &Attacks::UFOspecialattack1)
        .Op("ball_attack", &Attacks::ball_attack);
    // The charges are registered apart from the component, under the same name "Attacks", because
    // they belong to the object returned by shared().
    registry.Shared<AttacksShared>("Attacks")
        .Field("count", &AttacksShared::count)
        .Field("Power_Count", &AttacksShared::Power_Count)
        .Field("Bike_Power_Count", &AttacksShared::Bike_Power_Count)
        .Field("JET_Power_Count", &AttacksShared::JET_Power_Count)
        .Field("UFO_Power_Count", &AttacksShared::UFO_Power_Count)
        .Field("count_TAnk", &AttacksShared::count_TAnk);
}

}  // namespace ms
