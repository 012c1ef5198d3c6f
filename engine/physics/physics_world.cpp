// The physics world: the Bullet world it is built on, and the steps the frame
// loop and game code call.
#include "engine/physics/physics_world.hpp"

#include "engine/physics/bullet_state.hpp"

namespace ms {
namespace physics {
namespace {

bool IsDynamic(const Entry& e) { return e.kind == Entry::Kind::Body && !static_cast<const BodyState&>(e).kinematic; }
const BodyState* AttachmentOf(const Entry& e) {
    return e.kind == Entry::Kind::Body ? &static_cast<const BodyState&>(e) : static_cast<const ColliderState&>(e).body;
}

// Which pairs the broadphase keeps: bodies against anything solid, triggers
// against anything; never two pieces of one object or of one body.
bool Wants(const Entry& a, const Entry& b) {
    if (a.object == b.object) return false;
    const BodyState* ba = AttachmentOf(a);
    if (ba && ba == AttachmentOf(b)) return false;
    if (IsTrigger(a) || IsTrigger(b)) return !(a.staticObject && b.staticObject);
    return IsDynamic(a) || IsDynamic(b);
}

// Triggers never push; skip their contact generation during the step.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const Entry* a = EntryOf(p0);
    const Entry* b = EntryOf(p1);
    return a && b && Wants(*a, *b);
}

}  // namespace physics

PhysicsWorld::Impl::Impl(PhysicsWorld& s) : self(s) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&physics::NearCallback);
    // Colliders update their own boxes when they move.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::PhysicsWorld(Game&) : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Simulate(float dt) {
    Impl& w = *impl_;
    w.Sync();
    w.world.stepSimulation(dt, 0);
    w.WriteBack();
    // Boxes as the bodies ended the step, for trigger tests and queries.
    w.world.updateAabbs();
    w.FindTriggerOverlaps();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

bool PhysicsWorld::Restart() {
    const Impl& old = *impl_;
    if (!old.colliders.empty() || !old.bodies.empty() || !old.homeless.empty() || !old.dirtyBodies.empty() ||
        old.world.getNumCollisionObjects() != 0)
        return false;
    const std::uint64_t nextSerial = old.nextSerial;  // colliders that went live before keep their order
    impl_ = std::make_unique<Impl>(*this);
    impl_->nextSerial = nextSerial;
    return true;
}

}  // namespace ms
