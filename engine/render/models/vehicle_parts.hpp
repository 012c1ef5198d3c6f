#pragma once
// Vehicle pieces shared by the robots' forms, the traffic and the enemies.
// Vehicles face +Z and stand on the ground at the origin.
#include "engine/render/models/mesh_builder.hpp"

namespace ms::models {

// A tyre with its hub; the axle runs along X.
void Wheel(MeshBuilder& b, Vec3 center, float radius, float width, Vec3 hub);

struct CarShape {
    float length = 4.2f;
    float width = 1.8f;
    float clearance = 0.3f;   // underside above the ground
    float bodyHeight = 0.6f;  // the lower body, bonnet to sills
    float cabinLength = 2.0f;
    float cabinHeight = 0.5f;
    float cabinOffset = -0.25f;  // the cabin's middle along Z
    float wheelRadius = 0.36f;
    float axleInset = 0.8f;  // axle distance from each end
    bool cabin = true;
    Vec3 body{0.8f, 0.1f, 0.1f};
    Vec3 roof{0.8f, 0.1f, 0.1f};
    Vec3 trim{0.16f, 0.16f, 0.18f};
};
void Car(MeshBuilder& b, const CarShape& car);
// Height of the top of the car's lower body.
inline float CarDeck(const CarShape& car) { return car.clearance + car.bodyHeight; }

struct TankLook {
    Vec3 hull, turret, trim, glow;
    bool twinBarrels = false;
    bool wideTurret = false;
    bool sidePods = false;
};
constexpr float kTankDeck = 1.05f;  // top of the hull, where the turret sits
// Hull and tracks, about 5.4 m long and 3 m wide.
void TankHull(MeshBuilder& b, const TankLook& tank);
// The turret on the hull's deck at the origin, barrel forward.
void TankTurret(MeshBuilder& b, const TankLook& tank);

// A flying saucer of the given rim radius; its underside is at the origin.
void Saucer(MeshBuilder& b, float radius, Vec3 body, Vec3 band, Vec3 glow);
// Two crossed blades over a motor pod, centred on the hub.
void Rotor(MeshBuilder& b, Vec3 hub, float radius, Vec3 motor, Vec3 blades);

}  // namespace ms::models
