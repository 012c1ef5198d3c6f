#include "engine/physics/collider.hpp"

#include "engine/physics/physics_backend.hpp"

namespace ms {

Rigidbody* Collider::attachedRigidbody() const { return physics::Backend::AttachedBody(*this); }
void Collider::OnEnable() { physics::Backend::Enable(*this); }
void Collider::OnDisable() { physics::Backend::Disable(*this); }

}  // namespace ms
