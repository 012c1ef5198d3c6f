// Queries: the nearest collider along a ray, and the colliders overlapping a
// sphere.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Shared filter of the ray, sphere and fingerprint callbacks. A proxy with no entry, or whose
// entry is no longer live, is turned down before the trigger rule is asked, so IsTrigger is never
// handed a null.
bool Queryable(const btBroadphaseProxy* proxy, bool hitTriggers) {
    const Entry* e = EntryOf(proxy);
    return e && e->live && (hitTriggers || !IsTrigger(*e));
}

// Gathers the collider behind each penetrating contact point. One collider can give several
// points, so `found` may hold repeats; OverlapSphere sorts and thins them afterwards.
struct SphereCollector : btCollisionWorld::ContactResultCallback {
    explicit SphereCollector(bool triggers) : hitTriggers(triggers) {}
    bool hitTriggers;
    std::vector<ColliderState*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, hitTriggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Strictly negative means real penetration: a contact at distance 0 is only touching and
        // is not counted.
        if (cp.getDistance() < 0) {
            // The probe's shape has no collider; the other leaf has.
            ColliderState* s = ColliderOf(w0->getCollisionShape());
            if (!s) s = ColliderOf(w1->getCollisionShape());
            // needsCollision judged the object as a whole. One body can carry several leaves, so
            // the leaf's own collider has to pass the live and trigger rules too.
            if (s && s->live && (hitTriggers || !s->trigger)) found.push_back(s);
        }
        return 0;
    }
};

// Keeps the nearest hit, whether it comes from ClosedFormRay::Report or from Bullet's
// rayTestSingle. `length` must be the length of the ray being cast, since it turns hit fractions
// back into distances.
struct NearestRay : btCollisionWorld::RayResultCallback {
    NearestRay(bool triggers, float len) : hitTriggers(triggers), length(len) {}
    bool hitTriggers;
    float length;
    const btCollisionObject* object = nullptr;
    int child = -1;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, hitTriggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Returning the old closest fraction leaves the search as it was, so a collider around the
        // origin does not hide what lies beyond it. With length 20, a fraction of 0.000004 is
        // 0.00008 away and is skipped.
        if (r.m_hitFraction * length < kInsideSlop) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = object = r.m_collisionObject;
        // For a compound the triangle index carries the child's index, both in Report and in
        // Bullet's own compound test. -1 means the object's shape is not a compound, and Raycast
        // then uses that shape directly.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Where a ray from `from` along the unit `dir` first meets a box of half
// extents `half` centred at the origin of its own frame, as a distance; the
// normal is the face's. Negative when the ray starts inside (it counts as a hit
// at the origin, which NearestRay skips), none when it misses within `length`.
std::optional<float> RayBox(const btVector3& from, const btVector3& dir, const btVector3& half, float length,
                            btVector3& normal) {
    // Slab method: the ray is inside the box where its stretches between the three pairs of faces
    // overlap. From (-5,0,0) along +x with half extents 1, x gives 4 to 6, y and z are skipped as
    // parallel, and the result is 4 with normal (-1,0,0).
    float nearest = -BT_LARGE_FLOAT, farthest = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces never crosses them: it either misses the box outright
        // or is not limited by this axis. Dividing here would give infinities, or NaN for a start
        // exactly on a face.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (from[i] < -half[i] || from[i] > half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - from[i]) / dir[i];
        float t1 = (half[i] - from[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        // The slab entered last is where the ray really gets into the box, so its axis is the one
        // that names the face for the normal.
        if (t0 > nearest) {
            nearest = t0;
            axis = i;
        }
        farthest = std::min(farthest, t1);
        if (nearest > farthest) return std::nullopt;
    }
    // A negative `farthest` puts the whole box behind the origin. A negative `nearest` alone is a
    // start inside and is passed on.
    if (farthest < 0 || nearest > length) return std::nullopt;
    normal = btVector3(0, 0, 0);
    // The face that is met looks against the ray: moving towards +x hits the -x face.
    if (axis >= 0) normal[axis] = dir[axis] > 0 ? -1 : 1;
    return nearest;
}

// Solves |from + dir * t| = radius for the nearer root, with the sphere centred at the origin.
// `dir` must be of unit length, as the quadratic's leading term is left out. From (-5,0,0) along
// +x with radius 1: b = -5, c = 24, disc = 1, so t = 5 - 1 = 4.
std::optional<float> RaySphere(const btVector3& from, const btVector3& dir, float radius, float length,
                               btVector3& normal) {
    const float b = from.dot(dir);
    const float c = from.length2() - radius * radius;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float root = std::sqrt(disc);
    const float t = -b - root;
    // The far root below zero means the sphere is wholly behind. If only the near root is
    // negative, the ray starts inside and t goes back negative, as from RayBox.
    if (-b + root < 0 || t > length) return std::nullopt;
    normal = (from + dir * t).normalized();
    return t;
}

// The broadphase's walk along a ray, as Bullet's own ray test walks it, with
// boxes and spheres (nearly every collider of a level) met in closed form
// rather than by Bullet's iterative convex cast: the same nearest hit for a
// tenth of the work. Other shapes, and compounds holding them, take Bullet's path.
struct ClosedFormRay : btBroadphaseRayCallback {
    ClosedFormRay(const btVector3& f, const btVector3& t, NearestRay& r) : from(f), to(t), result(r) {
        const btVector3 span = to - from;
        length = span.length();
        // Needs `from` and `to` apart, or this divides by zero; Raycast ensures it by refusing a
        // zero direction or a distance that is not positive.
        dir = span / length;
        for (int i = 0; i < 3; ++i) {
            // The base class's fields steer the tree walk and must be filled before rayTest. A
            // zero component gets a huge inverse instead of a division by zero: dir (0,0,-1) gives
            // (large, large, -1) and signs 0, 0, 1.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
        fromTransform.setIdentity();
        fromTransform.setOrigin(from);
        toTransform.setIdentity();
        toTransform.setOrigin(to);
    }
    btVector3 from, to, dir;
    float length = 0;
    btTransform fromTransform, toTransform;
    NearestRay& result;

    // A hit `distance` along the ray, on `object` (on its compound's `child`).
    void Report(const btCollisionObject* object, int child, float distance, const btVector3& normal) {
        // A start inside arrives as a negative distance and becomes fraction 0, which NearestRay
        // then skips. Otherwise 5 along a ray of 20 gives 0.25.
        const float fraction = std::max(distance, 0.0f) / length;
        if (fraction >= result.m_closestHitFraction) return;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = child;
        // `info` lives only for this call; that is enough, because addSingleResult copies the
        // index out of it. The `true` below says the normal is in world space, as Leaf has already
        // rotated it.
        btCollisionWorld::LocalRayResult hit(object, child >= 0 ? &info : nullptr, normal, fraction);
        result.addSingleResult(hit, true);
    }

    // True when the leaf was solved here.
    bool Leaf(const btCollisionObject* object, int child, const btCollisionShape* shape, const btTransform& pose) {
        // The ray is taken into the shape's frame rather than the shape into the world's. The pose
        // only rotates and moves, so a distance found there holds along the world ray as well.
        const btTransform inverse = pose.inverse();
        const btVector3 localFrom = inverse * from;
        const btVector3 localDir = inverse.getBasis() * dir;
        btVector3 normal;
        std::optional<float> t;
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
            t = RayBox(localFrom, localDir, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), length,
                       normal);
        else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
            t = RaySphere(localFrom, localDir, static_cast<const btSphereShape*>(shape)->getRadius(), length, normal);
        else
            return false;
        if (t) Report(object, child, *t, pose.getBasis() * normal);
        return true;
    }

    // Must name the same kinds that Leaf handles: process ignores Leaf's result for the children
    // of a compound, so a kind accepted only here would be silently missed.
    bool Solvable(const btCollisionShape* shape) const {
        const int type = shape->getShapeType();
        return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than fraction 0. Elsewhere `true` is returned, also for a proxy
        // that is filtered out, so that the walk goes on.
        if (result.m_closestHitFraction == btScalar(0)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            // A compound is solved here entirely or not at all. One unsolvable child, a nested
            // compound included, sends the whole object to Bullet, so that no child is tested
            // twice.
            bool solvable = true;
            for (int i = 0; i < compound->getNumChildShapes() && solvable; ++i)
                solvable = Solvable(compound->getChildShape(i));
            if (solvable) {
                for (int i = 0; i < compound->getNumChildShapes(); ++i)
                    Leaf(object, i, compound->getChildShape(i), pose * compound->getChildTransform(i));
                return true;
            }
        } else if (Leaf(object, -1, shape, pose)) {
            return true;
        }
        btCollisionWorld::rayTestSingle(fromTransform, toTransform, const_cast<btCollisionObject*>(object), shape,
                                        pose, result);
        return true;
    }
};

// Stirs one value into a running hash. The result depends on the order of the calls, so every
// overload has to feed its parts in a fixed order. The added constant keeps h = 0 with v = 0, the
// start of a fingerprint, from staying 0.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    std::uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Hashes the exact bits, so the smallest change counts, and 0.0 and -0.0 differ. The braces below
// pick the integer overload; passing a float would call this one again.
std::uint64_t Mix(std::uint64_t h, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Mix(h, std::uint64_t{bits});
}

// Takes x, y and z only; the fourth float that btVector3 stores is no part of the position and
// must not sway the hash.
std::uint64_t Mix(std::uint64_t h, const btVector3& v) { return Mix(Mix(Mix(h, v.x()), v.y()), v.z()); }

std::uint64_t Mix(std::uint64_t h, const btTransform& t) {
    const btMatrix3x3& m = t.getBasis();
    return Mix(Mix(Mix(Mix(h, m[0]), m[1]), m[2]), t.getOrigin());
}

// Everything about a shape a ray can tell apart: its kind, its sizes, its
// children and where they sit, and the collider each leaf stands for.
std::uint64_t Mix(std::uint64_t h, const btCollisionShape& shape) {
    h = Mix(h, std::uint64_t(shape.getShapeType()));
    // A shape without a collider, such as a compound holding several, adds only its kind and
    // contents.
    if (const ColliderState* s = ColliderOf(&shape)) h = Mix(h, s->serial);
    if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // The child count goes in ahead of the children, so that differently grouped compounds do
        // not feed the same sequence.
        h = Mix(h, std::uint64_t(compound.getNumChildShapes()));
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            h = Mix(Mix(h, compound.getChildTransform(i)), *compound.getChildShape(i));
    } else if (shape.isConvex()) {
        const auto& convex = static_cast<const btConvexInternalShape&>(shape);
        // The margin is needed beside the dimensions, as Bullet stores a box's dimensions less its
        // margin: half extent 1 with margin 0.04 is kept as 0.96.
        h = Mix(Mix(h, convex.getImplicitShapeDimensions()), convex.getMargin());
    }
    return h;
}

// Hashes each queryable object by itself and adds the results up, wrapping on overflow. Triggers
// are left out, so the sum says nothing about rays cast with hitTriggers set.
struct FingerprintWalk : btBroadphaseAabbCallback {
    std::uint64_t sum = 0;
    std::uint64_t count = 0;
    bool process(const btBroadphaseProxy* proxy) override {
        if (!Queryable(proxy, false)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Summed, so the order the tree gives them in does not count.
        sum += Mix(Mix(0, object->getWorldTransform()), *object->getCollisionShape());
        ++count;
        return true;
    }
};

}  // namespace
}  // namespace physics

// The distance from `origin` to the farthest corner of the broadphase's bounds, plus 1 to spare.
// Nothing in the world lies farther, even when the origin is outside the bounds. The bits of
// `corner` pick the sides: 5 is high x, low y, high z.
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
    // `!(maxDistance > 0)` turns away NaN as well as zero and negative distances.
    if (length < 1e-12f || !(maxDistance > 0) || w.world.getNumCollisionObjects() == 0) return std::nullopt;
    Vec3 dir = direction / length;
    // Keeps the end point finite for an infinite maxDistance, and the fractions precise for a very
    // large one.
    float reach = std::min(maxDistance, w.Reach(origin));
    physics::NearestRay ray(hitTriggers, reach);
    physics::ClosedFormRay walk(physics::ToBt(origin), physics::ToBt(origin + dir * reach), ray);
    w.broadphase.rayTest(walk.from, walk.to, walk);
    if (!ray.object) return std::nullopt;

    ColliderState* s = nullptr;
    const Entry* e = physics::EntryOf(ray.object);
    // A collider with its own object is itself the entry. Otherwise the entry is a body, and the
    // collider is found from the shape that was hit: the compound's child, or the body's only
    // shape.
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
    // The fraction is of the ray as cast, so it is scaled by `reach` and not by maxDistance: 0.25
    // of a reach of 40 is 10.
    hit.distance = ray.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = physics::FromBt(ray.normal).Normalized();
    return hit;
}

// A hash of the non-trigger colliders whose broadphase boxes meet the box lo to hi. Callers can
// compare two of them to see whether rays within that box could have changed their answers; it is
// a hash, so equal values are not proof.
std::uint64_t PhysicsWorld::RayFingerprint(Vec3 lo, Vec3 hi) {
    Impl& w = *impl_;
    w.Flush();
    physics::FingerprintWalk walk;
    w.broadphase.aabbTest(physics::ToBt(lo), physics::ToBt(hi), walk);
    std::uint64_t h = physics::Mix(walk.sum, walk.count);
    // A ray is cut short at the world's reach (Raycast), which is sure to lie
    // past the box only while the box is inside the world's bounds.
    btVector3 worldLo, worldHi;
    w.broadphase.getBroadphaseAabb(worldLo, worldHi);
    const bool inside = worldLo.x() <= lo.x && worldLo.y() <= lo.y && worldLo.z() <= lo.z && hi.x <= worldHi.x() &&
                        hi.y <= worldHi.y() && hi.z <= worldHi.z();
    if (!inside) h = physics::Mix(physics::Mix(h, worldLo), worldHi);
    return h;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, bool hitTriggers) {
    Impl& w = *impl_;
    w.Flush();
    // A zero or negative radius becomes a probe of the smallest extent. The probe lives on the
    // stack and is never added to the world; contactTest only borrows it.
    btSphereShape sphere(std::max(radius, physics::kMinExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), physics::ToBt(center)));
    physics::SphereCollector found(hitTriggers);
    w.world.contactTest(&probe, found);
    // Sorting by serial makes the order of the result independent of Bullet's, and puts the
    // repeats from several contact points side by side, which std::unique needs.
    std::sort(found.found.begin(), found.found.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    found.found.erase(std::unique(found.found.begin(), found.found.end()), found.found.end());
    std::vector<Collider*> out;
    out.reserve(found.found.size());
    for (ColliderState* s : found.found) out.push_back(s->owner);
    return out;
}

}  // namespace ms
