// Each robot's creature forms in its colours: a two-legged mech dinosaur, a
// six-legged spider walker, a gunship helicopter and an armoured rolling ball.
#include <cmath>
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/robot_style.hpp"
#include "engine/render/models/vehicle_parts.hpp"

namespace ms::models {
namespace {

// Upright on two strong legs, tail out behind, small arms and a big jaw.
void Dinosaur(MeshBuilder& b, const RobotStyle& s) {
    // Height of the hip joints above the ground. Body, neck, head, arms and tail are placed from
    // it, so a new value lifts them all, but the leg pieces below have fixed lengths and must be
    // changed along with it.
    const float hip = 1.35f;
    for (float side : {-1.0f, 1.0f}) {
        // The origin moves to the hip, so both legs share one set of numbers. The sideways offset
        // grows with bulk because the body does: 0.42 against a body half width of 0.45, both
        // times bulk.
        auto leg = b.Push({side * 0.42f * s.bulk, hip, -0.1f});
        b.SetColor(s.primary);
        b.BevelBox({0, -0.3f, 0.1f}, {0.34f * s.limb, 0.75f, 0.5f}, 0.06f, Pitch(-15));
        b.SetColor(s.joint);
        b.BevelBox({0, -0.9f, -0.05f}, {0.22f * s.limb, 0.7f, 0.26f}, 0.04f, Pitch(12));
        b.SetColor(s.secondary);
        // The sole lands exactly on the ground: 1.35 - 1.29 - 0.12 / 2 = 0. The foot keeps its
        // size whatever the limb factor, so only the leg above it gets thicker.
        b.BevelBox({0, -1.29f, 0.15f}, {0.34f, 0.12f, 0.55f}, 0.03f);
        b.SetColor(palette::kWhite);
        for (float x : {-0.1f, 0.1f}) b.Cone({x, -1.3f, 0.4f}, {x, -1.33f, 0.55f}, 0.04f, 0, 3);
    }
    b.SetColor(s.primary);
    b.BevelBox({0, hip + 0.45f, 0.15f}, {0.9f * s.bulk, 0.85f, 1.3f}, 0.12f, Pitch(18));
    b.SetColor(s.secondary);
    b.BevelBox({0, hip + 0.3f, 0.6f}, {0.6f * s.bulk, 0.45f, 0.4f}, 0.05f);
    b.SetColor(s.glow);
    b.Box({0, hip + 0.55f, 0.82f}, {0.3f, 0.12f, 0.04f});
    // Neck and head, jaw open.
    b.SetColor(s.joint);
    b.BevelBox({0, hip + 0.95f, 0.75f}, {0.4f, 0.55f, 0.4f}, 0.05f, Pitch(25));
    {
        // Head parts are measured from this frame until the block closes. The arms and tail after
        // it count from the ground again.
        auto head = b.Push({0, hip + 1.25f, 1.05f});
        b.SetColor(s.primary);
        b.BevelBox({0, 0.05f, 0.2f}, {0.5f, 0.36f, 0.8f}, 0.06f);
        b.SetColor(s.joint);
        b.BevelBox({0, -0.22f, 0.22f}, {0.42f, 0.12f, 0.7f}, 0.03f, Pitch(-10));
        b.SetColor(s.glow);
        for (float side : {-1.0f, 1.0f}) b.Box({side * 0.25f, 0.12f, 0.25f}, {0.03f, 0.07f, 0.14f});
        b.SetColor(palette::kWhite);
        // Three pairs of teeth at z 0.3, 0.44 and 0.58. Their roots sit 0.01 inside the upper jaw,
        // whose underside is at 0.05 - 0.36 / 2 = -0.13, so no gap shows.
        for (int i = 0; i < 3; ++i)
            for (float side : {-1.0f, 1.0f})
                b.Cone({side * 0.16f, -0.12f, 0.3f + 0.14f * static_cast<float>(i)},
                       {side * 0.16f, -0.22f, 0.3f + 0.14f * static_cast<float>(i)}, 0.03f, 0, 3);
    }
    // Small arms with claws.
    b.SetColor(s.joint);
    for (float side : {-1.0f, 1.0f})
        b.Cone({side * 0.38f, hip + 0.45f, 0.65f}, {side * 0.3f, hip + 0.15f, 0.95f}, 0.08f, 0.04f, 5);
    // Tail.
    b.SetColor(s.primary);
    b.Cone({0, hip + 0.3f, -0.45f}, {0, hip + 0.1f, -1.6f}, 0.35f, 0.18f, 6);
    b.SetColor(s.secondary);
    // Starts at the point and radius where the first tail piece ends, so the two colours join
    // without a step.
    b.Cone({0, hip + 0.1f, -1.6f}, {0, hip - 0.1f, -2.5f}, 0.18f, 0, 6);
    b.SetColor(s.glow);
    for (int i = 0; i < 3; ++i) {
        // The spines step back to z -0.3, -0.75 and -1.2 while their roots drop 0.12 each time,
        // following the slope of the back.
        const float z = -0.3f - 0.45f * static_cast<float>(i);
        b.Cone({0, hip + 0.85f - 0.12f * static_cast<float>(i), z}, {0, hip + 1.1f - 0.12f * static_cast<float>(i), z - 0.12f},
               0.08f, 0, 4);
    }
}

// A low armoured body on six jointed legs, twin guns at the front.
void Spider(MeshBuilder& b, const RobotStyle& s) {
    // The body centre's height is also the drop from each leg's frame to the ground, so the feet
    // stay at zero if it changes.
    const float bodyY = 1.0f;
    b.SetColor(s.primary);
    b.Sphere({0, bodyY, -0.35f}, {0.8f * s.bulk, 0.5f, 0.95f}, 10, 6);
    b.SetColor(s.secondary);
    b.BevelBox({0, bodyY + 0.05f, 0.55f}, {0.75f, 0.45f, 0.6f}, 0.08f);
    b.SetColor(s.glow);
    for (float x : {-0.18f, 0.0f, 0.18f}) b.Sphere({x, bodyY + 0.15f, 0.86f}, {0.07f, 0.07f, 0.05f}, 6, 3);
    b.SetColor(s.joint);
    for (float x : {-0.22f, 0.22f}) b.Cylinder({x, bodyY - 0.1f, 0.7f}, {x, bodyY - 0.1f, 1.35f}, 0.06f, 6);
    for (int i = 0; i < 3; ++i) {
        const float z = 0.35f - 0.45f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            // Leg pairs sit at z 0.35, -0.1 and -0.55, turned by 20, 0 and -20 degrees.
            // Multiplying by side mirrors the turn, which keeps left and right symmetrical.
            auto leg = b.Push({side * 0.55f, bodyY, z}, Yaw(side * (20.0f - 20.0f * static_cast<float>(i))));
            b.SetColor(s.joint);
            b.Cylinder({0, 0, 0}, {side * 0.8f, 0.45f, 0}, 0.07f, 5);
            b.SetColor(s.primary);
            // The knee is 0.45 above the body and the foot bodyY below it, which is ground level
            // in the model.
            b.Cone({side * 0.8f, 0.45f, 0}, {side * 1.25f, -bodyY, 0}, 0.08f, 0.02f, 5);
        }
    }
}

// A gunship: a cabin with a tail boom, skids, stub wings with rockets and a top rotor.
void Helicopter(MeshBuilder& b, const RobotStyle& s) {
    const float y = 1.0f;
    b.SetColor(s.primary);
    b.Capsule({0, y, -0.6f}, {0, y, 0.9f}, 0.6f, 8, 2);
    b.SetColor(palette::kGlass);
    b.Sphere({0, y + 0.15f, 1.05f}, {0.45f, 0.4f, 0.45f}, 8, 4);
    b.SetColor(s.secondary);
    b.Cone({0, y + 0.1f, -1.0f}, {0, y + 0.35f, -3.3f}, 0.3f, 0.12f, 6);
    b.Wedge({0, y + 0.7f, -3.2f}, {0.08f, 0.7f, 0.4f});
    b.SetColor(s.joint);
    for (float side : {-1.0f, 1.0f}) {
        // A tube of radius 0.05 centred at height 0.05 rests on the ground.
        b.Cylinder({side * 0.55f, 0.05f, -0.8f}, {side * 0.55f, 0.05f, 1.0f}, 0.05f, 5);
        // The upper end lies within the cabin's 0.6 radius: 0.4 across and 0.4 down is about 0.57
        // from its axis, so the strut meets the hull.
        b.Cylinder({side * 0.5f, 0.05f, 0.5f}, {side * 0.4f, y - 0.4f, 0.4f}, 0.04f, 4);
        b.BevelBox({side * 0.9f, y - 0.1f, 0.1f}, {0.6f, 0.08f, 0.4f}, 0.02f);
        b.SetColor(s.glow);
        // The tube's top, y - 0.22 + 0.08, touches the wing's underside, y - 0.1 - 0.04.
        b.Cylinder({side * 1.1f, y - 0.22f, -0.2f}, {side * 1.1f, y - 0.22f, 0.5f}, 0.08f, 6);
        // The glow colour must not carry over: the second skid and, after the loop, the rotor mast
        // are drawn in the joint colour.
        b.SetColor(s.joint);
    }
    b.Cylinder({0, y + 0.6f, 0.1f}, {0, y + 0.85f, 0.1f}, 0.1f, 6);
    Rotor(b, {0, y + 0.9f, 0.1f}, 2.4f, s.joint, palette::kTrim);
}

// A rolling ball of armour plates, its seams glowing.
void Ball(MeshBuilder& b, const RobotStyle& s) {
    const float r = 0.9f;
    b.SetColor(s.primary);
    // Centred one radius up, so the armour rests on the ground.
    b.Sphere({0, r, 0}, {r, r, r}, 12, 8);
    b.SetColor(s.glow);
    // The ring's radius is that of the ball, so the inner half of the tube is sunk in the armour
    // and only the outer half shows. The two rings stand at right angles and cross at the top and
    // bottom.
    b.Ring({0, r, 0}, Vec3::Right(), r * 1.0f, 0.06f, 16, 4);
    b.Ring({0, r, 0}, Vec3::Forward(), r * 1.0f, 0.06f, 16, 4);
    b.SetColor(s.secondary);
    // Hub discs run from 0.85 to 1.05 of the radius, so their inner ends are buried and a flat cap
    // stands out on each side.
    for (float side : {-1.0f, 1.0f}) b.Cylinder({side * r * 0.85f, r, 0}, {side * r * 1.05f, r, 0}, 0.35f, 8);
}

}  // namespace

// Appends one mesh for each pairing of form and robot, form by form. The number in the name is the
// robot's index in kRobotStyles, so reordering that table changes which robot a name shows.
void AddCreatureModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&, const RobotStyle&);
    const std::pair<const char*, Build> forms[] = {
        {"dino_", Dinosaur}, {"spider_", Spider}, {"heli_", Helicopter}, {"ball_", Ball}};
    for (const auto& [prefix, build] : forms)
        for (int r = 0; r < kRobotCount; ++r) {
            // A fresh builder for each mesh, since Build() moves the geometry out and the current
            // colour would otherwise carry over.
            MeshBuilder b;
            build(b, kRobotStyles[static_cast<std::size_t>(r)]);
            table.emplace_back(prefix + std::to_string(r), std::move(b).Build());
        }
}

}  // namespace ms::models
