/*
 * Moves a character each frame: stick to direction, direction to position and yaw, then height,
 * then animation. The new horizontal position is worked out first, because GroundBelow must probe
 * the place the character is going to. The transform receives the position once, near the end.
 * grounded_ chooses between following the ground and falling, and Jump merely queues, leaving
 * take-off to Update.
 */
#include "kit/character/character_motor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/anim/motion.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"

namespace ms {

namespace {
constexpr float kDeadZone = 0.05f;
constexpr float kGroundProbe = 100;

// From 350 to 10: 10 - 350 + 540 = 200, less 180 gives 20, the short way round. The 540 keeps the
// sum from going negative, where fmod would return a negative remainder.
float YawDelta(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

// A one-shot state the game asked for (a power's wind-up, an attack) plays to
// its end before walking and standing take over again.
bool ActionPlaying(const Animator& animator) {
    const std::string& state = animator.state;
    if (state.empty() || state == "idle" || state == "walk" || state == "jump") return false;
    const float length = MotionLength(state);
    return length > 0 && animator.stateTime < length;
}

}  // namespace

void CharacterMotor::Start() { animator_ = gameObject().GetComponentInChildren<Animator>(true); }

void CharacterMotor::Jump() {
    if (grounded_) jumpQueued_ = true;
}

float CharacterMotor::ViewYaw() const {
    if (relativeToCamera)
        if (Camera* camera = Camera::Active(game())) {
            Vec3 f = camera->transform().forward();
            // A camera looking straight down has no flat part in its forward and so no heading;
            // the character's own yaw is used then.
            if (std::fabs(f.x) + std::fabs(f.z) > 1e-4f) return std::atan2(f.x, f.z) * kRadToDeg;
        }
    return transform().eulerAngles().y;
}

float CharacterMotor::GroundBelow(Vec3 position) {
    float ground = floorHeight;
    // Starting stepHeight above the feet lets the ray find the top of a low ledge: with 0.4, a 0.3
    // step is still below the start.
    Vec3 from = position + Vec3{0, stepHeight, 0};
    if (auto hit = game().physics().Raycast(from, {0, -1, 0}, kGroundProbe))
        if (!hit->gameObject->transform().IsChildOf(transform())) ground = std::max(ground, hit->point.y);
    return ground;
}

void CharacterMotor::Update() {
    const float dt = time().deltaTime;
    if (dt <= 0) return;
    Input& input = game().input();
    if (useInput) {
        move = {input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical")};
        if (input.GetButtonDown("Jump")) Jump();
    }

    Transform& self = transform();
    Vec3 position = self.position();
    Vec3 stick{move.x, 0, move.z};
    // A diagonal (1, 1) is 1.41 long and is cut to 1; a half-pushed stick keeps its length and
    // walks slower.
    if (stick.Length() > 1) stick = stick.Normalized();
    const bool moving = stick.Length() > kDeadZone;
    if (moving) {
        const Vec3 direction = Quat::Euler(0, ViewYaw(), 0) * stick;
        position += direction * (walkSpeed * dt);
        const float yaw = self.eulerAngles().y;
        const float delta = YawDelta(yaw, std::atan2(direction.x, direction.z) * kRadToDeg);
        self.SetRotation(Quat::Euler(0, yaw + std::clamp(delta, -turnSpeed * dt, turnSpeed * dt), 0));
    }

    if (jumpQueued_) {
        verticalSpeed_ = jumpSpeed;
        grounded_ = false;
        jumpQueued_ = false;
    }
    const float ground = GroundBelow(position);
    // With a stepHeight of 0.4, a drop of 0.3 is followed down at once; 0.5 starts a fall, from
    // rest because landing zeroed the speed.
    if (grounded_ && position.y - ground > stepHeight) grounded_ = false;  // walked off a ledge
    if (!grounded_) {
        verticalSpeed_ -= gravity * dt;
        position.y += verticalSpeed_ * dt;
        // Landing needs downward speed, so ground coming up under a rising character does not cut
        // the jump short.
        if (position.y <= ground && verticalSpeed_ <= 0) {
            position.y = ground;
            verticalSpeed_ = 0;
            grounded_ = true;
        }
    } else {
        position.y = ground;
    }
    self.SetPosition(position);

    if (animator_ && !ActionPlaying(*animator_)) animator_->Play(!grounded_ ? "jump" : moving ? "walk" : "idle");
}

void RegisterCharacterMotor(Registry& registry) {
    registry.Class<CharacterMotor>("CharacterMotor")
        .Field("walkSpeed", &CharacterMotor::walkSpeed)
        .Field("turnSpeed", &CharacterMotor::turnSpeed)
        .Field("jumpSpeed", &CharacterMotor::jumpSpeed)
        .Field("gravity", &CharacterMotor::gravity)
        .Field("floorHeight", &CharacterMotor::floorHeight)
        .Field("stepHeight", &CharacterMotor::stepHeight)
        .Field("relativeToCamera", &CharacterMotor::relativeToCamera)
        .Field("useInput", &CharacterMotor::useInput)
        .ReadOnly("grounded", &CharacterMotor::grounded)
        .ReadOnly("verticalSpeed", &CharacterMotor::verticalSpeed)
        .Op("Jump", &CharacterMotor::Jump);
}

}  // namespace ms
