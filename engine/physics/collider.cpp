/*
 * Hands each collider's enable, disable and body lookup to physics::Backend, which works on the
 * state in the component's slot, and registers the settings of each collider type with a Registry.
 */
#include "engine/physics/collider.hpp"

#include "engine/content/registry.hpp"
#include "engine/physics/physics_backend.hpp"

namespace ms {

// Null while the collider is out of the world or moves with no body.
Rigidbody* Collider::attachedRigidbody() const { return physics::Backend::AttachedBody(*this); }
void Collider::OnEnable() { physics::Backend::Enable(*this); }
void Collider::OnDisable() { physics::Backend::Disable(*this); }

void RegisterCollider(Registry& registry) {
    registry.Class<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
}

// Lists only the size; isTrigger and center stay with Collider, named here as the base.
void RegisterBoxCollider(Registry& registry) {
    registry.Class<BoxCollider>("BoxCollider")
        .Base<Collider>("Collider")
        .Field("size", &BoxCollider::size);
}

void RegisterSphereCollider(Registry& registry) {
    registry.Class<SphereCollider>("SphereCollider")
        .Base<Collider>("Collider")
        .Field("radius", &SphereCollider::radius);
}

void RegisterCapsuleCollider(Registry& registry) {
    registry.Class<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>("Collider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

}  // namespace ms
