#pragma once
// The robot's camera: in LateUpdate it moves behind its target, `height`
// above it and `distance` back, easing in at `smooth` (0: at once), and looks
// at a point 1.5 m above the target. Dragging the look pad ("Mouse X") orbits
// it around the target. Without a target it takes the object tagged "Player",
// unless the game says the player is dead.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class FollowCamera : public Behaviour {
public:
    static constexpr float kLookHeight = 1.5f;

    Ref<GameObject> target;
    float height = 4;
    float distance = 8;
    float smooth = 6;        // how fast it closes in on its place, per second
    float orbitSpeed = 3;    // degrees of orbit per unit of "Mouse X"
    float orbitYaw = 0;      // degrees around the target, added to the target's yaw

    void SetTarget(Ref<GameObject> newTarget);
    // Where the camera wants to be for the current target and orbit.
    Vec3 DesiredPosition() const;

    void LateUpdate() override;

private:
    bool placed_ = false;  // the first frame with a target places it at once
};

}  // namespace ms
