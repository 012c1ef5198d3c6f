// Colliders and rigidbodies as content files name them.
#include "engine/content/registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {

// Registers the settings that are plain data members. Velocities are left out because they live in
// the Bullet body and are reached only through methods.
void RegisterPhysicsTypes(Registry& registry) {
    registry.Class<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
    // Each shaped collider names Collider as its base and adds only its own dimensions.
    registry.Class<BoxCollider>("BoxCollider").Base<Collider>("Collider").Field("size", &BoxCollider::size);
    registry.Class<SphereCollider>("SphereCollider")
        .Base<Collider>("Collider")
        .Field("radius", &SphereCollider::radius);
    registry.Class<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>("Collider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
    // These values are only stored in the component; they reach Bullet when ApplySettings copies
    // them into the body.
    registry.Class<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace ms
