#pragma once
// Walks the robot form: "Horizontal"/"Vertical" move it relative to the
// active camera's yaw (or its own, without a camera), it turns toward where
// it moves, and "Jump" throws it up against gravity. The ground is y = 0 or
// the top of a collider below it. Kinematic: it moves its transform.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Animator;

class CharacterMotor : public Behaviour {
public:
    float walkSpeed = 6;     // metres per second at full stick
    float turnSpeed = 540;   // degrees per second
    float jumpSpeed = 7;     // upward speed at take-off
    float gravity = 20;      // metres per second squared
    float floorHeight = 0;   // the ground where no collider is below
    float stepHeight = 0.4f; // ledges up to this high are walked onto
    bool relativeToCamera = true;
    bool useInput = true;

    // Stick input (x right, z forward) for the next Update; read from the axes when useInput is on.
    Vec3 move;
    void Jump();

    bool grounded() const { return grounded_; }
    float verticalSpeed() const { return verticalSpeed_; }

    void Start() override;
    void Update() override;

private:
    float GroundBelow(Vec3 position);
    float ViewYaw() const;

    Ref<Animator> animator_;
    float verticalSpeed_ = 0;
    bool grounded_ = true;
    bool jumpQueued_ = false;
};

}  // namespace ms
