#pragma once
// A simple enemy: it notices the object tagged "Player" within noticeRange,
// turns toward it at turnSpeed, walks up to attackRange at moveSpeed and, in
// range and facing it, fires slot 0 of its AttackTrigger every fireCooldown
// seconds. It stops once its HealthStatus is dead (or the player's is).
// With a NavAgent on its object it walks to the player on the navigation
// mesh (around buildings); without one, straight on the ground plane.
#include <limits>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Animator;
class AttackTrigger;
class HealthStatus;
class NavAgent;

class EnemyAI : public Behaviour {
public:
    float noticeRange = 25;
    float attackRange = 12;
    float moveSpeed = 3;
    float turnSpeed = 180;    // degrees per second
    float fireCooldown = 1.5f;
    float aimTolerance = 30;  // fires only while the player is within this angle of its forward

    const std::string& state() const { return state_; }  // "idle", "walk" or "attack"
    bool noticed() const { return noticed_; }
    GameObject* target() const { return target_.get(); }

    void Start() override;
    void Update() override;

private:
    void SetState(const char* state);
    bool FindTarget();

    Ref<GameObject> target_;
    Ref<HealthStatus> health_;
    Ref<AttackTrigger> attack_;
    Ref<Animator> animator_;
    Ref<NavAgent> agent_;
    std::string state_ = "idle";
    bool noticed_ = false;
    double lastFired_ = -std::numeric_limits<double>::infinity();
};

}  // namespace ms
