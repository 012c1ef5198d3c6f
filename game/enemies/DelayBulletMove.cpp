/*
 * OnEnable starts the Launch routine, which waits, raises moving and books the removal; Update
 * leaves the bullet in place until that flag is set. Flight is done by writing the position, not
 * by physics. A wall ends the bullet at any time, even before launch.
 */
#include "game/enemies/DelayBulletMove.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "kit/character/shot_hit_status.hpp"

namespace ms {

namespace {
// The lifetime counts from launch, not from enabling: with delay 1, duration 1 and speed 20, the
// bullet goes 2 s after enabling, having flown about 20 units.
Routine Launch(DelayBulletMove& bullet) {
    co_await Wait(bullet.delay);
    bullet.moving = true;
    bullet.game().Destroy(bullet.gameObject(), bullet.duration);
}
}  // namespace

void DelayBulletMove::OnEnable() {
    // A ShotHitStatus on the bullet decides the effect, replacing a hitEffect set on this
    // component.
    if (auto* status = GetComponent<ShotHitStatus>()) hitEffect = status->hitEffect;
    // Kinematic, so forces and gravity do not act on a bullet whose position Update writes itself.
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    StartRoutine(Launch(*this));
}

void DelayBulletMove::Update() {
    if (!moving) return;
    Transform& t = transform();
    t.SetPosition(t.position() + t.rotation() * relativeDirection * speed * time().deltaTime);
}

void DelayBulletMove::OnTriggerEnter(Collider& other) {
    // The removal check keeps a bullet that touches two walls at once from bursting twice.
    if (!other.gameObject().CompareTag("Wall") || IsRemoved()) return;
    // An exploding bullet status spawns the same hit effect itself, with its explosion damage.
    if (auto* status = GetComponent<ShotHitStatus>(); status && status->explosion) {
        status->Explode();
    } else if (hitEffect) {
        game().Instantiate(*hitEffect, transform().position(), transform().rotation());
    }
    game().Destroy(gameObject());
}

void RegisterDelayBulletMove(Registry& registry) {
    registry.Class<DelayBulletMove>("DelayBulletMove")
        .Field("delay", &DelayBulletMove::delay)
        .Field("speed", &DelayBulletMove::speed)
        .Field("relativeDirection", &DelayBulletMove::relativeDirection)
        .Field("duration", &DelayBulletMove::duration)
        .Field("shooterTag", &DelayBulletMove::shooterTag)
        .Field("hitEffect", &DelayBulletMove::hitEffect)
        .Field("moving", &DelayBulletMove::moving);
}

}  // namespace ms
