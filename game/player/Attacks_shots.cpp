// Plain shots: one unrotated copy of the form's shot at each of its muzzle
// points, each with the shot sound, removed after 4 s. No charge, no cool-down.
#include "game/player/Attacks.hpp"

namespace ms {
namespace {
constexpr double kShotSeconds = 4;
}  // namespace

void Attacks::PlainShot(const Ref<GameObject>& templ, const std::vector<const Ref<GameObject>*>& points) {
    for (const Ref<GameObject>* point : points)
        if (SpawnAt(templ, *point, /*rotated=*/false, kShotSeconds) && Robot_fir) Robot_fir->Play();
}

void Attacks::Robot_shoot() { PlainShot(robot_atk, {&Shoot, &Shoot5}); }
void Attacks::Drone_shoot() { PlainShot(Ball_atk, {&bshoot1, &bshoot2}); }
void Attacks::Heli_shoot() { PlainShot(Ball_atk, {&hshoot1, &hshoot2}); }
void Attacks::UFO_shoot() { PlainShot(Ball_atk, {&UFOshoot1, &UFOshoot2}); }
void Attacks::Dino_shoot() { PlainShot(Dino_atk, {&Dshoot1, &Dshoot2}); }
void Attacks::Dino_shoot2() { PlainShot(Dino_atk2, {&Dshoot3}); }

}  // namespace ms
