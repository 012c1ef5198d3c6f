#pragma once
// The physics world on Bullet: what Bullet objects stand for, and the world
// that holds them. Internal to the backend, the engine/physics sources; game
// code sees only collider.hpp, rigidbody.hpp and physics_world.hpp.
//
// A collider without a body is a kinematic collision object of its own, moved
// to its object's pose before each step. A Rigidbody is a btRigidBody whose
// shape is made of the shapes of its solid colliders; its trigger colliders
// keep objects of their own and ride along. Every leaf shape points back at
// its collider, so contacts and ray hits inside a compound name the collider.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {
namespace physics {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline constexpr float kMinExtent = 1e-4f;
inline constexpr float kMinMass = 1e-4f;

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

inline Entry* EntryOf(const btCollisionObject* o) { return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr; }
inline Entry* EntryOf(const btBroadphaseProxy* p) {
    return EntryOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}
inline ColliderState* ColliderOf(const btCollisionShape* leaf) {
    return static_cast<ColliderState*>(leaf->getUserPointer());
}

inline bool IsTrigger(const Entry& e) {
    return e.kind == Entry::Kind::Collider && static_cast<const ColliderState&>(e).trigger;
}

// Which pairs the broadphase keeps (physics_world.cpp).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Leaf pairs with real penetration (world_triggers.cpp).
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::vector<std::pair<ColliderState*, ColliderState*>> found;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
};

}  // namespace physics

using physics::BodyState;
using physics::ColliderState;
using physics::Entry;

namespace physics {
// Bullet's default pools hold 4096 contact manifolds and as many pair
// algorithms, some 4 MB written through when the world is made. A mission
// keeps a few dozen pairs; past its pools Bullet takes them from the heap.
inline btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace physics

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& s);
    ~Impl();

    PhysicsWorld& self;
    physics::PairFilter filter;
    btDefaultCollisionConfiguration config{physics::PoolSizes()};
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
    // Each step's exact tests, by pair of Bullet objects; a pair whose two
    // objects kept their poses keeps its answer for the next step. A shape
    // changes only while its object is out of the world, so every removal
    // forgets them all.
    struct TestedPair {
        const btCollisionObject* a;
        const btCollisionObject* b;
        btTransform poseA, poseB;
        std::uint32_t first, count;  // in testedFound
        bool operator<(const TestedPair& o) const { return std::tie(a, b) < std::tie(o.a, o.b); }
    };
    std::vector<TestedPair> tested, testing;
    std::vector<std::pair<ColliderState*, ColliderState*>> testedFound, testingFound;
    std::uint64_t removals = 0;  // objects taken out of the Bullet world
    std::uint64_t testedAtRemovals = 0;

    // --- membership (world_membership.cpp) ---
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
    void WakeAround(const btCollisionObject& o);

    // --- poses (world_sync.cpp) ---
    bool RefreshShape(ColliderState& s);
    void OwnPose(const ColliderState& s, Vec3& position, Quat& rotation) const;
    void PlaceOwn(ColliderState& s);
    void PartPose(const BodyState& b, const ColliderState& s, Vec3& position, Quat& rotation) const;
    void CheckSettings(ColliderState& s);
    void CheckSettings(BodyState& b);
    void Sync();
    void SyncBody(BodyState& b);
    void WriteBack();

    // --- triggers (world_triggers.cpp) ---
    void FindTriggerOverlaps();
    void Deliver(const Event& e);
    void Purge(const ColliderState& s);

    // --- queries (world_queries.cpp) ---
    float Reach(Vec3 origin);
};

}  // namespace ms
