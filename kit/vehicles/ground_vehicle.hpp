#pragma once
// Arcade driving shared by the car, the tank and the bike. "Vertical" is the
// throttle (against the way it rolls it brakes, then reverses), "Horizontal"
// steers, and the brake button (or SetBrake from an on-screen hold button)
// stops it. Kinematic: the speed integrates, the yaw turns in proportion to
// the speed (a fixed turning circle), and before every move rays ahead at
// bumper height stop it at the first solid collider. It keeps to the ground:
// the surface below it (kerbs up to `stepHeight` are climbed, drops are
// fallen), or its own height where there is none.
//
// The body is the object's BoxCollider (a 1 m cube without one). With
// `controlEnabled` off it ignores the controls and rolls to a stop.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

template <class T>
class ClassBuilder;

class GroundVehicle : public Behaviour {
public:
    static constexpr float kDeadZone = 0.05f;
    static constexpr float kSkin = 0.05f;  // the gap it keeps to a wall

    float maxSpeed = 20;            // metres per second, forward
    float reverseSpeed = 6;         // metres per second, backward
    float acceleration = 10;        // metres per second squared at full throttle
    float brakeDeceleration = 25;   // braking, or throttle against the way it rolls
    float drag = 3;                 // slowing down with no throttle
    float steering = 70;            // degrees per second at full lock and full speed
    float stepHeight = 0.5f;
    float gravity = 20;
    bool controlEnabled = true;
    bool useInput = true;
    std::string brakeButton = "Jump";

    // The controls for the next Update, -1..1; read from the axes when useInput is on.
    float throttle = 0;
    float steer = 0;

    void SetBrake(bool held) { brakeHeld_ = held; }

    float speed() const { return speed_; }      // metres per second along its forward, negative reversing
    bool blocked() const { return blocked_; }  // its last move ended at a collider

    void Update() override;

protected:
    // Degrees per second of yaw for the steer input at the current speed.
    virtual float YawRate(float steerInput) const;
    // After each move, with the steer input that was used.
    virtual void AfterMove(float /*steerInput*/, float /*dt*/) {}

private:
    float NextSpeed(float throttleInput, bool braking, float dt) const;
    // How far it may roll by `distance` (signed) before its front or back meets a
    // collider; sets blocked_ when one is within reach.
    float AllowedMove(float distance);
    void KeepToGround(float dt);

    float speed_ = 0;
    float verticalSpeed_ = 0;
    bool blocked_ = false;
    bool brakeHeld_ = false;
};

// A member of GroundVehicle seen as a member of the registered class T.
template <class T, class M>
M T::*AsMemberOf(M GroundVehicle::*member) {
    return member;
}

// The driving settings and controls every ground vehicle shares, registered
// as fields of T (where engine/content/registry.hpp is included).
template <class T>
ClassBuilder<T>& GroundVehicleFields(ClassBuilder<T>&& c) {
    using G = GroundVehicle;
    c.Field("maxSpeed", AsMemberOf<T>(&G::maxSpeed))
        .Field("reverseSpeed", AsMemberOf<T>(&G::reverseSpeed))
        .Field("acceleration", AsMemberOf<T>(&G::acceleration))
        .Field("brakeDeceleration", AsMemberOf<T>(&G::brakeDeceleration))
        .Field("drag", AsMemberOf<T>(&G::drag))
        .Field("steering", AsMemberOf<T>(&G::steering))
        .Field("stepHeight", AsMemberOf<T>(&G::stepHeight))
        .Field("gravity", AsMemberOf<T>(&G::gravity))
        .Field("controlEnabled", AsMemberOf<T>(&G::controlEnabled))
        .Field("useInput", AsMemberOf<T>(&G::useInput))
        .Field("brakeButton", AsMemberOf<T>(&G::brakeButton))
        .Field("throttle", AsMemberOf<T>(&G::throttle))
        .Field("steer", AsMemberOf<T>(&G::steer))
        .ReadOnly("speed", AsMemberOf<T>(&G::speed))
        .ReadOnly("blocked", AsMemberOf<T>(&G::blocked))
        .Op("SetBrake", AsMemberOf<T>(&G::SetBrake));
    return c;
}

}  // namespace ms
