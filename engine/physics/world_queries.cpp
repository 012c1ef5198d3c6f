// Queries: the nearest collider along a ray, and the colliders overlapping a
// sphere.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/bullet_state.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace ms {
namespace physics {
namespace {

// A ray hit closer than this to the origin started inside the collider.
constexpr float kInsideSlop = 1e-4f;

bool Queryable(const btBroadphaseProxy* proxy, bool hitTriggers) {
    const Entry* e = EntryOf(proxy);
    return e && e->live && (hitTriggers || !IsTrigger(*e));
}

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

}  // namespace
}  // namespace physics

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

}  // namespace ms
