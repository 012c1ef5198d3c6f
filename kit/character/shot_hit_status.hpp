#pragma once
// A flying shot. It moves along its forward at `speed`, hits the first thing
// in its way that is not on the shooter's side, and is removed: after a hit,
// or after `lifetime` seconds. Hits are found by a ray along each frame's
// movement (fast shots cannot skip through a character between two physics
// steps) and by its own trigger collider, if it has one (point-blank overlaps,
// which a ray starting inside a collider misses).
//
// Sides: a shot hurts characters whose tag differs from `side`, the shooter's
// tag ("Player" shots hurt "Enemy" characters and the other way round). Other
// triggers (coins, zones, shots) are passed through; solid level geometry
// stops the shot. An exploding shot adds its explosion damage around the hit
// point to the damage of the direct hit.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Collider;
class HealthStatus;

class ShotHitStatus : public Behaviour {
public:
    int damage = 10;
    float speed = 30;     // metres per second along its forward
    float lifetime = 3;   // seconds
    std::string side;     // the shooter's tag; set when fired
    Ref<GameObject> hitEffect;  // template, spawned at the hit point
    float hitEffectSeconds = 2;  // the spawned effect is removed after this
    bool explosion = false;
    float explosionRadius = 4;
    int explosionDamage = 20;

    // Called by the attack trigger that fires it.
    void Launch(GameObject& shooter);
    // Explosion damage around the shot's position and its hit effect, then the shot is removed.
    void Explode();

    // True if this shot would hurt that character (another side, not the shooter, alive).
    bool Hurts(const HealthStatus& character) const;
    bool hasHit() const { return hit_; }
    float age() const { return age_; }

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // False when the collider does not stop this shot.
    bool TryHit(Collider& collider, Vec3 point);
    void Finish(Vec3 point);
    void ExplodeAt(Vec3 center);

    Ref<GameObject> shooter_;
    bool hit_ = false;
    float age_ = 0;
};

}  // namespace ms
