#pragma once
// The flying forms' camera (drone, UFO): a chase view behind and above its
// target along the target's yaw, easing after it, after every frame's
// updates. Without a target it stays where it is.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class FlightCamera : public Behaviour {
public:
    Ref<GameObject> target;
    float height = 3.5f;
    float distance = 9;
    float lookHeight = 0.5f;
    float smooth = 5;  // per second (0: at once)

    void SetTarget(Ref<GameObject> newTarget) { target = std::move(newTarget); }

    void LateUpdate() override;
};

}  // namespace ms
