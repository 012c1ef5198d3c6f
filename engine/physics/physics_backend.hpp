#pragma once
// What colliders and rigidbodies ask of the physics backend. Engine-internal;
// the backend (the engine/physics sources on bullet_state.hpp) is the only
// code that knows Bullet.
#include "engine/core/math.hpp"
#include "engine/physics/physics_slot.hpp"

namespace ms {
class Collider;
class Rigidbody;
enum class ForceMode;
}  // namespace ms

namespace ms::physics {

struct Backend {
    static ColliderState* StateOf(const Collider& collider);
    static BodyState* StateOf(const Rigidbody& body);
    // Made on first use, so velocities set before the body goes live stick.
    static BodyState& Ensure(Rigidbody& body);

    static void Enable(Collider& collider);
    static void Disable(Collider& collider);
    static Rigidbody* AttachedBody(const Collider& collider);

    static void Enable(Rigidbody& body);
    static void Disable(Rigidbody& body);
    static Vec3 Velocity(const Rigidbody& body);
    static void SetVelocity(Rigidbody& body, Vec3 velocity);
    static Vec3 AngularVelocity(const Rigidbody& body);
    static void SetAngularVelocity(Rigidbody& body, Vec3 angularVelocity);
    static void AddForce(Rigidbody& body, Vec3 force, ForceMode mode);
    static void AddTorque(Rigidbody& body, Vec3 torque, ForceMode mode);
    static bool IsSleeping(const Rigidbody& body);
    static void WakeUp(Rigidbody& body);
};

}  // namespace ms::physics
