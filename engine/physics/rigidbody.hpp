#pragma once
// A body moved by the physics world. Dynamic bodies fall, collide and are
// written back to their object's transform after every step; moving the
// transform by hand teleports them. Kinematic bodies follow their transform
// and push dynamic ones. The shape is made of the solid colliders on the
// object and on its children that have no body of their own.
//
// Disabling the component takes the body out of the world until re-enabled.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_slot.hpp"

namespace ms {

enum class ForceMode {
    Force,           // mass x acceleration, over the next step
    Acceleration,    // regardless of mass, over the next step
    Impulse,         // an instant change of momentum
    VelocityChange,  // an instant change of velocity, regardless of mass
};

class Rigidbody : public Behaviour {
public:
    float mass = 1;
    float drag = 0;  // velocity decays by e^(-drag) per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    // World space; angular velocity in radians per second.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A body at rest for a while sleeps until something touches or moves it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() final;
    void OnDisable() final;

private:
    friend struct physics::Backend;
    physics::Slot<physics::BodyState> state_;
};

}  // namespace ms
