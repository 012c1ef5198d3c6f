// Each robot's beast form: a four-legged mech dinosaur in the robot's colours.
#include <cmath>
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/robot_style.hpp"

namespace ms::models {
namespace {

// Lengths of the leg's segments, used by both HipHeight and Leg; the two must agree or the paws
// leave the ground.
constexpr float kUpper = 0.55f;
constexpr float kLower = 0.55f;
constexpr float kPaw = 0.12f;

float HipHeight(float thigh, float knee) {
    return kPaw + kUpper * std::cos(thigh * kDegToRad) + kLower * std::cos((thigh - knee) * kDegToRad);
}

// A leg hanging from its hip at the origin, paw flat on the ground.
void Leg(MeshBuilder& b, const RobotStyle& s, float thigh, float knee, float thick) {
    // Kept so that the paw can undo it below.
    Quat hip = Pitch(thigh);
    auto upper = b.Push({}, hip);
    b.SetColor(s.primary);
    b.BevelBox({0, -kUpper * 0.45f, 0}, {0.26f * thick, kUpper + 0.1f, 0.34f * thick}, 0.05f);
    // Moves the origin to the knee, at the thigh's lower end, and bends by -knee, the same sum of
    // angles HipHeight uses.
    auto lower = b.Push({0, -kUpper, 0}, Pitch(-knee));
    b.SetColor(s.joint);
    b.Cylinder({-0.12f * thick, 0, 0}, {0.12f * thick, 0, 0}, 0.1f, 6);
    b.BevelBox({0, -kLower * 0.5f, 0}, {0.18f * thick, kLower, 0.2f * thick}, 0.03f);
    b.SetColor(s.secondary);
    b.Box({0, -kLower * 0.45f, 0.11f * thick}, {0.14f * thick, kLower * 0.6f, 0.04f});
    // The inverse cancels both the hip's and the knee's rotation, so the paw is level whatever the
    // pose. Its sole lies kPaw below the ankle, the last term of HipHeight.
    auto paw = b.Push({0, -kLower, 0}, (hip * Pitch(-knee)).Inverse());
    b.SetColor(s.joint);
    b.BevelBox({0, -kPaw * 0.5f, 0.06f}, {0.26f * thick, kPaw, 0.34f}, 0.03f);
    b.SetColor(palette::kWhite);
    // Claw tips reach down to -0.11, just above the sole at -0.12.
    for (float x : {-0.08f, 0.0f, 0.08f}) b.Cone({x * thick, -0.08f, 0.22f}, {x * thick, -0.11f, 0.34f}, 0.035f, 0, 3);
}

// Built around its own origin, with the snout towards +z; Beast places it at the end of the neck.
// Its size does not follow the style's bulk, only its colours and crest do.
void Head(MeshBuilder& b, const RobotStyle& s) {
    b.SetColor(s.primary);
    b.BevelBox({0, 0.02f, 0.05f}, {0.56f, 0.42f, 0.6f}, 0.07f);
    b.SetColor(s.secondary);
    b.BevelBox({0, 0.02f, 0.55f}, {0.44f, 0.2f, 0.55f}, 0.05f);
    b.SetColor(palette::kWhite);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            b.Cone({side * 0.17f, -0.08f, 0.4f + 0.13f * static_cast<float>(i)},
                   {side * 0.17f, -0.18f, 0.4f + 0.13f * static_cast<float>(i)}, 0.035f, 0, 3);
    {
        // The jaw's tilted frame is confined to this block, so the eyes and crest that follow are
        // placed in the head's own frame.
        auto jaw = b.Push({0, -0.16f, 0.15f}, Quat::AngleAxis(12, Vec3::Right()));
        b.SetColor(s.joint);
        b.BevelBox({0, -0.04f, 0.32f}, {0.4f, 0.1f, 0.62f}, 0.03f);
    }
    b.SetColor(s.glow);
    for (float side : {-1.0f, 1.0f}) b.Box({side * 0.28f, 0.1f, 0.22f}, {0.03f, 0.07f, 0.14f});
    b.SetColor(s.secondary);
    switch (s.crest) {
        case RobotCrest::Horns:
            for (float side : {-1.0f, 1.0f})
                b.Cone({side * 0.18f, 0.2f, -0.05f}, {side * 0.3f, 0.5f, -0.3f}, 0.07f, 0, 5);
            break;
        case RobotCrest::Fin:
            b.Wedge({0, 0.38f, -0.1f}, {0.06f, 0.3f, 0.5f});
            break;
        case RobotCrest::EarCannons:
            for (float side : {-1.0f, 1.0f}) b.Box({side * 0.3f, 0.12f, -0.1f}, {0.1f, 0.18f, 0.24f});
            break;
        // Any crest without a case of its own gets a pair of fins, tilted 30 degrees to opposite
        // sides.
        default:
            for (float side : {-1.0f, 1.0f}) {
                auto fin = b.Push({side * 0.16f, 0.24f, -0.1f}, Roll(side * 30));
                b.Wedge({0, 0.12f, -0.05f}, {0.05f, 0.24f, 0.4f});
            }
            break;
    }
}

void Beast(MeshBuilder& b, const RobotStyle& s) {
    // Bulk widens the body at 15 percent strength: 1 gives 1.0 and 2 gives 1.15. It scales
    // sideways measures only, so heights and the leg pose are unaffected.
    const float w = 0.85f + 0.15f * s.bulk;
    const float frontThigh = -8, frontKnee = -22, backThigh = 30, backKnee = 62;
    // Hip heights follow from the pose, about 1.20 in front and 1.06 behind, so all four paws
    // stand on y = 0. The limb factor thickens a leg without lengthening it and needs no part in
    // this.
    const float frontHip = HipHeight(frontThigh, frontKnee);
    const float backHip = HipHeight(backThigh, backKnee);
    for (float side : {-1.0f, 1.0f}) {
        {
            auto front = b.Push({side * 0.42f * w, frontHip, 0.65f});
            Leg(b, s, frontThigh, frontKnee, 0.9f * s.limb);
        }
        auto back = b.Push({side * 0.46f * w, backHip, -0.75f});
        Leg(b, s, backThigh, backKnee, 1.15f * s.limb);
    }
    // The body is level at the mean of the two hips plus 0.2, about 1.33; the parts below are
    // placed relative to it.
    const float bodyY = (frontHip + backHip) * 0.5f + 0.2f;
    b.SetColor(s.primary);
    b.BevelBox({0, bodyY, -0.05f}, {0.85f * w, 0.72f, 2.0f}, 0.12f);
    b.SetColor(s.joint);
    b.Box({0, bodyY - 0.36f, 0}, {0.6f * w, 0.1f, 1.5f});
    b.SetColor(s.secondary);
    b.BevelBox({0, bodyY + 0.36f, -0.1f}, {0.6f * w, 0.1f, 1.6f}, 0.03f);
    b.SetColor(palette::kGlass);
    for (float side : {-1.0f, 1.0f}) b.Box({side * 0.43f * w, bodyY + 0.1f, 0.3f}, {0.02f, 0.2f, 0.5f});
    b.SetColor(s.glow);
    for (int i = 0; i < 4; ++i) {
        // Spines stand at z = -0.75, -0.33, 0.09 and 0.51, their tips leaning 0.12 towards the
        // tail.
        float z = -0.75f + 0.42f * static_cast<float>(i);
        b.Cone({0, bodyY + 0.4f, z}, {0, bodyY + 0.68f, z - 0.12f}, 0.09f, 0, 4);
    }
    // Neck rising forward, then the head.
    b.SetColor(s.joint);
    b.BevelBox({0, bodyY + 0.3f, 1.05f}, {0.42f, 0.42f, 0.8f}, 0.06f, Quat::AngleAxis(-35, Vec3::Right()));
    {
        auto head = b.Push({0, bodyY + 0.62f, 1.45f});
        Head(b, s);
    }
    // Tail sweeping back and down.
    b.SetColor(s.primary);
    b.Cone({0, bodyY + 0.05f, -1.0f}, {0, bodyY - 0.1f, -1.9f}, 0.3f, 0.2f, 6);
    b.SetColor(s.secondary);
    // Starts at the point and radius (0.2) where the first tail segment ends, so the two join
    // without a step. Move both ends together.
    b.Cone({0, bodyY - 0.1f, -1.9f}, {0, bodyY - 0.3f, -2.8f}, 0.2f, 0, 6);
    if (s.shoulderCannons) {
        b.SetColor(s.joint);
        b.Box({0, bodyY + 0.5f, 0.2f}, {0.4f, 0.16f, 0.4f});
        b.SetColor(s.secondary);
        for (float x : {-0.12f, 0.12f}) b.Cylinder({x, bodyY + 0.6f, 0.0f}, {x, bodyY + 0.6f, 0.9f}, 0.06f, 6);
    }
    if (s.wings) {
        b.SetColor(s.primary);
        for (float side : {-1.0f, 1.0f}) {
            // Multiplying both the offset and the angles by side makes the wings mirror images.
            auto wing = b.Push({side * 0.35f * w, bodyY + 0.35f, 0.2f}, Quat::AngleAxis(side * 28, Vec3::Forward()));
            b.BevelBox({side * 0.5f, 0, -0.1f}, {1.0f, 0.05f, 0.5f}, 0.02f, Yaw(side * -20));
        }
    }
}

}  // namespace

void AddBeastModels(ModelTable& table) {
    for (int r = 0; r < kRobotCount; ++r) {
        MeshBuilder b;
        // The number in the model's name is the index of its robot style, so beast_2 wears the
        // colours of style 2.
        Beast(b, kRobotStyles[static_cast<std::size_t>(r)]);
        table.emplace_back("beast_" + std::to_string(r), std::move(b).Build());
    }
}

}  // namespace ms::models
