#pragma once
// The physics world of a game: colliders, triggers, rigid bodies and ray
// casts. The frame loop calls Simulate and DeliverTriggers once per fixed step.
//
// Triggers: after each step, every pair of live colliders (enabled, on objects
// active in the hierarchy) of which at least one is a trigger and whose shapes
// overlap, except pairs on one object, on one body, or on two static objects.
// Both objects' live behaviours get OnTriggerEnter on the first step of an
// overlap, OnTriggerStay on each later one and OnTriggerExit on the step it
// ends, each with the other collider, once per pair per step, in the order the
// colliders first went live. A collider that goes out (disabled, its object
// deactivated or removed) leaves its pairs silently: no Exit, and none of its
// later events of that step (an event already begun still reaches both
// objects). Switched on again, it enters afresh.
//
// Queries see colliders as the last step, SyncTransforms or their going live
// left them (pose, size, trigger flag); to query something moved or changed
// since, call SyncTransforms first. A ray that starts inside a collider does
// not hit it.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace ms {

class Collider;
class Game;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Game& game);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;

    Vec3 gravity{0, -9.81f, 0};

    // Moves colliders to their objects' poses, steps the bodies by `dt`,
    // writes dynamic bodies back to their objects and finds trigger overlaps.
    void Simulate(float dt);
    // Trigger Enter/Stay/Exit for this step, to the behaviours of both objects.
    void DeliverTriggers();
    // Moves colliders and bodies to their objects' current poses now.
    void SyncTransforms();

    // The nearest collider along the ray; distances to round shapes are good
    // to a few millimetres.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool hitTriggers = false);
    // A fingerprint of what a ray inside the box from `lo` to `hi` can meet,
    // triggers aside: which colliders are there, their shapes and their poses.
    // While it stays the same, rays inside the box give the same hits, so a
    // caster can keep its last results.
    std::uint64_t RayFingerprint(Vec3 lo, Vec3 hi);
    // Colliders overlapping the sphere, in the order they went live.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, bool hitTriggers = false);

    // Builds the Bullet world anew when nothing is in it (a scene load has
    // cleared it), so that nothing Bullet keeps from step to step (its pair
    // cache and tree, its ids, its contact manifolds) carries the last scene's
    // history into the next. False, and nothing changes, while something is in it.
    bool Restart();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ms
