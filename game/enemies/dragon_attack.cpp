/*
 * Fires a projectile for the robot in play. OnEnable finds that robot's animator and Update finds
 * the muzzle point; Robot_fire then plays the animation, hides the button and starts Robo_fire,
 * which spawns the shot and brings the button back.
 */
#include "game/enemies/dragon_attack.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"

namespace ms {

// The shot leaves 0.3 s after the start and the button returns 1 s later, at 1.3 s. The button
// returns even when a missing template or muzzle point meant no shot.
Routine dragon_attack::Robo_fire() {
    co_await Wait(0.3);
    if (robot_atk && Shoot) {
        GameObject& copy = game().Instantiate(*robot_atk, Shoot->transform().position(), Quat::Identity());
        game().Destroy(copy, dragon_attack::kShotSeconds);
        if (Robot_fir) Robot_fir->Play();
    }
    co_await Wait(1);
    if (Robot_fir) Robot_fir->Stop();
    if (Atk_btn) Atk_btn->SetActive(true);
}

void dragon_attack::OnEnable() {
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    // Cleared first, so an index outside the list or an empty entry doesn't leave the animator of
    // an earlier robot in place.
    Robot = Robot_fireball = nullptr;
    if (robot >= 0 && robot < static_cast<int>(Robots.size()) && Robots[robot])
        Robot = Robot_fireball = Robots[robot]->GetComponentInChildren<Animator>(true);
    if (Robot_fir) Robot_fir->Stop();
}

// Searches by tag each frame until the point is found, as it may not be there when this object is
// enabled.
void dragon_attack::Update() {
    if (!Shoot) Shoot = game().FindWithTag("Shoot5");
}

// Hiding the button before the routine starts keeps a second press from overlapping the first
// shot.
void dragon_attack::Robot_fire() {
    if (Robot_fireball) Robot_fireball->Play("KB_Projectile_4");
    if (Atk_btn) Atk_btn->SetActive(false);
    StartRoutine(Robo_fire());
}

void dragon_attack::Second_Power() {
    if (Robot_fireball) Robot_fireball->Play("KB_Projectile_Up");
}

void Registerdragon_attack(Registry& registry) {
    registry.Class<dragon_attack>("dragon_attack")
        .Field("Robots", &dragon_attack::Robots)
        .Field("Robot", &dragon_attack::Robot)
        .Field("Robot_fireball", &dragon_attack::Robot_fireball)
        .Field("Shoot", &dragon_attack::Shoot)
        .Field("robot_atk", &dragon_attack::robot_atk)
        .Field("Atk_btn", &dragon_attack::Atk_btn)
        .Field("Robot_fir", &dragon_attack::Robot_fir)
        .Op("Robot_fire", &dragon_attack::Robot_fire)
        .Op("Second_Power", &dragon_attack::Second_Power)
        .Op("Robo_fire", &dragon_attack::Robo_fire);
}

}  // namespace ms
