// Colliders and bodies following their objects, and dynamic bodies writing
// their poses back after a step.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_state.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {
namespace physics {
namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Builds a shape from the volume with the scale baked in, so the pose given to Bullet needs no
// scale. Mirrored (negative) scales count by their size, and extents are held at kMinExtent or
// above. A volume of no kind gets an empty shape, so the result is never null.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::Volume& v, Vec3 lossyScale) {
    Vec3 s = Abs(lossyScale);
    switch (v.kind) {
        case Collider::Volume::Kind::Box: {
            Vec3 half = Abs(Scale(v.size, s)) * 0.5f;
            half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin lies inside a box; keep it within thin boxes.
            box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case Collider::Volume::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale
            // (1,3,2) becomes 1.5.
            return std::make_unique<btSphereShape>(std::max(v.radius * std::max({s.x, s.y, s.z}), kMinExtent));
        case Collider::Volume::Kind::Capsule: {
            float r = std::max(std::fabs(v.radius) * std::max(s.x, s.z), kMinExtent);
            // The volume's height includes both round ends, while Bullet wants only the straight
            // part: height 2 with radius 0.5 leaves 1. At height 1 nothing straight is left, and a
            // sphere takes its place.
            float straight = std::fabs(v.height) * s.y - 2 * r;
            if (straight <= 0) return std::make_unique<btSphereShape>(r);
            return std::make_unique<btCapsuleShape>(r, straight);
        }
        case Collider::Volume::Kind::None:
            break;
    }
    return std::make_unique<btEmptyShape>();
}

}  // namespace
}  // namespace physics

// Rebuilds the collider's shape if its volume or its object's scale changed.
// The caller makes sure the old shape is in no Bullet object any more.
bool PhysicsWorld::Impl::RefreshShape(ColliderState& s) {
    Collider::Volume v = s.owner->volume();
    Vec3 scale = s.object->transform().lossyScale();
    // Without a shape yet, one is built whatever the stored volume and scale say.
    if (s.shape && v == s.volume && scale == s.scale) return false;
    s.volume = v;
    s.scale = scale;
    // This assignment destroys the old shape, and the new one starts without a user pointer, so
    // the next line must follow every rebuild.
    s.shape = physics::MakeShape(v, scale);
    s.shape->setUserPointer(&s);
    return true;
}

// The collider's pose in its body's frame, from the local poses in between,
// so that it does not drift while the body moves.
void PhysicsWorld::Impl::PartPose(const BodyState& b, const ColliderState& s, Vec3& position, Quat& rotation) const {
    // The walk stops short of the body's own transform. A collider on the body's object skips the
    // loop and keeps just its centre, scaled below.
    const Transform* top = &b.object->transform();
    Vec3 p = s.owner->center;
    Quat q;
    for (const Transform* t = &s.object->transform(); t && t != top; t = t->parent()) {
        // Scale, then rotation, then offset, one parent at a time. Centre (1,0,0) under local
        // scale 2 and local position (0,1,0) becomes (2,1,0); a body scale of 3 then makes it
        // (6,3,0).
        p = t->localRotation * Scale(t->localScale, p) + t->localPosition;
        q = t->localRotation * q;
    }
    position = Scale(top->lossyScale(), p);
    rotation = q;
}

void PhysicsWorld::Impl::OwnPose(const ColliderState& s, Vec3& position, Quat& rotation) const {
    const Transform& t = s.object->transform();
    position = s.owner->center == Vec3{} ? t.position() : t.TransformPoint(s.owner->center);
    rotation = t.rotation();
}

// Moves the collider's own Bullet object to its transform. `own` must exist; callers check inWorld
// first.
void PhysicsWorld::Impl::PlaceOwn(ColliderState& s) {
    Vec3 p;
    Quat q;
    OwnPose(s, p, q);
    if (p == s.position && q == s.rotation) {
        // Puts the object to sleep once, on the first call that finds it at rest, not on every
        // call. Moving in two calls and resting in the third wakes it in the first and puts it to
        // sleep in the third.
        if (s.moving) s.own->forceActivationState(ISLAND_SLEEPING);
        s.moving = false;
        return;
    }
    s.position = p;
    s.rotation = q;
    s.own->setWorldTransform(btTransform(physics::ToBt(q), physics::ToBt(p)));
    // The broadphase box has to follow the pose, or pairs and queries would still look in the old
    // place.
    world.updateSingleAabb(s.own.get());
    if (!s.moving) s.own->forceActivationState(ACTIVE_TAG);
    s.moving = true;
}

void PhysicsWorld::Impl::CheckSettings(ColliderState& s) {
    // These settings decide where the collider belongs, so Rehome deals with them alone and the
    // remaining checks wait for the next Sync.
    if (s.owner->isTrigger != s.trigger || s.object->isStatic != s.staticObject) {
        Rehome(s);
        return;
    }
    Collider::Volume v = s.owner->volume();
    Vec3 scale = s.object->transform().lossyScale();
    if (v != s.volume || scale != s.scale) {
        if (s.part) {
            // The body has to come out before RefreshShape, which frees a shape that the body is
            // still using.
            TakeOut(*s.body);
            MarkDirty(*s.body);
            RefreshShape(s);
        } else {
            Rehome(s);
        }
        return;
    }
    if (s.part) {
        Vec3 p;
        Quat q;
        PartPose(*s.body, s, p, q);
        if (p != s.partPosition || q != s.partRotation) {
            s.partPosition = p;
            s.partRotation = q;
            MarkDirty(*s.body);
        }
    }
}

void PhysicsWorld::Impl::CheckSettings(BodyState& b) {
    const Rigidbody& r = *b.owner;
    b.staticObject = b.object->isStatic;
    // A change between kinematic and dynamic leaves the body marked dirty, and its other settings
    // are not applied in this call.
    if (r.isKinematic != b.kinematic) {
        MarkDirty(b);
        return;
    }
    if (r.mass != b.mass || r.drag != b.drag || r.angularDrag != b.angularDrag || r.freezeRotation != b.freezeRotation)
        ApplySettings(b);
    btVector3 g = r.useGravity && !b.kinematic ? physics::ToBt(self.gravity) : btVector3(0, 0, 0);
    // Compared first, so that a body is woken only when its gravity really changes; a sleeping one
    // would otherwise not react to it.
    if (b.body->getGravity() != g) {
        b.body->setGravity(g);
        b.body->activate(true);
    }
}

void PhysicsWorld::Impl::SyncBody(BodyState& b) {
    const Transform& t = b.object->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    // The stored pose is the last one exchanged with the transform. WriteBack updates it too, so
    // only moves from outside the simulation get past this line.
    if (p == b.position && q == b.rotation) return;
    b.position = p;
    b.rotation = q;
    btTransform pose(physics::ToBt(q), physics::ToBt(p));
    b.body->setWorldTransform(pose);
    // A kinematic body keeps its last pose there, so the step knows its speed.
    if (!b.kinematic) {
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
    }
    world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::Sync() {
    Flush();
    // Counted afresh below on every Sync; FindTriggerOverlaps skips its work when it stays 0.
    liveTriggers = 0;
    // Settings first: they may move colliders between bodies and the world.
    for (std::size_t i = 0; i < colliders.size(); ++i) CheckSettings(*colliders[i]);
    for (BodyState* b : bodies) CheckSettings(*b);
    // Runs between the checks and the poses, since the checks may have marked bodies dirty.
    Flush();
    for (BodyState* b : bodies) SyncBody(*b);
    for (ColliderState* s : colliders) {
        if (s->trigger) ++liveTriggers;
        if (s->inWorld) PlaceOwn(*s);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (BodyState* b : bodies) {
        // Kinematic bodies follow their transforms and never write back; sleeping ones have not
        // moved.
        if (b->kinematic || !b->inWorld || !b->body->isActive()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Transform& t = b->object->transform();
        t.SetPosition(physics::FromBt(pose.getOrigin()));
        t.SetRotation(physics::FromBt(pose.getRotation()));
        // Read back from the transform, not taken from Bullet: going through the parents can round
        // the value, and SyncBody compares exactly. A raw pose could look like an outside move and
        // wake the body each time.
        b->position = t.position();
        b->rotation = t.rotation();
        // Must come after the transform is set, as PlaceOwn reads its pose from there.
        for (ColliderState* s : b->attached)
            if (s->inWorld) PlaceOwn(*s);
    }
}

}  // namespace ms
