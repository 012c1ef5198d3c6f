// The physics world on Bullet.
//
// A collider without a body is a kinematic collision object of its own, moved
// to its object's pose before each step. A Rigidbody is a btRigidBody whose
// shape is made of the shapes of its solid colliders; its trigger colliders
// keep objects of their own and ride along. Every leaf shape points back at
// its collider, so contacts and ray hits inside a compound name the collider.
//
// Triggers: the broadphase keeps the candidate pairs (bounding boxes only, and
// filtered by our rules), then an exact test decides which really overlap.
#include "engine/physics/physics_world.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "engine/core/game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_backend.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {
namespace physics {
namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

constexpr float kMinExtent = 1e-4f;
constexpr float kMinMass = 1e-4f;
// A ray hit closer than this to the origin started inside the collider.
constexpr float kInsideSlop = 1e-4f;

}  // namespace

// What a Bullet collision object stands for.
struct Entry {
    enum class Kind { Collider, Body };
    explicit Entry(Kind k) : kind(k) {}
    Kind kind;
    PhysicsWorld::Impl* world = nullptr;  // while live
    GameObject* object = nullptr;         // while live
    bool live = false;
    bool staticObject = false;
};

struct ColliderState : Entry {
    explicit ColliderState(Collider& c) : Entry(Kind::Collider), owner(&c) {}
    Collider* owner;
    std::uint64_t serial = 0;  // order of first going live
    std::size_t slot = 0;      // index in Impl::colliders while live
    bool homeless = false;     // waits in Impl::homeless for a new home

    // What the Bullet objects were built from.
    Collider::Volume volume;
    Vec3 scale;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;

    BodyState* body = nullptr;  // the body it moves with
    bool part = false;          // part of that body's shape
    Vec3 partPosition;          // pose within the body
    Quat partRotation;

    std::unique_ptr<btCollisionObject> own;  // when not a part
    bool inWorld = false;
    bool moving = false;  // moved by the last sync
    Vec3 position;        // last pose given to `own`
    Quat rotation;
};

struct BodyState : Entry {
    explicit BodyState(Rigidbody& r) : Entry(Kind::Body), owner(&r) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty);
        body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(static_cast<Entry*>(this));
    }
    Rigidbody* owner;
    std::size_t slot = 0;  // index in Impl::bodies while live
    btEmptyShape empty;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> attached;  // parts and riders
    bool inWorld = false;
    bool dirty = false;  // its shape must be rebuilt

    // The settings the body was built with.
    bool kinematic = false;
    float mass = 0, drag = 0, angularDrag = 0;
    bool freezeRotation = false;

    Vec3 position;  // last pose synced or written back
    Quat rotation;
};

namespace {

Entry* EntryOf(const btCollisionObject* o) { return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr; }
Entry* EntryOf(const btBroadphaseProxy* p) { return EntryOf(static_cast<const btCollisionObject*>(p->m_clientObject)); }
ColliderState* ColliderOf(const btCollisionShape* leaf) { return static_cast<ColliderState*>(leaf->getUserPointer()); }

bool IsTrigger(const Entry& e) { return e.kind == Entry::Kind::Collider && static_cast<const ColliderState&>(e).trigger; }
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

// The trigger rule for two colliders that really overlap.
bool CountsAsTriggerPair(const ColliderState& a, const ColliderState& b) {
    return &a != &b && a.live && b.live && (a.trigger || b.trigger) && a.object != b.object &&
           !(a.staticObject && b.staticObject) && !(a.body && a.body == b.body);
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Entry* a = EntryOf(p0);
        const Entry* b = EntryOf(p1);
        return a && b && Wants(*a, *b);
    }
};

// Triggers never push; skip their contact generation during the step.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool Queryable(const btBroadphaseProxy* proxy, bool hitTriggers) {
    const Entry* e = EntryOf(proxy);
    return e && e->live && (hitTriggers || !IsTrigger(*e));
}

// Bodies resting on something that goes away must not hang in the air.
struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        Entry* e = EntryOf(proxy);
        if (e && e->kind == Entry::Kind::Body) static_cast<BodyState*>(e)->body->activate(true);
        return true;
    }
};

// Leaf pairs with real penetration.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::vector<std::pair<ColliderState*, ColliderState*>> found;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() < 0) {
            ColliderState* a = ColliderOf(w0->getCollisionShape());
            ColliderState* b = ColliderOf(w1->getCollisionShape());
            if (a && b) found.emplace_back(a, b);
        }
        return 0;
    }
};

struct SphereCollector : btCollisionWorld::ContactResultCallback {
    explicit SphereCollector(bool triggers) : hitTriggers(triggers) {}
    bool hitTriggers;
    std::vector<ColliderState*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, hitTriggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() < 0) {
            // The probe's shape has no collider; the other leaf has.
            ColliderState* s = ColliderOf(w0->getCollisionShape());
            if (!s) s = ColliderOf(w1->getCollisionShape());
            if (s && s->live && (hitTriggers || !s->trigger)) found.push_back(s);
        }
        return 0;
    }
};

struct NearestRay : btCollisionWorld::RayResultCallback {
    NearestRay(bool triggers, float len) : hitTriggers(triggers), length(len) {}
    bool hitTriggers;
    float length;
    const btCollisionObject* object = nullptr;
    int child = -1;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, hitTriggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction * length < kInsideSlop) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = object = r.m_collisionObject;
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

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
            return std::make_unique<btSphereShape>(std::max(v.radius * std::max({s.x, s.y, s.z}), kMinExtent));
        case Collider::Volume::Kind::Capsule: {
            float r = std::max(std::fabs(v.radius) * std::max(s.x, s.z), kMinExtent);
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

using physics::BodyState;
using physics::ColliderState;
using physics::Entry;

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& s) : self(s) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&physics::NearCallback);
        // Colliders update their own boxes when they move.
        world.setForceUpdateAllAabbs(false);
    }
    ~Impl();

    PhysicsWorld& self;
    physics::PairFilter filter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<ColliderState*> colliders;  // live
    std::vector<BodyState*> bodies;         // live
    std::vector<ColliderState*> homeless;   // left by a removed body; homed at the next flush
    std::vector<BodyState*> dirtyBodies;    // shapes rebuilt at the next flush
    std::uint64_t nextSerial = 1;
    int liveTriggers = 0;

    struct Pair {
        ColliderState* a;  // a->serial < b->serial
        ColliderState* b;
        bool operator<(const Pair& o) const {
            return std::tie(a->serial, b->serial) < std::tie(o.a->serial, o.b->serial);
        }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Pair pair;
        Phase phase;
    };
    std::vector<Pair> overlaps;  // found by this step
    std::vector<Pair> inside;    // had their Enter and have not left
    std::vector<Event> delivering;
    physics::OverlapCollector collector;

    // --- membership ---
    void GoLive(ColliderState& s);
    void Leave(ColliderState& s);
    void Home(ColliderState& s);
    void Unhome(ColliderState& s);
    void Rehome(ColliderState& s) {
        Unhome(s);
        Home(s);
    }
    void GoLive(BodyState& b);
    void Leave(BodyState& b, bool hierarchyUsable);
    void TakeOut(BodyState& b);
    void MarkDirty(BodyState& b);
    void Rebuild(BodyState& b);
    void ApplySettings(BodyState& b);
    void Flush();
    void Purge(const ColliderState& s);
    void WakeAround(const btCollisionObject& o);

    // --- poses ---
    bool RefreshShape(ColliderState& s);
    void OwnPose(const ColliderState& s, Vec3& position, Quat& rotation) const;
    void PlaceOwn(ColliderState& s);
    void PartPose(const BodyState& b, const ColliderState& s, Vec3& position, Quat& rotation) const;
    void CheckSettings(ColliderState& s);
    void CheckSettings(BodyState& b);
    void Sync();
    void SyncBody(BodyState& b);
    void WriteBack();

    // --- triggers and queries ---
    void FindTriggerOverlaps();
    void Deliver(const Event& e);
    float Reach(Vec3 origin);
};

namespace {
template <class T>
void SwapRemove(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.slot] = last;
    last->slot = item.slot;
    list.pop_back();
}
template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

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

// ---------------------------------------------------------------- membership

void PhysicsWorld::Impl::GoLive(ColliderState& s) {
    s.world = this;
    s.live = true;
    s.object = &s.owner->gameObject();
    if (!s.serial) s.serial = nextSerial++;
    s.slot = colliders.size();
    colliders.push_back(&s);
    Home(s);
}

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
    if (b && !b->live) b = nullptr;
    RefreshShape(s);
    s.trigger = s.owner->isTrigger;
    s.staticObject = s.object->isStatic;
    if (b) {
        s.body = b;
        b->attached.push_back(&s);
        if (!s.trigger) {
            s.part = true;
            PartPose(*b, s, s.partPosition, s.partRotation);
            MarkDirty(*b);
            return;
        }
    }
    if (!s.own) {
        s.own = std::make_unique<btCollisionObject>();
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
            TakeOut(*s.body);
            MarkDirty(*s.body);
        }
        s.body = nullptr;
        s.part = false;
    }
    if (s.inWorld) {
        WakeAround(*s.own);
        world.removeCollisionObject(s.own.get());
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
        if (s && s->live && c->gameObject().GetComponentInParent<Rigidbody>() == b.owner) Rehome(*s);
    }
    MarkDirty(b);
}

void PhysicsWorld::Impl::Leave(BodyState& b, bool hierarchyUsable) {
    TakeOut(b);
    b.live = false;
    SwapRemove(bodies, b);
    if (b.dirty) Erase(dirtyBodies, &b);
    b.dirty = false;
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
    }
    b.inWorld = false;
    b.body->setCollisionShape(&b.empty);
}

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
    b.compound.reset();
    btCollisionShape* shape = &b.empty;
    if (parts.size() == 1 && parts[0]->partPosition == Vec3{} && parts[0]->partRotation == Quat{}) {
        shape = parts[0]->shape.get();
    } else if (!parts.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (ColliderState* p : parts)
            b.compound->addChildShape(
                btTransform(physics::ToBt(p->partRotation), physics::ToBt(p->partPosition)), p->shape.get());
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    ApplySettings(b);
    Transform& t = b.object->transform();
    b.position = t.position();
    b.rotation = t.rotation();
    btTransform pose(physics::ToBt(b.rotation), physics::ToBt(b.position));
    b.body->setWorldTransform(pose);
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
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        float m = std::max(r.mass, physics::kMinMass);
        btVector3 inertia(0, 0, 0);
        if (body.getCollisionShape() != &b.empty) body.getCollisionShape()->calculateLocalInertia(m, inertia);
        if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * m);
        body.setMassProps(m, inertia);
        body.setCollisionFlags(flags);
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setDamping(1 - std::exp(-std::max(r.drag, 0.0f)), 1 - std::exp(-std::max(r.angularDrag, 0.0f)));
    body.setAngularFactor(r.freezeRotation ? 0 : 1);
    body.setGravity(r.useGravity && !b.kinematic ? physics::ToBt(self.gravity) : btVector3(0, 0, 0));
}

// Work left by components that went away while their objects were deleted.
void PhysicsWorld::Impl::Flush() {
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
    if (!proxy) return;
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    physics::Waker waker;
    broadphase.aabbTest(proxy->m_aabbMin - slack, proxy->m_aabbMax + slack, waker);
}

void PhysicsWorld::Impl::Purge(const ColliderState& s) {
    auto has = [&s](const Pair& p) { return p.a == &s || p.b == &s; };
    overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(), has), overlaps.end());
    inside.erase(std::remove_if(inside.begin(), inside.end(), has), inside.end());
    for (Event& e : delivering)
        if (e.pair.a && has(e.pair)) e.pair = {nullptr, nullptr};
}

// ---------------------------------------------------------------- poses

// Rebuilds the collider's shape if its volume or its object's scale changed.
// The caller makes sure the old shape is in no Bullet object any more.
bool PhysicsWorld::Impl::RefreshShape(ColliderState& s) {
    Collider::Volume v = s.owner->volume();
    Vec3 scale = s.object->transform().lossyScale();
    if (s.shape && v == s.volume && scale == s.scale) return false;
    s.volume = v;
    s.scale = scale;
    s.shape = physics::MakeShape(v, scale);
    s.shape->setUserPointer(&s);
    return true;
}

// The collider's pose in its body's frame, from the local poses in between,
// so that it does not drift while the body moves.
void PhysicsWorld::Impl::PartPose(const BodyState& b, const ColliderState& s, Vec3& position, Quat& rotation) const {
    const Transform* top = &b.object->transform();
    Vec3 p = s.owner->center;
    Quat q;
    for (const Transform* t = &s.object->transform(); t && t != top; t = t->parent()) {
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

void PhysicsWorld::Impl::PlaceOwn(ColliderState& s) {
    Vec3 p;
    Quat q;
    OwnPose(s, p, q);
    if (p == s.position && q == s.rotation) {
        if (s.moving) s.own->forceActivationState(ISLAND_SLEEPING);
        s.moving = false;
        return;
    }
    s.position = p;
    s.rotation = q;
    s.own->setWorldTransform(btTransform(physics::ToBt(q), physics::ToBt(p)));
    world.updateSingleAabb(s.own.get());
    if (!s.moving) s.own->forceActivationState(ACTIVE_TAG);
    s.moving = true;
}

void PhysicsWorld::Impl::CheckSettings(ColliderState& s) {
    if (s.owner->isTrigger != s.trigger || s.object->isStatic != s.staticObject) {
        Rehome(s);
        return;
    }
    Collider::Volume v = s.owner->volume();
    Vec3 scale = s.object->transform().lossyScale();
    if (v != s.volume || scale != s.scale) {
        if (s.part) {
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
    if (r.isKinematic != b.kinematic) {
        MarkDirty(b);
        return;
    }
    if (r.mass != b.mass || r.drag != b.drag || r.angularDrag != b.angularDrag || r.freezeRotation != b.freezeRotation)
        ApplySettings(b);
    btVector3 g = r.useGravity && !b.kinematic ? physics::ToBt(self.gravity) : btVector3(0, 0, 0);
    if (b.body->getGravity() != g) {
        b.body->setGravity(g);
        b.body->activate(true);
    }
}

void PhysicsWorld::Impl::SyncBody(BodyState& b) {
    const Transform& t = b.object->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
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
    liveTriggers = 0;
    // Settings first: they may move colliders between bodies and the world.
    for (std::size_t i = 0; i < colliders.size(); ++i) CheckSettings(*colliders[i]);
    for (BodyState* b : bodies) CheckSettings(*b);
    Flush();
    for (BodyState* b : bodies) SyncBody(*b);
    for (ColliderState* s : colliders) {
        if (s->trigger) ++liveTriggers;
        if (s->inWorld) PlaceOwn(*s);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (BodyState* b : bodies) {
        if (b->kinematic || !b->inWorld || !b->body->isActive()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Transform& t = b->object->transform();
        t.SetPosition(physics::FromBt(pose.getOrigin()));
        t.SetRotation(physics::FromBt(pose.getRotation()));
        b->position = t.position();
        b->rotation = t.rotation();
        for (ColliderState* s : b->attached)
            if (s->inWorld) PlaceOwn(*s);
    }
}

// ---------------------------------------------------------------- triggers

void PhysicsWorld::Impl::FindTriggerOverlaps() {
    overlaps.clear();
    if (liveTriggers == 0) return;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const Entry* ea = physics::EntryOf(a);
        const Entry* eb = physics::EntryOf(b);
        if (!ea || !eb || !(physics::IsTrigger(*ea) || physics::IsTrigger(*eb))) continue;
        collector.found.clear();
        world.contactPairTest(a, b, collector);
        for (auto [sa, sb] : collector.found) {
            if (!physics::CountsAsTriggerPair(*sa, *sb)) continue;
            if (sb->serial < sa->serial) std::swap(sa, sb);
            overlaps.push_back({sa, sb});
        }
    }
    std::sort(overlaps.begin(), overlaps.end());
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
}

// An event that has begun reaches both objects; events of a collider that
// went out earlier in the step were blanked by Purge.
void PhysicsWorld::Impl::Deliver(const Event& e) {
    if (!e.pair.a) return;
    const Pair pair = e.pair;
    for (int side = 0; side < 2; ++side) {
        GameObject& self = *(side == 0 ? pair.a : pair.b)->object;
        Collider& other = *(side == 0 ? pair.b : pair.a)->owner;
        const auto& components = self.components();
        // Components added by the hooks wait for the next step.
        const std::size_t count = components.size();
        for (std::size_t i = 0; i < count && i < components.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
            if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
            switch (e.phase) {
                case Phase::Enter: behaviour->OnTriggerEnter(other); break;
                case Phase::Stay: behaviour->OnTriggerStay(other); break;
                case Phase::Exit: behaviour->OnTriggerExit(other); break;
            }
        }
    }
}

float PhysicsWorld::Impl::Reach(Vec3 origin) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float far = 0;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 c{(corner & 1 ? hi : lo).x(), (corner & 2 ? hi : lo).y(), (corner & 4 ? hi : lo).z()};
        far = std::max(far, Distance(origin, c));
    }
    return far + 1;
}

// ---------------------------------------------------------------- world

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

void PhysicsWorld::DeliverTriggers() {
    Impl& w = *impl_;
    using Phase = Impl::Phase;
    w.delivering.clear();
    std::size_t i = 0, j = 0;
    while (i < w.overlaps.size() || j < w.inside.size()) {
        if (j == w.inside.size() || (i < w.overlaps.size() && w.overlaps[i] < w.inside[j])) {
            w.delivering.push_back({w.overlaps[i++], Phase::Enter});
        } else if (i == w.overlaps.size() || w.inside[j] < w.overlaps[i]) {
            w.delivering.push_back({w.inside[j++], Phase::Exit});
        } else {
            w.delivering.push_back({w.overlaps[i++], Phase::Stay});
            ++j;
        }
    }
    w.inside = std::move(w.overlaps);
    w.overlaps.clear();
    // Hooks may switch colliders off; Purge blanks their later events.
    for (std::size_t k = 0; k < w.delivering.size(); ++k) w.Deliver(w.delivering[k]);
    w.delivering.clear();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers) {
    Impl& w = *impl_;
    w.Flush();
    float length = direction.Length();
    if (length < 1e-12f || !(maxDistance > 0) || w.world.getNumCollisionObjects() == 0) return std::nullopt;
    Vec3 dir = direction / length;
    float reach = std::min(maxDistance, w.Reach(origin));
    physics::NearestRay ray(hitTriggers, reach);
    w.world.rayTest(physics::ToBt(origin), physics::ToBt(origin + dir * reach), ray);
    if (!ray.object) return std::nullopt;

    ColliderState* s = nullptr;
    const Entry* e = physics::EntryOf(ray.object);
    if (e->kind == Entry::Kind::Collider) {
        s = const_cast<ColliderState*>(static_cast<const ColliderState*>(e));
    } else {
        const btCollisionShape* shape = ray.object->getCollisionShape();
        if (shape->isCompound() && ray.child >= 0)
            shape = static_cast<const btCompoundShape*>(shape)->getChildShape(ray.child);
        s = physics::ColliderOf(shape);
    }
    if (!s) return std::nullopt;
    RaycastHit hit;
    hit.collider = s->owner;
    hit.gameObject = s->object;
    hit.distance = ray.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = physics::FromBt(ray.normal).Normalized();
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, bool hitTriggers) {
    Impl& w = *impl_;
    w.Flush();
    btSphereShape sphere(std::max(radius, physics::kMinExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), physics::ToBt(center)));
    physics::SphereCollector found(hitTriggers);
    w.world.contactTest(&probe, found);
    std::sort(found.found.begin(), found.found.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    found.found.erase(std::unique(found.found.begin(), found.found.end()), found.found.end());
    std::vector<Collider*> out;
    out.reserve(found.found.size());
    for (ColliderState* s : found.found) out.push_back(s->owner);
    return out;
}

// ---------------------------------------------------------------- components

namespace physics {

ColliderState* Backend::StateOf(const Collider& c) { return c.state_.get(); }
BodyState* Backend::StateOf(const Rigidbody& r) { return r.state_.get(); }

void Release(ColliderState* s) {
    if (s->live) s->world->Leave(*s);
    delete s;
}

void Release(BodyState* b) {
    if (b->live) b->world->Leave(*b, /*hierarchyUsable=*/false);
    delete b;
}

void Backend::Enable(Collider& c) {
    if (c.volume().kind == Collider::Volume::Kind::None) return;
    ColliderState* s = c.state_.get();
    if (!s) {
        s = new ColliderState(c);
        c.state_.set(s);
    }
    if (!s->live) c.game().physics().impl().GoLive(*s);
}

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

void Backend::Disable(Rigidbody& r) {
    if (BodyState* b = r.state_.get(); b && b->live) b->world->Leave(*b, /*hierarchyUsable=*/true);
}

Vec3 Backend::Velocity(const Rigidbody& r) {
    const BodyState* b = r.state_.get();
    return b ? FromBt(b->body->getLinearVelocity()) : Vec3{};
}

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
            if (b.live && invInertia.determinant() != 0) body.applyTorque(invInertia.inverse() * ToBt(torque));
            break;
        case ForceMode::Impulse:
            body.setAngularVelocity(body.getAngularVelocity() + invInertia * ToBt(torque));
            break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque)); break;
    }
    body.activate(true);
}

bool Backend::IsSleeping(const Rigidbody& r) {
    const BodyState* b = r.state_.get();
    return b && b->inWorld && b->body->getActivationState() == ISLAND_SLEEPING;
}

void Backend::WakeUp(Rigidbody& r) {
    if (BodyState* b = r.state_.get()) b->body->activate(true);
}

}  // namespace physics
}  // namespace ms
