/*
 * Moves a shot and settles what it strikes. Update casts rays along the frame's step and
 * OnTriggerEnter reports overlaps; both hand the collider to TryHit, which decides whether the
 * shot passes through or hits. A hit deals damage, may explode, and ends in Finish, which spawns
 * the effect and destroys the shot. The shared hit_ flag lets the shot be spent a single time,
 * whichever path gets there first.
 */
#include "kit/character/shot_hit_status.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

namespace {
// Characters of the shooter's side in the way are passed through; a few are enough.
constexpr int kMaxPassThroughs = 4;
// Metres added beyond a passed collider's surface, so that the next ray does not start on it and
// find it again.
constexpr float kPastHit = 0.01f;
}  // namespace

void ShotHitStatus::Launch(GameObject& shooter) {
    shooter_ = &shooter;
    // The tag is copied, so a shot in flight keeps its side even if the shooter's tag changes.
    side = shooter.tag;
}

bool ShotHitStatus::Hurts(const HealthStatus& character) const {
    if (character.dead() || character.IsRemoved()) return false;
    const GameObject& target = character.gameObject();
    // Checked apart from the tags, because side is a public field and may differ from the
    // shooter's own tag.
    if (shooter_ && target.transform().IsChildOf(shooter_->transform())) return false;
    return target.tag != side;
}

bool ShotHitStatus::TryHit(Collider& collider, Vec3 point) {
    if (hit_) return false;
    GameObject& object = collider.gameObject();
    // Colliders on the shot itself or on its children must not stop it.
    if (object.transform().IsChildOf(transform())) return false;
    if (shooter_ && object.transform().IsChildOf(shooter_->transform())) return false;
    HealthStatus* character = HealthStatus::Of(object);
    if (character) {
        // A dead or friendly character lets the shot through, even where its collider is solid.
        if (!Hurts(*character)) return false;
    } else if (collider.isTrigger) {
        return false;
    }
    // Set before any damage: a death hook that reaches this shot again through Explode or a
    // trigger then finds it already spent.
    hit_ = true;
    if (character) character->Damage(damage);
    // Runs after the direct damage, so a target that survives it is hurt twice: with the defaults,
    // 25 health drops to 15 and then to 0.
    if (explosion) ExplodeAt(point);
    Finish(point);
    return true;
}

void ShotHitStatus::Finish(Vec3 point) {
    hit_ = true;
    if (hitEffect) {
        GameObject& effect = game().Instantiate(*hitEffect, point, hitEffect->transform().rotation());
        game().Destroy(effect, hitEffectSeconds);
    }
    game().Destroy(gameObject());
}

void ShotHitStatus::ExplodeAt(Vec3 center) {
    PhysicsWorld& physics = game().physics();
    // Brings the physics world up to date with transforms moved since its last step, so the
    // overlap query sees current positions.
    physics.SyncTransforms();
    std::vector<HealthStatus*> struck;
    for (Collider* c : physics.OverlapSphere(center, explosionRadius, /*hitTriggers=*/true)) {
        HealthStatus* character = HealthStatus::Of(c->gameObject());
        if (!character || !Hurts(*character)) continue;
        // A character with several colliders in the sphere turns up once for each of them but must
        // be hurt once.
        if (std::find(struck.begin(), struck.end(), character) != struck.end()) continue;
        struck.push_back(character);
    }
    // Damage after collecting: a death hook may change the scene.
    for (HealthStatus* character : struck) character->Damage(explosionDamage);
}

void ShotHitStatus::Explode() {
    if (hit_) return;
    hit_ = true;
    const Vec3 at = transform().position();
    ExplodeAt(at);
    Finish(at);
}

void ShotHitStatus::Update() {
    if (hit_) return;
    const float dt = time().deltaTime;
    age_ += dt;
    if (age_ >= lifetime) {
        // Marks the expired shot as spent, so a late trigger cannot make it hit. It goes without
        // effect or explosion.
        hit_ = true;
        game().Destroy(gameObject());
        return;
    }
    const Vec3 direction = transform().forward();
    const float step = speed * dt;
    Vec3 origin = transform().position();
    float left = step;
    // Allows up to five rays a frame. At speed 30 and 60 frames per second they share a step of
    // 0.5 m.
    for (int i = 0; i <= kMaxPassThroughs && left > 0; ++i) {
        auto hit = game().physics().Raycast(origin, direction, left);
        if (!hit) break;
        if (TryHit(*hit->collider, hit->point)) return;
        const float advanced = hit->distance + kPastHit;
        origin = hit->point + direction * kPastHit;
        // The remaining length shrinks by as much as the origin advanced: passing something 0.2 m
        // ahead leaves 0.29 m of a 0.5 m step.
        left -= advanced;
    }
    // Moves the full step from the old position; the origin above served the rays alone.
    transform().SetPosition(transform().position() + direction * step);
}

// The event brings no contact point, so the shot's own position stands in for it.
void ShotHitStatus::OnTriggerEnter(Collider& other) { TryHit(other, transform().position()); }

void RegisterShotHitStatus(Registry& registry) {
    registry.Class<ShotHitStatus>("ShotHitStatus")
        .Field("damage", &ShotHitStatus::damage)
        .Field("speed", &ShotHitStatus::speed)
        .Field("lifetime", &ShotHitStatus::lifetime)
        .Field("side", &ShotHitStatus::side)
        // The name the firing code uses for the same value.
        .Field("ownerTag", &ShotHitStatus::side)
        .Field("hitEffect", &ShotHitStatus::hitEffect)
        .Field("hitEffectSeconds", &ShotHitStatus::hitEffectSeconds)
        .Field("explosion", &ShotHitStatus::explosion)
        .Field("explosionRadius", &ShotHitStatus::explosionRadius)
        .Field("explosionDamage", &ShotHitStatus::explosionDamage)
        .ReadOnly("hasHit", &ShotHitStatus::hasHit)
        .Op("Explode", &ShotHitStatus::Explode);
}

}  // namespace ms
