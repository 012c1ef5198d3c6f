#pragma once
// The bike form's camera: a chase view behind and above the bike, easing
// after it, after every frame's updates. While its target is unset (or was
// removed) it takes the bike of the robot in play: entry "CurrentItemInPlay"
// (stored, default 0) of `bikes`. With no bike to follow it stays where it is.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class BikeCamera : public Behaviour {
public:
    static constexpr const char* kRobotKey = "CurrentItemInPlay";
    static constexpr float kLookHeight = 1.0f;

    Ref<GameObject> target;
    std::vector<Ref<GameObject>> bikes;  // one per robot
    float height = 2.5f;
    float distance = 6;
    float smooth = 7;  // per second (0: at once)

    void SetTarget(Ref<GameObject> newTarget) { target = std::move(newTarget); }

    void Start() override;
    void LateUpdate() override;

private:
    void TakeBikeInPlay();
};

}  // namespace ms
