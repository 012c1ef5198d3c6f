// Colliders and bodies going live and leaving, colliders finding the body they
// move with, and bodies' shapes rebuilt from their colliders.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_state.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_backend.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {
namespace physics {
namespace {

// Bodies resting on something that goes away must not hang in the air.
struct Waker : btBroadphaseAabbCallback {
    // Only bodies are woken; a collider with an object of its own is passed over.
    bool process(const btBroadphaseProxy* proxy) override {
        Entry* e = EntryOf(proxy);
        if (e && e->kind == Entry::Kind::Body) static_cast<BodyState*>(e)->body->activate(true);
        return true;
    }
};

}  // namespace
}  // namespace physics

namespace {
// Removes in constant time by moving the last item into the gap and updating its slot. Removing B
// from A B C D leaves A D C, so list order means nothing and event order comes from serial. The
// item must be in the list.
template <class T>
void SwapRemove(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.slot] = last;
    last->slot = item.slot;
    list.pop_back();
}
// Keeps the order of the rest, and does nothing if the item is absent.
template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

// The states belong to the components and may outlive this world. Clearing live stops their later
// Release from calling Leave on a world that is gone.
PhysicsWorld::Impl::~Impl() {
    // Components normally leave before the world goes; detach any that did not.
    for (ColliderState* s : colliders) {
        if (s->inWorld) world.removeCollisionObject(s->own.get());
        s->inWorld = false;
        s->live = false;
        s->body = nullptr;
        s->part = false;
    }
    for (BodyState* b : bodies) {
        TakeOut(*b);
        b->live = false;
        b->attached.clear();
    }
}

void PhysicsWorld::Impl::GoLive(ColliderState& s) {
    s.world = this;
    s.live = true;
    s.object = &s.owner->gameObject();
    // Zero means never live before. A collider that comes back keeps its first number.
    if (!s.serial) s.serial = nextSerial++;
    s.slot = colliders.size();
    colliders.push_back(&s);
    Home(s);
}

// Unhome runs first, while the links to body and Bullet object still stand. Purge comes last.
void PhysicsWorld::Impl::Leave(ColliderState& s) {
    Unhome(s);
    s.live = false;
    SwapRemove(colliders, s);
    if (s.homeless) Erase(homeless, &s);
    s.homeless = false;
    Purge(s);
}

// Finds the body the collider moves with and puts it in the world, as a part
// of that body's shape or as an object of its own. Walks the hierarchy.
void PhysicsWorld::Impl::Home(ColliderState& s) {
    Rigidbody* r = s.object->GetComponentInParent<Rigidbody>();
    BodyState* b = r ? physics::Backend::StateOf(*r) : nullptr;
    // A body that is not live cannot carry colliders, so the collider stands on its own.
    if (b && !b->live) b = nullptr;
    // The shape must be current before a body or the collider's own object takes it.
    RefreshShape(s);
    s.trigger = s.owner->isTrigger;
    s.staticObject = s.object->isStatic;
    if (b) {
        s.body = b;
        b->attached.push_back(&s);
        // A solid collider becomes part of the body and gets no object in the world; it appears
        // when Flush rebuilds the body. A trigger only rides along and continues below to an
        // object of its own.
        if (!s.trigger) {
            s.part = true;
            PartPose(*b, s, s.partPosition, s.partRotation);
            MarkDirty(*b);
            return;
        }
    }
    if (!s.own) {
        s.own = std::make_unique<btCollisionObject>();
        // The cast to Entry matters: EntryOf reads the void pointer back as an Entry.
        s.own->setUserPointer(static_cast<Entry*>(&s));
    }
    s.own->setCollisionShape(s.shape.get());
    s.own->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                             (s.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    OwnPose(s, s.position, s.rotation);
    s.own->setWorldTransform(btTransform(physics::ToBt(s.rotation), physics::ToBt(s.position)));
    // Resting colliders sleep so bodies on them can sleep too; a moved one wakes what it touches.
    s.own->forceActivationState(ISLAND_SLEEPING);
    s.moving = false;
    // The group masks let everything through; PairFilter decides which pairs are kept.
    world.addCollisionObject(s.own.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
    if (!s.trigger) WakeAround(*s.own);
}

// Takes the collider out of the world and off its body. Does not touch the
// hierarchy, so it is safe while objects are being deleted.
void PhysicsWorld::Impl::Unhome(ColliderState& s) {
    if (s.body) {
        Erase(s.body->attached, &s);
        // The body's shape still holds this collider's shape: out until rebuilt.
        if (s.part) {
            // TakeOut also puts the empty shape on the body, so it no longer refers to a shape
            // that may be freed right after this.
            TakeOut(*s.body);
            MarkDirty(*s.body);
        }
        s.body = nullptr;
        s.part = false;
    }
    if (s.inWorld) {
        // Must come before the removal, which destroys the broadphase box that WakeAround
        // searches.
        WakeAround(*s.own);
        world.removeCollisionObject(s.own.get());
        ++removals;
    }
    s.inWorld = false;
}

void PhysicsWorld::Impl::GoLive(BodyState& b) {
    b.world = this;
    b.live = true;
    b.object = &b.owner->gameObject();
    b.staticObject = b.object->isStatic;
    b.slot = bodies.size();
    bodies.push_back(&b);
    // Colliders below that now move with this body.
    for (Collider* c : b.object->GetComponentsInChildren<Collider>()) {
        ColliderState* s = physics::Backend::StateOf(*c);
        // Takes only colliders whose nearest Rigidbody is this one; those under a nested body stay
        // with it. The body is already live here, or Home would refuse it.
        if (s && s->live && c->gameObject().GetComponentInParent<Rigidbody>() == b.owner) Rehome(*s);
    }
    // Needed even with no solid colliders, since only Rebuild adds the body to the world.
    MarkDirty(b);
}

void PhysicsWorld::Impl::Leave(BodyState& b, bool hierarchyUsable) {
    TakeOut(b);
    b.live = false;
    SwapRemove(bodies, b);
    if (b.dirty) Erase(dirtyBodies, &b);
    b.dirty = false;
    // Moved out first because rehoming edits attached lists. With live already false, Home cannot
    // choose this body again.
    std::vector<ColliderState*> left = std::move(b.attached);
    b.attached.clear();
    for (ColliderState* s : left) {
        s->body = nullptr;
        s->part = false;
        if (hierarchyUsable) {
            Rehome(*s);
        } else if (!s->homeless) {
            s->homeless = true;
            homeless.push_back(s);
        }
    }
}

void PhysicsWorld::Impl::TakeOut(BodyState& b) {
    if (b.inWorld) {
        WakeAround(*b.body);
        world.removeRigidBody(b.body.get());
        ++removals;
    }
    b.inWorld = false;
    // Done even when the body was already out, so it never keeps a part's shape.
    b.body->setCollisionShape(&b.empty);
}

// The dirty flag keeps a body in the list at most once, however many of its parts change before
// the flush.
void PhysicsWorld::Impl::MarkDirty(BodyState& b) {
    if (!b.live || b.dirty) return;
    b.dirty = true;
    dirtyBodies.push_back(&b);
}

void PhysicsWorld::Impl::Rebuild(BodyState& b) {
    TakeOut(b);
    std::vector<ColliderState*> parts;
    for (ColliderState* s : b.attached)
        if (s->part) parts.push_back(s);
    // The old compound can go only now that TakeOut has pointed the body at the empty shape.
    b.compound.reset();
    btCollisionShape* shape = &b.empty;
    // A single part exactly at the body's origin and unrotated is used directly; any offset or
    // turn needs a compound to hold the pose.
    if (parts.size() == 1 && parts[0]->partPosition == Vec3{} && parts[0]->partRotation == Quat{}) {
        shape = parts[0]->shape.get();
    } else if (!parts.empty()) {
        // The compound refers to the child shapes without owning them; each stays with its
        // ColliderState.
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (ColliderState* p : parts)
            b.compound->addChildShape(
                btTransform(physics::ToBt(p->partRotation), physics::ToBt(p->partPosition)), p->shape.get());
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    // After the shape, from which the inertia is computed, and before addRigidBody, which reads
    // the flags set here.
    ApplySettings(b);
    Transform& t = b.object->transform();
    b.position = t.position();
    b.rotation = t.rotation();
    btTransform pose(physics::ToBt(b.rotation), physics::ToBt(b.position));
    b.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two poses, so a stale
    // one would turn the placement into a sudden push.
    b.body->setInterpolationWorldTransform(pose);
    world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    b.body->activate(true);
}

void PhysicsWorld::Impl::ApplySettings(BodyState& b) {
    const Rigidbody& r = *b.owner;
    btRigidBody& body = *b.body;
    b.kinematic = r.isKinematic;
    b.mass = r.mass;
    b.drag = r.drag;
    b.angularDrag = r.angularDrag;
    b.freezeRotation = r.freezeRotation;
    // Read before setMassProps, which marks a body of zero mass as static; writing these flags
    // afterwards drops that mark from kinematic bodies.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        float m = std::max(r.mass, physics::kMinMass);
        btVector3 inertia(0, 0, 0);
        if (body.getCollisionShape() != &b.empty) body.getCollisionShape()->calculateLocalInertia(m, inertia);
        // With no shape to give an inertia, Bullet would treat zero as unable to turn. A mass of 2
        // gets 0.2 on each axis.
        if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * m);
        body.setMassProps(m, inertia);
        body.setCollisionFlags(flags);
        // Coming back from kinematic needs the forced call; Bullet's plain setter does not
        // override DISABLE_DEACTIVATION.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    // Stops Bullet from replacing the body's own gravity, set below, with the world's.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet keeps (1 - damping)^dt of the velocity, so this gives e^(-drag * dt). Drag 0.5
    // becomes about 0.393 and leaves about 61% after one second. Negative drag counts as zero.
    body.setDamping(1 - std::exp(-std::max(r.drag, 0.0f)), 1 - std::exp(-std::max(r.angularDrag, 0.0f)));
    body.setAngularFactor(r.freezeRotation ? 0 : 1);
    // Follows setMassProps because Bullet stores gravity as a force, scaled by the current mass.
    body.setGravity(r.useGravity && !b.kinematic ? physics::ToBt(self.gravity) : btVector3(0, 0, 0));
}

// Work left by components that went away while their objects were deleted.
void PhysicsWorld::Impl::Flush() {
    // Homeless colliders go first, since finding a home can mark more bodies dirty for the loop
    // below.
    while (!homeless.empty()) {
        ColliderState* s = homeless.back();
        homeless.pop_back();
        s->homeless = false;
        Rehome(*s);
    }
    std::vector<BodyState*> dirty = std::move(dirtyBodies);
    dirtyBodies.clear();
    for (BodyState* b : dirty) {
        b->dirty = false;
        if (b->live) Rebuild(*b);
    }
}

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& o) {
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    // No proxy means the object is not in the world and has no box to search around.
    if (!proxy) return;
    // Resting bodies may sit a small gap away, so a box from 0 to 1 is searched from -0.05 to
    // 1.05.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    physics::Waker waker;
    broadphase.aabbTest(proxy->m_aabbMin - slack, proxy->m_aabbMax + slack, waker);
}

}  // namespace ms
