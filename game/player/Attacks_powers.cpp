// The robot's powers and the ball form's attack: an animation, a wind-up, then
// the effect ("shuru" is the wind-up sequence).
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/player/Attacks.hpp"
#include "game/player/Attacks_buttons.hpp"

namespace ms {
namespace {
constexpr double kEffectPlaneSeconds = 0.5;
constexpr double kBallWindUp = 0.8;
constexpr double kBallCanvasHidden = 1;  // after the effect
constexpr double kBallEffectSeconds = 4;
}  // namespace

// The charge is taken at the press, before the wind-up. The effect follows at 1.25 s, the plane
// goes off at 1.75 s and the effect is removed at 4.25 s.
void Attacks::Power1() {
    shared().Power_Count -= 1;
    StartRoutine(shuru("Quill_RPG_Mage_Skill03_Demo", 1.25, 3));
}

// Unlike Power1 this spends no charge; its effect comes at 1.8 s.
void Attacks::power2() {
    attack_buttons::PlayPressed(Button);
    StartRoutine(shuru("Attack10_3", 1.8, 4));
}

Routine Attacks::shuru(const char* animation, double windUp, double effectSeconds) {
    if (Player_Anim) Player_Anim->Play(animation);
    co_await Wait(windUp);
    if (special_attack_robot2) special_attack_robot2->Play();
    SetActive(E_plane, true);
    SpawnAt(Particle, Particle_position, /*rotated=*/false, effectSeconds);
    // This wait times the plane alone; the spawned effect has its own lifetime and outlasts the
    // routine.
    co_await Wait(kEffectPlaneSeconds);
    SetActive(E_plane, false);
}

void Attacks::ball_attack() { StartRoutine(ballAttack()); }

Routine Attacks::ballAttack() {
    SetActive(ballcanves, false);
    if (rino_attackAnim) rino_attackAnim->Play("Quill_RPG_Mage_Attack02_Demo");
    attack_buttons::PlayPressed(Button3);
    co_await Wait(kBallWindUp);
    if (Dino_Power_Sound) Dino_Power_Sound->Play();
    SpawnAt(firepartical, Particle_position3, /*rotated=*/false, kBallEffectSeconds);
    co_await Wait(kBallCanvasHidden);
    SetActive(ballcanves, true);
}

}  // namespace ms
