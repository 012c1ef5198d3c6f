/*
 * Flies a kinematic body: each Update turns the controls into a yaw and two eased speeds, shortens
 * the forward step at a wall, then climbs or sinks no lower than a floor found by a ray. The yaw
 * is set first because the heading and the wall ray use it, and the floor is probed where the
 * forward step ends. Up and Down only store flags, which Lift combines with the buttons.
 */
#include "kit/vehicles/drone_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "kit/vehicles/vehicle_probe.hpp"

namespace ms {

namespace {
constexpr float kGroundProbe = 500;

// Closes a share of the gap that depends on elapsed time, not on the number of frames: at rate 4 a
// 0.1 s step closes 1 - e^-0.4, about 33%. With a positive rate it does not overshoot.
float Ease(float value, float target, float rate, float dt) {
    return value + (target - value) * (1.0f - std::exp(-rate * dt));
}
}  // namespace

void DroneController::Start() {
    if (Transform* child = transform().Find(kModelChild)) {
        model_ = &child->gameObject();
        modelRest_ = child->localPosition;
    }
}

// The flags from Up and Down count even with useInput off; up and down together cancel to 0.
float DroneController::Lift() const {
    const Input& input = game().input();
    const bool up = upHeld_ || (useInput && input.GetButton(upButton));
    const bool down = downHeld_ || (useInput && (input.GetButton(downButton) || input.GetButton(downKey)));
    return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

// With no surface within the probe's reach, y = 0 stands in, and a surface under 0 is raised to 0
// as well. A roof at 10 gives 10.5 with the default minHeight.
float DroneController::Floor(Vec3 from) {
    const auto surface = SurfaceBelow(game(), transform(), from, kGroundProbe);
    return std::max(0.0f, surface.value_or(0.0f)) + minHeight;
}

void DroneController::Bob(float dt) {
    if (!model_) return;
    // The phase wraps at 1, a whole sine period, so it stays small without a jump in the bob.
    hoverPhase_ = std::fmod(hoverPhase_ + dt * hoverFrequency, 1.0f);
    model_->transform().localPosition = modelRest_ + Vec3{0, hoverAmplitude * std::sin(hoverPhase_ * 2 * kPi), 0};
}

void DroneController::Update() {
    const float dt = time().deltaTime;
    if (dt <= 0) return;
    if (useInput) {
        forward = game().input().GetAxis("Vertical");
        turn = game().input().GetAxis("Horizontal");
    }
    const float forwardInput = controlEnabled ? std::clamp(forward, -1.0f, 1.0f) : 0.0f;
    const float turnInput = controlEnabled ? std::clamp(turn, -1.0f, 1.0f) : 0.0f;
    const float liftInput = controlEnabled ? Lift() : 0.0f;

    Transform& self = transform();
    self.SetRotation(Quat::Euler(0, self.eulerAngles().y + turnInput * turnSpeed * dt, 0));
    speed_ = Ease(speed_, forwardInput * forwardSpeed, acceleration, dt);
    climbRate_ = Ease(climbRate_, liftInput * climbSpeed, acceleration, dt);

    const float wanted = speed_ * dt;
    // Flipping the heading while moving backward lets the ray and the step both work with a
    // positive distance.
    const Vec3 heading = self.forward() * (wanted < 0 ? -1.0f : 1.0f);
    float allowed = std::fabs(wanted);
    // The ray reaches bodyRadius further than the step. With a wall 1.2 away, a radius of 1 and a
    // step of 0.3, the step is cut to 0.2 and the speed drops to 0.
    if (auto wall = ObstacleAhead(game(), self, self.position(), heading, bodyRadius + allowed)) {
        allowed = std::clamp(*wall - bodyRadius, 0.0f, allowed);
        speed_ = 0;
    }
    Vec3 position = self.position() + heading * allowed;
    // The floor is probed before sinking, so a roof below is seen from above.
    const float floor = Floor(position);
    position.y += climbRate_ * dt;
    if (position.y < floor) {
        position.y = floor;
        // Only sinking is cancelled; a climb already under way carries on off the floor.
        climbRate_ = std::max(climbRate_, 0.0f);
    }
    self.SetPosition(position);
    Bob(dt);
}

void RegisterDroneController(Registry& registry) {
    registry.Class<DroneController>("DroneController")
        .Field("forwardSpeed", &DroneController::forwardSpeed)
        .Field("turnSpeed", &DroneController::turnSpeed)
        .Field("climbSpeed", &DroneController::climbSpeed)
        .Field("acceleration", &DroneController::acceleration)
        .Field("minHeight", &DroneController::minHeight)
        .Field("bodyRadius", &DroneController::bodyRadius)
        .Field("hoverAmplitude", &DroneController::hoverAmplitude)
        .Field("hoverFrequency", &DroneController::hoverFrequency)
        .Field("controlEnabled", &DroneController::controlEnabled)
        .Field("useInput", &DroneController::useInput)
        .Field("upButton", &DroneController::upButton)
        .Field("downButton", &DroneController::downButton)
        .Field("downKey", &DroneController::downKey)
        .Field("forward", &DroneController::forward)
        .Field("turn", &DroneController::turn)
        .ReadOnly("speed", &DroneController::speed)
        .ReadOnly("climbRate", &DroneController::climbRate)
        .Op("Up", &DroneController::Up)
        .Op("Down", &DroneController::Down);
}

}  // namespace ms
