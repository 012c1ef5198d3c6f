/*
 * Decides afresh each frame between standing, chasing and shooting: dead, no living target or a
 * target too far away means idle, out of attack range means walk, otherwise attack. Each outcome
 * goes through SetState, which drops the agent's path unless walking and plays the matching
 * animation. With a NavAgent the agent does the chasing; without one Update turns and moves the
 * transform straight at the target.
 */
#include "kit/character/enemy_ai.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "kit/character/attack_trigger.hpp"
#include "kit/character/health_status.hpp"
#include "kit/navigation/nav_agent.hpp"

namespace ms {

namespace {
// Signed yaw difference from `from` to `to`, in degrees within [-180, 180).
float YawDelta(float from, float to) {
    // From 10 to 350: 340 + 540 = 880, remainder 160, less 180 gives -20, the short way round.
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}
float YawOf(Vec3 flatDirection) { return std::atan2(flatDirection.x, flatDirection.z) * kRadToDeg; }
}  // namespace

// Looked up at start, once every component of the character is in place.
void EnemyAI::Start() {
    health_ = GetComponent<HealthStatus>();
    attack_ = GetComponent<AttackTrigger>();
    animator_ = gameObject().GetComponentInChildren<Animator>(true);
    agent_ = GetComponent<NavAgent>();
}

bool EnemyAI::FindTarget() {
    // The target is kept while it is active and tagged, which saves a search each frame.
    if (!target_ || !target_->activeInHierarchy() || !target_->CompareTag("Player"))
        target_ = game().FindWithTag("Player");
    if (!target_) return false;
    // A target without HealthStatus counts as alive.
    if (auto* playerHealth = target_->GetComponent<HealthStatus>(); playerHealth && playerHealth->dead()) return false;
    return true;
}

void EnemyAI::SetState(const char* state) {
    // Standing or fighting: the agent's path is dropped.
    if (agent_ && std::string_view(state) != "walk") agent_->ResetPath();
    state_ = state;
    if (animator_) animator_->Play(state_);
}

void EnemyAI::Update() {
    if (health_ && health_->dead()) {
        noticed_ = false;
        SetState("idle");
        return;
    }
    if (!FindTarget()) {
        noticed_ = false;
        SetState("idle");
        return;
    }
    Transform& self = transform();
    Vec3 toTarget = target_->transform().position() - self.position();
    // Height is dropped, so range and heading are measured on the ground plane.
    toTarget.y = 0;
    const float distance = toTarget.Length();
    if (distance > noticeRange) {
        noticed_ = false;
        SetState("idle");
        return;
    }
    noticed_ = true;

    if (agent_ && distance > attackRange) {
        // The agent walks it around buildings and turns it where it goes.
        agent_->speed = moveSpeed;
        agent_->stoppingDistance = attackRange;
        agent_->SetDestination(target_->transform().position());
        SetState("walk");
        return;
    }

    const float dt = time().deltaTime;
    float aimError = 0;
    if (distance > 1e-4f) {
        const float yaw = self.eulerAngles().y;
        const float delta = YawDelta(yaw, YawOf(toTarget));
        const float turn = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
        self.SetRotation(Quat::Euler(0, yaw + turn, 0));
        // What is left after this frame's turn: 30 degrees off with a 10 degree limit leaves 20,
        // which is held against aimTolerance below.
        aimError = std::fabs(delta - turn);
    }

    if (distance > attackRange) {
        // The step is cut at the edge of attack range: with 0.1 left to go and 0.2 possible, it
        // moves 0.1.
        const float step = std::min(moveSpeed * dt, distance - attackRange);
        self.SetPosition(self.position() + toTarget / distance * step);
        SetState("walk");
        return;
    }
    SetState("attack");
    if (aimError <= aimTolerance && Elapsed(time().time, lastFired_, fireCooldown) && attack_) {
        // The wait starts on a real shot. When Fire returns null, because the slot is empty or
        // still cooling down, the next frame may try again.
        if (attack_->Fire(0)) lastFired_ = time().time;
    }
}

void RegisterEnemyAI(Registry& registry) {
    registry.Class<EnemyAI>("EnemyAI")
        .Field("noticeRange", &EnemyAI::noticeRange)
        .Field("attackRange", &EnemyAI::attackRange)
        .Field("moveSpeed", &EnemyAI::moveSpeed)
        .Field("turnSpeed", &EnemyAI::turnSpeed)
        .Field("fireCooldown", &EnemyAI::fireCooldown)
        .Field("aimTolerance", &EnemyAI::aimTolerance)
        .ReadOnly("state", &EnemyAI::state)
        .ReadOnly("noticed", &EnemyAI::noticed);
}

}  // namespace ms
