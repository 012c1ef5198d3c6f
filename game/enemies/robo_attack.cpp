/*
 * Runs the attacks of the robot in play. OnEnable uses the stored robot index to pick that robot's
 * animator, fire object and particles from three parallel lists, and Update finds the muzzle
 * points by tag. The two button attacks lock their button and start a routine that unlocks it at
 * the end; the double shot spawns directly. Missing references are skipped, so a robot without
 * some of the parts still runs the rest.
 */
#include "game/enemies/robo_attack.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"

namespace ms {

namespace {

// Looks up one robot's entry in a list, giving null for an index out of range or an empty slot: in
// a list of 3, index 3 gives null. For `GameObject` the entry itself is returned; for other types,
// a component found in its children.
template <class T>
Ref<T> Entry(const std::vector<Ref<GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return list[index];
    else return list[index]->GetComponentInChildren<T>(true);
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// The missile leaves at 0.5 s, the sound stops at 1.5 s and the button unlocks at 10.5 s. The
// unlock doesn't depend on the spawn, so a missing template or point can't leave the button
// locked.
Routine robo_attack::Robo_fire() {
    co_await Wait(0.5);
    SpawnAt(Shakti, Shoot0);
    if (Robot_fir) Robot_fir->Play();
    co_await Wait(1);
    if (Robot_fir) Robot_fir->Stop();
    co_await Wait(9);
    if (buttonINt2) buttonINt2->interactable = true;
}

// The fire burns from 1 s to 3 s, then 9 s more pass before the button unlocks at 12 s. Whatever
// is switched on in the first step has to be switched off in the second.
Routine robo_attack::Robo_power() {
    co_await Wait(1);
    Show(Robot_P, true);
    if (second_power) second_power->Play();
    Show(enemy_attack_fire, true);
    co_await Wait(2);
    Show(Robot_P, false);
    if (second_power) second_power->Stop();
    Show(enemy_attack_fire, false);
    co_await Wait(9);
    if (buttonINt) buttonINt->interactable = true;
}

void robo_attack::OnEnable() {
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    // The same index is used for all three lists, so they have to keep the robots in the same
    // order.
    Robot = Robot_fireball = Entry<Animator>(Robots, robot);
    enemy_attack_fire = Entry<GameObject>(plane, robot);
    Robot_P = Entry<GameObject>(Robot_particles, robot);
    // Sounds and particles are put into their off state, whatever the scene had them set to.
    if (Robot_fir) Robot_fir->Stop();
    Show(Robot_P, false);
    if (second_power) second_power->Stop();
}

// Each point is searched for on its own until found, so one missing point doesn't hold back the
// attacks that use the others.
void robo_attack::Update() {
    if (!Shoot) Shoot = game().FindWithTag("Shoot");
    if (!Shoot5) Shoot5 = game().FindWithTag("Shoot5");
    if (!Shoot0) Shoot0 = game().FindWithTag("Shoot0");
}

// The returned pointer lets Robot_shoot play the sound only for a copy that was really made.
GameObject* robo_attack::SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point) {
    if (!templ || !point) return nullptr;
    GameObject& copy = game().Instantiate(*templ, point->transform().position(), Quat::Identity());
    game().Destroy(copy, kShotSeconds);
    return &copy;
}

// Locks `buttonINt2`, the button Robo_fire unlocks; the pair has to stay matched, or the button
// would stay locked.
void robo_attack::Robot_fire() {
    if (Robot_fireball) Robot_fireball->Play("mixamo_com");
    if (buttonAnim) buttonAnim->Play("button");
    if (buttonINt2) buttonINt2->interactable = false;
    StartRoutine(Robo_fire());
}

// Uses the other button, `buttonINt`, so the fire power and the missile cool down independently.
void robo_attack::Second_Power() {
    if (Robot_fireball) Robot_fireball->Play("KB_Projectile_Up");
    if (power2button) power2button->Play("button");
    if (buttonINt) buttonINt->interactable = false;
    StartRoutine(Robo_power());
}

// Fires from up to two points; if only one has been found, a single shot leaves. No routine or
// lock is involved.
void robo_attack::Robot_shoot() {
    for (const Ref<GameObject>* point : {&Shoot, &Shoot5})
        if (SpawnAt(robot_atk, *point) && Robot_fir) Robot_fir->Play();
}

void Registerrobo_attack(Registry& registry) {
    registry.Class<robo_attack>("robo_attack")
        .Field("plane", &robo_attack::plane)
        .Field("enemy_attack_fire", &robo_attack::enemy_attack_fire)
        .Field("Robots", &robo_attack::Robots)
        .Field("Robot", &robo_attack::Robot)
        .Field("Robot_fireball", &robo_attack::Robot_fireball)
        .Field("Shoot", &robo_attack::Shoot)
        .Field("Shoot5", &robo_attack::Shoot5)
        .Field("Shoot0", &robo_attack::Shoot0)
        .Field("robot_atk", &robo_attack::robot_atk)
        .Field("Shakti", &robo_attack::Shakti)
        .Field("Robot_fir", &robo_attack::Robot_fir)
        .Field("second_power", &robo_attack::second_power)
        .Field("Robot_particles", &robo_attack::Robot_particles)
        .Field("Robot_P", &robo_attack::Robot_P)
        .Field("power2button", &robo_attack::power2button)
        .Field("buttonAnim", &robo_attack::buttonAnim)
        .Field("buttonINt", &robo_attack::buttonINt)
        .Field("buttonINt2", &robo_attack::buttonINt2)
        .Op("Robot_fire", &robo_attack::Robot_fire)
        .Op("Second_Power", &robo_attack::Second_Power)
        .Op("Robot_shoot", &robo_attack::Robot_shoot)
        .Op("Robo_fire", &robo_attack::Robo_fire)
        .Op("Robo_power", &robo_attack::Robo_power);
}

}  // namespace ms
