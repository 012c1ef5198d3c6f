// Special attacks: the button plays its press animation and is locked; after
// the attack's delay (none for the car, tank and bike) the missiles are
// spawned; the button is unlocked 5 s after the firing. The charge is taken at
// the press, so an attack whose form is left during its delay still fires, at
// the point, if that still exists.
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "game/player/Attacks.hpp"
#include "game/player/Attacks_buttons.hpp"

namespace ms {

struct Attacks::SpecialAttack {
    int AttacksShared::*charge;  // null: no charge
    double delay;
    Ref<GameObject> Attacks::*button;
    Ref<GameObject> Attacks::*missile;
    Ref<GameObject> Attacks::*points[2];  // the second may be null
    bool aimedByDrone = false;            // spawned with the drone's rotation instead of the point's
    const char* robotAnimation = nullptr;
};

namespace {

constexpr double kMissileSeconds = 4;
constexpr double kCooldown = 5;
constexpr double kFiringDelay = 0.6;

using A = Attacks;
using S = AttacksShared;
using SpecialAttack = Attacks::SpecialAttack;
const SpecialAttack kRobot{&S::count, kFiringDelay, &A::Button2, &A::Shakti,
                           {&A::Particle_position2, &A::Particle_position5}, false, "Quill_RPG_Mage_Attack02_Demo"};
const SpecialAttack kCar{nullptr, 0, &A::carButtonMissile, &A::Shakti,
                         {&A::Particle_position5car, &A::Particle_position6car}};
const SpecialAttack kTank{&S::count_TAnk, 0, &A::tankButtonMissile, &A::Shakti,
                          {&A::Particle_position_tank, &A::Particle_position_tank1}};
const SpecialAttack kBike{&S::Bike_Power_Count, 0, &A::bikeButtonMissile, &A::Shakti,
                          {&A::Particle_position_bike, &A::Particle_position_bike1}};
const SpecialAttack kSpider{nullptr, kFiringDelay, &A::SpiderButtonMissile, &A::Shakti,
                            {&A::Particle_position_spider, &A::Particle_position_spider1}};
const SpecialAttack kJet{&S::JET_Power_Count, kFiringDelay, &A::Jet_btn_missile, &A::Shakti,
                         {&A::Particle_position_Jet, nullptr}, /*aimedByDrone=*/true};
const SpecialAttack kHeli{nullptr, kFiringDelay, &A::Heli_btn_missile, &A::Shakti,
                          {&A::Particle_position_Helicopter, nullptr}};
const SpecialAttack kUfo{nullptr, kFiringDelay, &A::UFO_btn_missile, &A::Shakti, {&A::Particle_position_UFO1, nullptr}};
const SpecialAttack kUfoFire{&S::UFO_Power_Count, kFiringDelay, &A::UFO_btn_missile1, &A::firepartical,
                             {&A::Particle_position_UFO, nullptr}};

}  // namespace

void Attacks::specialattack() { StartRoutine(Special(kRobot)); }
void Attacks::carSpecialAttack() { StartRoutine(Special(kCar)); }
void Attacks::tankSpecialAttack() { StartRoutine(Special(kTank)); }
void Attacks::bikeSpecialAttack() { StartRoutine(Special(kBike)); }
void Attacks::SpiderSpecialattack() { StartRoutine(Special(kSpider)); }
void Attacks::Jetspecialattack() { StartRoutine(Special(kJet)); }
void Attacks::Helispecialattack() { StartRoutine(Special(kHeli)); }
void Attacks::UFOspecialattack() { StartRoutine(Special(kUfo)); }
void Attacks::UFOspecialattack1() { StartRoutine(Special(kUfoFire)); }

Routine Attacks::Special(const SpecialAttack& attack) {
    if (attack.charge) shared().*attack.charge -= 1;
    if (attack.robotAnimation && Player_Anim) Player_Anim->Play(attack.robotAnimation);
    const Ref<GameObject> button = this->*attack.button;
    attack_buttons::PlayPressed(button);
    attack_buttons::SetInteractable(button, false);
    if (attack.delay > 0) co_await Wait(attack.delay);

    if (special_attack_robot) special_attack_robot->Play();
    for (Ref<GameObject> Attacks::*field : attack.points) {
        if (!field) continue;
        const Ref<GameObject>& point = this->*field;
        if (attack.aimedByDrone && Drone)
            SpawnAt(this->*attack.missile, point, Drone->transform().rotation(), kMissileSeconds);
        else
            SpawnAt(this->*attack.missile, point, /*rotated=*/true, kMissileSeconds);
    }
    co_await Wait(kCooldown);
    attack_buttons::SetInteractable(button, true);
}

}  // namespace ms
