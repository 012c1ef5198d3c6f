#pragma once
// The dragon's single shot: its button hides for 1.3 s after a press.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Animator;
class AudioSource;

class dragon_attack : public Behaviour {
public:
    static constexpr double kShotSeconds = 4.0;

    std::vector<Ref<GameObject>> Robots;
    Ref<Animator> Robot, Robot_fireball;
    Ref<GameObject> Shoot;
    Ref<GameObject> robot_atk;  // template
    Ref<GameObject> Atk_btn;
    Ref<AudioSource> Robot_fir;

    void Robot_fire();
    void Second_Power();
    // The shot's timed sequence, run by Robot_fire.
    Routine Robo_fire();

    void OnEnable() override;
    void Update() override;
};

}  // namespace ms
