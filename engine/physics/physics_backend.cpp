// What colliders and rigidbodies ask of the physics world, answered on their
// Bullet state.
#include "engine/physics/physics_backend.hpp"

#include <algorithm>

#include "engine/core/game.hpp"
#include "engine/physics/bullet_state.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {
namespace physics {

// Null until the component's first enable, or for a body until Ensure, so callers must check.
ColliderState* Backend::StateOf(const Collider& c) { return c.state_.get(); }
BodyState* Backend::StateOf(const Rigidbody& r) { return r.state_.get(); }

// Called by the slot's destructor. Leaving comes before the delete because the world's lists hold
// plain pointers to the state.
void Release(ColliderState* s) {
    if (s->live) s->world->Leave(*s);
    delete s;
}

// The component is being destroyed, so its colliders must not walk the hierarchy now; Leave queues
// them for the next Flush instead.
void Release(BodyState* b) {
    if (b->live) b->world->Leave(*b, /*hierarchyUsable=*/false);
    delete b;
}

// A collider without a volume returns before any state is made, so the calls below find none and
// do nothing.
void Backend::Enable(Collider& c) {
    if (c.volume().kind == Collider::Volume::Kind::None) return;
    ColliderState* s = c.state_.get();
    if (!s) {
        s = new ColliderState(c);
        c.state_.set(s);
    }
    if (!s->live) c.game().physics().impl().GoLive(*s);
}

// The state is kept, not freed, so a later Enable reuses it with its serial and the collider keeps
// its place in event order.
void Backend::Disable(Collider& c) {
    if (ColliderState* s = c.state_.get(); s && s->live) s->world->Leave(*s);
}

Rigidbody* Backend::AttachedBody(const Collider& c) {
    const ColliderState* s = c.state_.get();
    return s && s->live && s->body ? s->body->owner : nullptr;
}

BodyState& Backend::Ensure(Rigidbody& r) {
    if (!r.state_.get()) r.state_.set(new BodyState(r));
    return *r.state_.get();
}

void Backend::Enable(Rigidbody& r) {
    BodyState& b = Ensure(r);
    if (!b.live) r.game().physics().impl().GoLive(b);
}

// The hierarchy is intact here, so the body's colliders find their new home at once.
void Backend::Disable(Rigidbody& r) {
    if (BodyState* b = r.state_.get(); b && b->live) b->world->Leave(*b, /*hierarchyUsable=*/true);
}

Vec3 Backend::Velocity(const Rigidbody& r) {
    const BodyState* b = r.state_.get();
    return b ? FromBt(b->body->getLinearVelocity()) : Vec3{};
}

// Works before the body is live, since Ensure makes the Bullet body. The forced activate matters
// because Bullet does not move a sleeping body.
void Backend::SetVelocity(Rigidbody& r, Vec3 v) {
    btRigidBody& body = *Ensure(r).body;
    body.setLinearVelocity(ToBt(v));
    body.activate(true);
}

Vec3 Backend::AngularVelocity(const Rigidbody& r) {
    const BodyState* b = r.state_.get();
    return b ? FromBt(b->body->getAngularVelocity()) : Vec3{};
}

void Backend::SetAngularVelocity(Rigidbody& r, Vec3 w) {
    btRigidBody& body = *Ensure(r).body;
    body.setAngularVelocity(ToBt(w));
    body.activate(true);
}

void Backend::AddForce(Rigidbody& r, Vec3 force, ForceMode mode) {
    if (r.isKinematic) return;
    BodyState& b = Ensure(r);
    btRigidBody& body = *b.body;
    // The floor keeps the impulse division finite for a zero or negative mass. With mass 2, an
    // impulse of 10 adds 5 to the velocity.
    float m = std::max(r.mass, kMinMass);
    switch (mode) {
        // Forces act during the next step; a body out of the world has none.
        case ForceMode::Force:
            if (b.live) body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            if (b.live) body.applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force / m)); break;
        case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force)); break;
    }
    body.activate(true);
}

// Bullet's torque is turned into angular velocity through the inverse inertia, so the modes that
// ignore inertia must cancel it or bypass it.
void Backend::AddTorque(Rigidbody& r, Vec3 torque, ForceMode mode) {
    if (r.isKinematic || r.freezeRotation) return;
    BodyState& b = Ensure(r);
    btRigidBody& body = *b.body;
    const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force:
            if (b.live) body.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // Torque is inertia times angular acceleration, and inverting the inverse tensor gives
            // that inertia back. A zero determinant cannot be inverted, so the request is dropped.
            if (b.live && invInertia.determinant() != 0) body.applyTorque(invInertia.inverse() * ToBt(torque));
            break;
        case ForceMode::Impulse:
            body.setAngularVelocity(body.getAngularVelocity() + invInertia * ToBt(torque));
            break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque)); break;
    }
    body.activate(true);
}

// A body taken out of the world, for instance while it waits for a rebuild, counts as awake
// whatever its Bullet state says.
bool Backend::IsSleeping(const Rigidbody& r) {
    const BodyState* b = r.state_.get();
    return b && b->inWorld && b->body->getActivationState() == ISLAND_SLEEPING;
}

void Backend::WakeUp(Rigidbody& r) {
    if (BodyState* b = r.state_.get()) b->body->activate(true);
}

}  // namespace physics
}  // namespace ms
