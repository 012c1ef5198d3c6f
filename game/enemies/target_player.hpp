#pragma once
// A marker that sits at the camera of the player's current form: the car
// camera for the robot, car and tank, the main camera for the flying and
// riding forms, the robot's camera when neither is active.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class target_player : public Behaviour {
public:
    Ref<GameObject> RobotCamera;
    Ref<GameObject> Target;

    void OnEnable() override;
    void Update() override;
};

}  // namespace ms
