/*
 * Drives a kinematic body one frame at a time: controls become a speed, the speed sets the yaw,
 * rays limit the step along the new heading, and the body then settles on the surface below.
 * Update fixes that order because the steps build on each other: YawRate uses the new speed_,
 * AllowedMove the new rotation and KeepToGround the new position. AfterMove runs last, so a
 * subclass sees the finished move.
 */
#include "kit/vehicles/ground_vehicle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "kit/vehicles/vehicle_probe.hpp"

namespace ms {

namespace {
constexpr float kGroundProbe = 100;
constexpr float kSideRayInset = 0.8f;  // side rays run just inside the body's flanks
constexpr float kGroundTolerance = 0.03f;

// Stops at the target instead of passing it, so braking ends at exactly 0 and does not flip the
// direction.
float Toward(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// The body's box in the object's space, scaled.
struct Body {
    Vec3 center;
    Vec3 half{0.5f, 0.5f, 0.5f};
};

Body BodyOf(const GameObject& object) {
    Body body;
    const Vec3 scale = object.transform().lossyScale();
    if (const auto* box = object.GetComponent<BoxCollider>()) {
        body.center = Scale(box->center, scale);
        body.half = Scale(box->size, scale) * 0.5f;
    } else {
        body.half = Scale(body.half, scale);
    }
    // A mirrored scale would give negative half sizes; the absolute values keep the reach and the
    // side offsets positive.
    body.half = {std::fabs(body.half.x), std::fabs(body.half.y), std::fabs(body.half.z)};
    return body;
}
}  // namespace

float GroundVehicle::NextSpeed(float throttleInput, bool braking, float dt) const {
    if (braking) return Toward(speed_, 0, brakeDeceleration * dt);
    if (std::fabs(throttleInput) < kDeadZone) return Toward(speed_, 0, drag * dt);
    // Throttle against the roll brakes in proportion and stops at 0. Acceleration the other way
    // starts on a later frame, once the product is no longer negative.
    if (throttleInput * speed_ < 0) return Toward(speed_, 0, brakeDeceleration * std::fabs(throttleInput) * dt);
    return std::clamp(speed_ + acceleration * throttleInput * dt, -reverseSpeed, maxSpeed);
}

float GroundVehicle::YawRate(float steerInput) const {
    if (maxSpeed <= 0) return 0;
    // A negative speed gives a negative rate, so the steering swings the other way when backing
    // up. At 10 of 20 with full lock the rate is 70 * 0.5 = 35 degrees per second.
    return steerInput * steering * (speed_ / maxSpeed);
}

float GroundVehicle::AllowedMove(float distance) {
    if (distance == 0) return 0;
    const Transform& self = transform();
    const Body body = BodyOf(gameObject());
    const float direction = distance > 0 ? 1.0f : -1.0f;
    // From the body's middle to its front (or back) face.
    const float reach = body.half.z + direction * body.center.z;
    const float wanted = std::fabs(distance);
    const Vec3 heading = self.forward() * direction;
    const Vec3 side = self.right() * (body.half.x * kSideRayInset);
    // The rays' height counts from the object's origin, not the box's centre, so they pass over
    // the kerbs that KeepToGround climbs.
    const Vec3 middle = self.position() + self.rotation() * Vec3{body.center.x, 0, body.center.z} +
                        Vec3{0, stepHeight + kSkin, 0};
    float allowed = wanted;
    for (float lateral : {0.0f, -1.0f, 1.0f}) {
        const Vec3 origin = middle + side * lateral;
        if (auto obstacle = ObstacleAhead(game(), self, origin, heading, reach + wanted + kSkin)) {
            // The shortest of the three rays wins. With a reach of 2 and an obstacle at 2.15, at
            // most 2.15 - 2 - 0.05 = 0.1 of the step is left.
            allowed = std::min(allowed, std::max(0.0f, *obstacle - reach - kSkin));
            blocked_ = true;
        }
    }
    return direction * allowed;
}

void GroundVehicle::KeepToGround(float dt) {
    Transform& self = transform();
    Vec3 position = self.position();
    // Starting stepHeight above the origin lets the ray find a kerb top that is higher than the
    // vehicle's base.
    const auto surface = SurfaceBelow(game(), self, position + Vec3{0, stepHeight, 0}, stepHeight + kGroundProbe);
    if (!surface) return;  // nothing below: it keeps its height
    // Rays against large boxes wobble by a centimetre or two; on flat ground the car should not.
    if (std::fabs(*surface - position.y) < kGroundTolerance && verticalSpeed_ == 0) return;
    // A surface at or above the origin lifts it at once; a lower one is reached by falling, where
    // the max keeps a long frame from dropping it through.
    if (*surface >= position.y) {
        position.y = *surface;
        verticalSpeed_ = 0;
    } else {
        verticalSpeed_ -= gravity * dt;
        position.y = std::max(*surface, position.y + verticalSpeed_ * dt);
        if (position.y <= *surface) verticalSpeed_ = 0;
    }
    self.SetPosition(position);
}

void GroundVehicle::Update() {
    const float dt = time().deltaTime;
    if (dt <= 0) return;
    if (useInput) {
        const Input& input = game().input();
        throttle = input.GetAxis("Vertical");
        steer = input.GetAxis("Horizontal");
    }
    const bool braking = brakeHeld_ || (useInput && game().input().GetButton(brakeButton));
    const float throttleInput = controlEnabled ? std::clamp(throttle, -1.0f, 1.0f) : 0.0f;
    const float steerInput = controlEnabled ? std::clamp(steer, -1.0f, 1.0f) : 0.0f;

    speed_ = NextSpeed(throttleInput, controlEnabled && braking, dt);
    Transform& self = transform();
    const float yaw = self.eulerAngles().y + YawRate(steerInput) * dt;
    self.SetRotation(Quat::Euler(0, yaw, 0));

    const float wanted = speed_ * dt;
    // Cleared before each move because AllowedMove only sets it, and returns early when the
    // distance is 0.
    blocked_ = false;
    const float allowed = AllowedMove(wanted);
    if (blocked_) speed_ = 0;
    self.SetPosition(self.position() + self.forward() * allowed);
    KeepToGround(dt);
    AfterMove(steerInput, dt);
}

}  // namespace ms
