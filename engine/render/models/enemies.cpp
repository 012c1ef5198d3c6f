// The opposition: foot soldiers, the enemy robot, attack helicopters, tanks
// and fixed gun turrets.
#include <cmath>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/people.hpp"
#include "engine/render/models/robot_parts.hpp"
#include "engine/render/models/vehicle_parts.hpp"

namespace ms::models {
namespace {

constexpr Vec3 kOlive{0.33f, 0.4f, 0.22f};
constexpr Vec3 kDarkOlive{0.24f, 0.29f, 0.17f};
constexpr Vec3 kDesert{0.6f, 0.53f, 0.36f};
// One red for the lights of the robot, helicopter, tank and gun turret, so a change here recolours
// them together.
constexpr Vec3 kEnemyGlow{1.0f, 0.12f, 0.1f};

// The values are matched to RobotStyle's fields by position. Two neighbouring numbers or flags
// swapped by mistake would still compile. The gun turret borrows the primary and secondary colours
// from here.
constexpr RobotStyle kEnemyRobot{{0.42f, 0.18f, 0.52f}, {0.32f, 0.32f, 0.36f}, {0.12f, 0.12f, 0.14f}, kEnemyGlow,
                                 1.15f, 1.1f, RobotCrest::Spikes, false, false, true};

void Soldier(MeshBuilder& b) {
    // The five colours go in by position; the vest, helmet and rifle are switched on by name
    // below. The vest needs both its colour and the vested flag.
    HumanLook look{kOlive, kDarkOlive, palette::kSkin, kDarkOlive, palette::kTrim};
    look.vest = {0.22f, 0.26f, 0.15f};
    look.vested = true;
    look.helmet = true;
    look.arms = HumanArms::Rifle;
    Human(b, look);
}

void EnemyRobot(MeshBuilder& b) {
    // Fields not set here keep RobotPose's own defaults, so a change to those also changes this
    // model.
    RobotPose pose;
    pose.elbow = 80;
    pose.armSpread = 16;
    pose.stance = 6;
    Robot(b, kEnemyRobot, pose);
}

void Helicopter(MeshBuilder& b) {
    const Vec3 body = kDarkOlive, belly{0.4f, 0.44f, 0.34f};
    {
        // Squeezes the round hull to 0.8 of its width. The braces end the squeeze, and the parts
        // after them use unscaled coordinates from the ground.
        auto hull = b.Push({0, 1.5f, 0}, {}, {0.8f, 1, 1});
        b.SetColor(body);
        // Profile points are radius, then fraction of the length. The widest, 1.0 at 0.5, falls at
        // z -1.6 + 4.4 * 0.5 = 0.6. The phase of half a step, 22.5 degrees for eight sides, puts
        // flat faces at the top, bottom and flanks instead of edges.
        b.Lathe({0, 0, -1.6f}, {0, 0, 2.8f}, {{0.3f, 0}, {0.9f, 0.2f}, {1.0f, 0.5f}, {0.8f, 0.82f}, {0.25f, 1}}, 8,
                kPi / 8);
    }
    b.SetColor(belly);
    b.Box({0, 0.95f, 0.4f}, {1.0f, 0.12f, 2.6f});
    b.SetColor(palette::kGlass);
    b.Sphere({0, 1.95f, 1.45f}, {0.55f, 0.45f, 0.9f}, 8, 4);
    b.SetColor(body);
    b.Cone({0, 1.7f, -1.4f}, {0, 2.0f, -5.6f}, 0.38f, 0.12f, 6);
    b.BevelBox({0, 2.2f, -0.3f}, {0.9f, 0.4f, 1.4f}, 0.1f);
    b.Wedge({0, 2.45f, -5.45f}, {0.08f, 1.0f, 0.7f}, Yaw(180));
    b.Box({0, 2.0f, -4.9f}, {1.5f, 0.05f, 0.4f});
    b.SetColor(kEnemyGlow);
    b.Box({0, 2.96f, -5.45f}, {0.1f, 0.06f, 0.1f});
    // Rotors.
    b.SetColor(palette::kTrim);
    b.Cylinder({0, 2.4f, -0.2f}, {0, 2.8f, -0.2f}, 0.1f, 6);
    b.Box({0, 2.8f, -0.2f}, {0.35f, 0.12f, 0.35f});
    // Each box runs 4.5 to both sides of the mast, so two of them a quarter turn apart make four
    // blades.
    for (float yaw : {15.0f, 105.0f}) b.Box({0, 2.86f, -0.2f}, {9.0f, 0.04f, 0.28f}, Yaw(yaw));
    for (float roll : {0.0f, 90.0f}) b.Box({0.14f, 2.35f, -5.5f}, {0.03f, 1.3f, 0.12f}, Roll(roll));
    // Stub wings with rocket pods.
    b.SetColor(body);
    b.Box({0, 1.35f, 0.2f}, {2.8f, 0.07f, 0.55f});
    for (float x : {-1.25f, 1.25f}) {
        b.SetColor(palette::kTrim);
        // The pod's top, 1.15 + 0.18 = 1.33, reaches just into the wing, whose underside is at
        // 1.315. The glowing tip then starts where the pod ends, at z 0.8.
        b.Cylinder({x, 1.15f, -0.4f}, {x, 1.15f, 0.8f}, 0.18f, 8);
        b.SetColor(kEnemyGlow);
        b.Cone({x, 1.15f, 0.8f}, {x, 1.15f, 1.0f}, 0.18f, 0.05f, 8);
    }
    // Landing skids.
    b.SetColor(palette::kTrim);
    for (float x : {-0.85f, 0.85f}) {
        b.Cylinder({x, 0.06f, -1.1f}, {x, 0.06f, 1.7f}, 0.06f, 6);
        // The struts lean inwards as they rise, from 0.85 at the skid to 0.85 * 0.6 = 0.51 under
        // the hull.
        for (float z : {-0.6f, 1.0f}) b.Cylinder({x, 0.06f, z}, {x * 0.6f, 1.05f, z}, 0.04f, 4);
    }
}

void EnemyTank(MeshBuilder& b) {
    // Of the three flags only the middle one is on, the one that RobotTank sets for robots with
    // horns.
    TankLook t{kDesert * 0.8f, kDesert, {0.25f, 0.24f, 0.2f}, kEnemyGlow, false, true, false};
    TankHull(b, t);
    // TankTurret works from its own origin, so the frame is raised to the deck first. The frame
    // lasts to the end of the function, which is why the light strips below use turret
    // coordinates.
    auto turret = b.Push({0, kTankDeck, 0});
    TankTurret(b, t);
    b.SetColor(kEnemyGlow);
    for (float s : {-1.0f, 1.0f}) b.Box({s * 0.82f, 0.3f, -0.2f}, {0.02f, 0.2f, 0.6f});
}

void Turret(MeshBuilder& b) {
    b.SetColor(palette::kConcrete);
    b.Lathe({0, 0, 0}, {0, 0.5f, 0}, {{1.0f, 0}, {0.85f, 1}}, 8, kPi / 8);
    b.SetColor(palette::kTrim);
    b.Cylinder({0, 0.5f, 0}, {0, 0.7f, 0}, 0.65f, 10);
    b.SetColor(kEnemyRobot.primary);
    // The housing spans heights 0.7 to 1.5, so it stands on the collar, which ends at 0.7, and its
    // top is where the aerial starts.
    b.BevelBox({0, 1.1f, -0.05f}, {1.2f, 0.8f, 1.3f}, 0.15f);
    b.SetColor(kEnemyRobot.secondary);
    b.Box({0, 1.1f, 0.62f}, {0.7f, 0.45f, 0.12f});
    for (float x : {-0.2f, 0.2f}) {
        b.SetColor(palette::kTrim);
        b.Cylinder({x, 1.1f, 0.6f}, {x, 1.1f, 1.9f}, 0.08f, 8);
        // The muzzle sleeve is wider than the barrel and runs 0.05 past its end at 1.9, so the two
        // end faces never share a plane.
        b.Cylinder({x, 1.1f, 1.75f}, {x, 1.1f, 1.95f}, 0.11f, 8);
    }
    b.SetColor(kEnemyGlow);
    b.Box({0, 1.42f, 0.6f}, {0.3f, 0.1f, 0.05f});
    b.SetColor(palette::kTrim);
    b.Cylinder({-0.4f, 1.5f, -0.4f}, {-0.45f, 2.3f, -0.45f}, 0.02f, 4);
}

}  // namespace

void AddEnemyModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&);
    // The names are the full table keys, without a robot number, since each enemy has a single
    // look.
    const std::pair<const char*, Build> models[] = {{"soldier", Soldier},
                                                    {"enemy_robot", EnemyRobot},
                                                    {"helicopter", Helicopter},
                                                    {"enemy_tank", EnemyTank},
                                                    {"turret", Turret}};
    for (const auto& [name, build] : models) {
        // A builder serves one model only: Build() empties it.
        MeshBuilder b;
        build(b);
        table.emplace_back(name, std::move(b).Build());
    }
}

}  // namespace ms::models
