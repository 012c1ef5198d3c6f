#pragma once
// The robot's button attacks: a missile (the button locked for 10.5 s), a
// timed fire power (locked for 12 s, burning from 1 s to 3 s) and a double
// shot without cool-down, for the robot in play.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Animator;
class AudioSource;
class Button;

class robo_attack : public Behaviour {
public:
    static constexpr double kShotSeconds = 4.0;  // spawned shots and missiles are removed after this

    std::vector<Ref<GameObject>> plane;
    Ref<GameObject> enemy_attack_fire;
    std::vector<Ref<GameObject>> Robots;
    Ref<Animator> Robot, Robot_fireball;
    Ref<GameObject> Shoot, Shoot5, Shoot0;
    Ref<GameObject> robot_atk, Shakti;  // templates
    Ref<AudioSource> Robot_fir, second_power;
    std::vector<Ref<GameObject>> Robot_particles;
    Ref<GameObject> Robot_P;
    Ref<Animator> power2button, buttonAnim;
    Ref<Button> buttonINt, buttonINt2;

    void Robot_fire();
    void Second_Power();
    void Robot_shoot();
    // The missile's and the fire power's timed sequences, run by the two buttons.
    Routine Robo_fire();
    Routine Robo_power();

    void OnEnable() override;
    void Update() override;

    // Spawns a copy of the template at the point, removed after kShotSeconds; nothing when either is missing.
    GameObject* SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point);
};

}  // namespace ms
