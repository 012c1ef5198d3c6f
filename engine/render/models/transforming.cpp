// The in-between poses a robot passes through while it changes into a
// vehicle: half robot, half vehicle, so the switch reads at a glance.
#include <cmath>
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/forms.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/robot_parts.hpp"

namespace ms::models {
namespace {

// The car's front half with the robot's torso rising from where the cabin was.
void CarHalf(MeshBuilder& b, const RobotStyle& s) {
    CarShape c = RobotCarShape(s);
    c.length = 3.4f;
    c.cabin = false;
    {
        auto car = b.Push({0, 0, 0.5f});
        Car(b, c);
    }
    RobotPose pose;
    pose.armSpread = 35;
    pose.armPitch = 35;
    pose.lean = 12;
    auto waist = b.Push({0, CarDeck(c) - 0.05f, -0.55f}, {}, Vec3::One() * 1.3f);
    RobotUpperBody(b, s, pose);
    // The folded roof and windscreen ride on the robot's back.
    b.SetColor(s.primary);
    b.Box({0, 0.75f, -0.5f}, {1.4f, 0.06f, 0.9f}, Quat::AngleAxis(-65, Vec3::Right()));
    b.SetColor(palette::kDarkGlass);
    b.Box({0, 0.55f, -0.42f}, {1.3f, 0.04f, 0.6f}, Quat::AngleAxis(-75, Vec3::Right()));
}

// The robot's torso rises from the hull where the turret was; the turret's
// gun rides on its shoulder.
void TankHalf(MeshBuilder& b, const RobotStyle& s) {
    TankLook t{s.primary * 0.75f, s.primary, s.joint, s.glow, s.shoulderCannons, false, s.wings};
    TankHull(b, t);
    RobotPose pose;
    pose.armSpread = 25;
    pose.armPitch = 20;
    auto waist = b.Push({0, kTankDeck - 0.05f, -0.3f}, {}, Vec3::One() * 1.5f);
    RobotUpperBody(b, s, pose);
    b.SetColor(s.primary);
    b.Cylinder({0.6f * s.bulk, 0.95f, -0.6f}, {0.6f * s.bulk, 0.95f, 1.6f}, 0.08f, 8);
    b.SetColor(s.joint);
    b.Box({0.6f * s.bulk, 0.95f, -0.4f}, {0.3f, 0.28f, 0.6f});
    b.Cylinder({0.6f * s.bulk, 0.95f, 1.4f}, {0.6f * s.bulk, 0.95f, 1.65f}, 0.11f, 8);
}

// A crouching robot straddling its bike's front wheel, the rear wheel
// folded onto its back.
void BikeHalf(MeshBuilder& b, const RobotStyle& s) {
    RobotPose pose;
    pose.thigh = 40;
    pose.knee = 75;
    pose.stance = 10;
    pose.armPitch = 55;
    pose.armSpread = 10;
    pose.elbow = 40;
    pose.gunElbow = 40;
    pose.lean = 20;
    Robot(b, s, pose);
    const float r = 0.33f;
    Wheel(b, {0, r, 0.75f}, r, 0.14f, s.secondary);
    b.SetColor(palette::kSteel);
    for (float x : {-0.08f, 0.08f}) b.Cylinder({x, r, 0.75f}, {x, 1.05f, 0.55f}, 0.025f, 5);
    b.SetColor(s.joint);
    b.Cylinder({-0.4f, 1.06f, 0.54f}, {0.4f, 1.06f, 0.54f}, 0.025f, 5);
    b.SetColor(palette::kHeadlight);
    b.Box({0, 0.9f, 0.7f}, {0.14f, 0.1f, 0.03f});
    b.SetColor(s.primary);
    b.Taper({0, 0.62f, 0.6f}, {0.4f, 0.36f, 0.26f}, 0.28f, 0.14f, -0.05f);
    float hip = RobotHipHeight(s, pose);
    // Rear wheel upright across the robot's back.
    auto back = b.Push({0, hip + 0.55f, -0.45f}, Pitch(-pose.lean));
    Wheel(b, {0, 0, 0}, r, 0.18f, s.secondary);
}

// Legs folding up into a saucer ring around the waist; the dome is forming
// around the head.
void UfoHalf(MeshBuilder& b, const RobotStyle& s) {
    RobotPose pose;
    pose.thigh = 60;
    pose.knee = 110;
    pose.stance = 12;
    pose.armSpread = 60;
    pose.elbow = 20;
    pose.gunElbow = 30;
    Robot(b, s, pose);
    float hip = RobotHipHeight(s, pose);
    {
        auto ring = b.Push({0, hip + 0.05f, 0});
        b.SetColor(s.primary);
        b.Lathe({0, 0, 0}, {0, 0.3f, 0}, {{0.55f, 0}, {1.35f, 0.5f}, {0.55f, 1}}, 16);
        b.SetColor(s.glow);
        for (int i = 0; i < 8; ++i) {
            float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 8;
            b.Box({1.35f * std::sin(a), 0.15f, 1.35f * std::cos(a)}, {0.12f, 0.07f, 0.12f}, Yaw(a * kRadToDeg));
        }
    }
    b.SetColor(palette::kGlass);
    float head = hip + 0.12f + 0.7f;
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.3f, head + 0.2f, -0.05f}, {0.05f, 0.35f, 0.4f}, Roll(side * 25));
}

// Crouched in the air, drone arms and rotors unfolding from its back.
void DroneHalf(MeshBuilder& b, const RobotStyle& s) {
    RobotPose pose;
    pose.thigh = 75;
    pose.knee = 130;
    pose.stance = 8;
    pose.armSpread = 40;
    pose.armPitch = 20;
    pose.elbow = 40;
    Robot(b, s, pose);
    float back = RobotHipHeight(s, pose) + 0.12f + 0.45f;
    b.SetColor(s.secondary);
    b.BevelBox({0, back, -0.36f}, {0.5f, 0.3f, 0.2f}, 0.04f);
    for (float side : {-1.0f, 1.0f})
        for (float up : {-1.0f, 1.0f}) {
            Vec3 tip{side * 1.05f, back + up * 0.35f + 0.35f, -0.45f};
            b.SetColor(s.joint);
            b.Cylinder({side * 0.2f, back + up * 0.1f, -0.4f}, tip, 0.045f, 5);
            Rotor(b, tip + Vec3{0, 0.12f, 0}, 0.42f, s.primary, palette::kTrim);
        }
}

}  // namespace

void AddTransformModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&, const RobotStyle&);
    const std::pair<const char*, Build> forms[] = {{"transform_car_", CarHalf},
                                                   {"transform_tank_", TankHalf},
                                                   {"transform_bike_", BikeHalf},
                                                   {"transform_ufo_", UfoHalf},
                                                   {"transform_drone_", DroneHalf}};
    for (const auto& [prefix, build] : forms)
        for (int r = 0; r < kRobotCount; ++r) {
            MeshBuilder b;
            build(b, kRobotStyles[static_cast<std::size_t>(r)]);
            table.emplace_back(prefix + std::to_string(r), std::move(b).Build());
        }
}

}  // namespace ms::models
