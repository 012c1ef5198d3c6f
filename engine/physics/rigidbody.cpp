/*
 * Forwards Rigidbody's motion, force and enable calls to physics::Backend, which keeps the Bullet
 * body in the component's slot, and registers the body's settings with a Registry.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/content/registry.hpp"
#include "engine/physics/physics_backend.hpp"

namespace ms {

using physics::Backend;

// Zero until the body's state exists; reading does not create it.
Vec3 Rigidbody::velocity() const { return Backend::Velocity(*this); }
// Creates the state if needed, so a velocity set before the first enable is kept.
void Rigidbody::SetVelocity(Vec3 v) { Backend::SetVelocity(*this, v); }
Vec3 Rigidbody::angularVelocity() const { return Backend::AngularVelocity(*this); }
void Rigidbody::SetAngularVelocity(Vec3 w) { Backend::SetAngularVelocity(*this, w); }
// Ignored while isKinematic is set; AddTorque also ignores calls while freezeRotation is set.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) { Backend::AddForce(*this, force, mode); }
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) { Backend::AddTorque(*this, torque, mode); }
bool Rigidbody::IsSleeping() const { return Backend::IsSleeping(*this); }
void Rigidbody::WakeUp() { Backend::WakeUp(*this); }
void Rigidbody::OnEnable() { Backend::Enable(*this); }
void Rigidbody::OnDisable() { Backend::Disable(*this); }

void RegisterRigidbody(Registry& registry) {
    registry.Class<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace ms
