#pragma once
// A camera that circles a fixed point: the target's position when it starts,
// about the world's vertical axis, 20 x speedMove degrees per game second.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class MovementCamera : public Behaviour {
public:
    Ref<GameObject> target;
    float speedMove = 1;
    Vec3 point;

    void Start() override;
    void Update() override;
};

}  // namespace ms
