#pragma once
// A caged robot freed by the win: when the counter first reaches the level's
// target the cage goes, the robot cheers and leaves 5 s later.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Animator;

class cageee : public Behaviour {
public:
    Ref<GameObject> Robot, cage;
    Ref<Animator> RobotAnim;  // taken from `Robot` at start

    void OnEnable() override;
    void Update() override;

private:
    bool freed_ = false;
};

}  // namespace ms
