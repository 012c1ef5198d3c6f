#pragma once
// Colliders: the volumes that bodies, triggers and ray casts see. A collider
// follows its object's world position, rotation and lossy scale; `center` is
// in the object's own space. It takes part while it is enabled on an object
// that is active in the hierarchy.
//
// A collider with a Rigidbody on its object (or on the nearest parent that has
// one) moves with that body; solid ones form the body's shape.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_slot.hpp"

namespace ms {

class Rigidbody;

class Collider : public Behaviour {
public:
    // Reports overlaps (OnTriggerEnter/Stay/Exit) instead of blocking bodies.
    bool isTrigger = false;
    Vec3 center;

    // The live body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;

    // The volume in the object's space, before the object's scale.
    struct Volume {
        enum class Kind { None, Box, Sphere, Capsule };
        Kind kind = Kind::None;
        Vec3 size;         // box
        float radius = 0;  // sphere, capsule
        float height = 0;  // capsule, end to end along Y
        bool operator==(const Volume&) const = default;
    };
    // A plain Collider has no volume and takes no part.
    virtual Volume volume() const { return {}; }

private:
    friend struct physics::Backend;
    physics::Slot<physics::ColliderState> state_;
};

class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::One();
    Volume volume() const override { return {Volume::Kind::Box, size, 0, 0}; }
};

// Scaled by the largest of the object's scale axes.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Volume volume() const override { return {Volume::Kind::Sphere, {}, radius, 0}; }
};

// Upright along the object's Y axis: radius scales with the larger of X and Z,
// height with Y. A height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    Volume volume() const override { return {Volume::Kind::Capsule, {}, radius, height}; }
};

}  // namespace ms
