// The four player robots in their walking form.
#include <cmath>
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/robot_parts.hpp"

namespace ms::models {
namespace {

// Joint distances in metres, shared by RobotHipHeight and RobotLegs. Using them in both is what
// keeps the computed hip height in step with the drawn legs.
constexpr float kThigh = 0.42f;
constexpr float kShin = 0.44f;
constexpr float kFoot = 0.12f;

float Cos(float deg) { return std::cos(deg * kDegToRad); }
// Sideways distance from the body's middle to each hip. It grows with bulk, so wide robots stand
// wider: 0.17 * 1.22 is about 0.21 for the heavy one.
float LegOffset(const RobotStyle& s) { return 0.17f * s.bulk; }

// Draws the head around an origin at its base, where the caller has pushed the top of the neck.
// The crest is chosen by style, and its first shapes take the primary colour set just before the
// switch.
void Head(MeshBuilder& b, const RobotStyle& s) {
    b.SetColor(s.secondary);
    b.BevelBox({0, 0.14f, -0.01f}, {0.27f, 0.26f, 0.28f}, 0.05f);
    b.SetColor(s.joint);
    b.Box({0, 0.07f, 0.13f}, {0.15f, 0.1f, 0.04f});
    b.SetColor(s.glow);
    b.Box({0, 0.16f, 0.135f}, {0.22f, 0.06f, 0.03f});
    b.SetColor(s.primary);
    for (float side : {-1.0f, 1.0f})
        b.Cylinder({side * 0.13f, 0.13f, 0}, {side * 0.17f, 0.13f, 0}, 0.06f, 6);
    switch (s.crest) {
        case RobotCrest::Horns:
            for (float side : {-1.0f, 1.0f})
                b.Cone({side * 0.1f, 0.22f, 0.02f}, {side * 0.21f, 0.44f, -0.02f}, 0.045f, 0, 4);
            b.Wedge({0, 0.3f, 0}, {0.05f, 0.08f, 0.2f});
            break;
        case RobotCrest::Fin:
            b.Wedge({0, 0.34f, -0.04f}, {0.05f, 0.2f, 0.3f});
            b.SetColor(s.joint);
            b.Cylinder({0.14f, 0.2f, -0.06f}, {0.19f, 0.56f, -0.12f}, 0.014f, 4);
            break;
        case RobotCrest::EarCannons:
            for (float side : {-1.0f, 1.0f}) b.Box({side * 0.18f, 0.13f, 0}, {0.08f, 0.16f, 0.16f});
            b.SetColor(s.glow);
            b.Cylinder({-0.19f, 0.22f, -0.03f}, {-0.19f, 0.45f, -0.03f}, 0.015f, 4);
            break;
        case RobotCrest::SweptFins:
            for (float side : {-1.0f, 1.0f}) {
                // The minus sign makes the fins lean outward: a positive turn about Z moves
                // something pointing up towards -X, so the +X side needs -25 degrees.
                auto fin = b.Push({side * 0.1f, 0.27f, -0.02f}, Quat::AngleAxis(-side * 25, Vec3::Forward()));
                b.Wedge({0, 0.1f, -0.05f}, {0.04f, 0.2f, 0.32f});
            }
            break;
        case RobotCrest::Spikes:
            // The tips are spread 1.6 times as wide as the bases, so the outer spikes fan out from
            // 0.08 to 0.128 while the middle one stays centred.
            for (float x : {-0.08f, 0.0f, 0.08f}) b.Cone({x, 0.25f, 0}, {x * 1.6f, 0.42f, -0.04f}, 0.04f, 0, 4);
            break;
    }
}

// Draws one arm hanging along -Y from a shoulder at the origin; the caller pushes the shoulder's
// position and turn. The side is +1 or -1 and mirrors the offsets that point away from the body.
void Arm(MeshBuilder& b, const RobotStyle& s, const RobotPose& pose, float side, bool blaster) {
    // Shoulder pads come in three sizes rather than scaling smoothly: bulk 1.22 gives 1.25, 0.86
    // gives 0.85, and 1.06 or 0.96 gives 1.
    float pad = s.bulk > 1.1f ? 1.25f : (s.bulk < 0.9f ? 0.85f : 1.0f);
    b.SetColor(s.joint);
    b.Sphere({0, 0, 0}, Vec3::One() * (0.09f * s.limb), 6, 3);
    b.SetColor(s.primary);
    b.BevelBox({side * 0.03f, 0.03f, 0}, {0.26f * pad, 0.22f, 0.3f * pad}, 0.05f);
    b.SetColor(s.joint);
    b.Box({0, -0.2f, 0}, {0.13f * s.limb, 0.28f, 0.13f * s.limb});
    // From here to the end everything is in forearm space, with the elbow at the origin, so the
    // hand and blaster follow the bend. The blaster arm takes its own angle, 80 by default, which
    // brings the forearm almost level.
    auto elbow = b.Push({0, -0.34f, 0}, Pitch(blaster ? pose.gunElbow : pose.elbow));
    b.Cylinder({-0.075f * s.limb, 0, 0}, {0.075f * s.limb, 0, 0}, 0.07f, 6);
    b.SetColor(s.primary);
    b.BevelBox({0, -0.15f, 0}, {0.18f * s.limb, 0.3f, 0.2f * s.limb}, 0.04f);
    b.SetColor(s.secondary);
    b.Box({0, -0.27f, 0}, {0.18f * s.limb + 0.02f, 0.04f, 0.2f * s.limb + 0.02f});
    b.SetColor(s.joint);
    b.Box({0, -0.37f, 0}, {0.14f, 0.13f, 0.14f});
    if (blaster) {
        // Half the forearm width plus half the housing width, which sets the housing flush against
        // the outer side. With limb 1.2 that is 0.148.
        float x = side * (0.09f * s.limb + 0.04f);
        b.Box({x, -0.18f, 0}, {0.08f, 0.26f, 0.1f});
        b.SetColor(palette::kSteel);
        b.Cylinder({x, -0.3f, 0}, {x, -0.56f, 0}, 0.035f, 6);
        b.SetColor(s.glow);
        b.Cylinder({x, -0.56f, 0}, {x, -0.58f, 0}, 0.04f, 6);
    }
}

void Wings(MeshBuilder& b, const RobotStyle& s, float w) {
    for (float side : {-1.0f, 1.0f}) {
        // The root lies on the rear face of the backpack at z = -0.34. Multiplying the angle by
        // side raises both wing tips instead of lifting one and dropping the other.
        auto root = b.Push({side * 0.12f * w, 0.5f, -0.34f}, Quat::AngleAxis(side * 32, Vec3::Forward()));
        b.SetColor(s.primary);
        b.BevelBox({side * 0.42f, 0, 0}, {0.84f, 0.05f, 0.34f}, 0.02f, Yaw(side * -12));
        b.SetColor(s.secondary);
        b.Box({side * 0.86f, 0, -0.08f}, {0.1f, 0.07f, 0.3f}, Yaw(side * -12));
        b.SetColor(s.glow);
        b.Box({side * 0.4f, 0.03f, 0.17f}, {0.5f, 0.03f, 0.03f}, Yaw(side * -12));
    }
}

}  // namespace

// Adds up the vertical reach of the leg. The shin's angle is thigh minus knee because the knee
// bends back from the thigh, and the sideways stance shortens the sum by its cosine. The default
// pose gives 0.98 * cos 3, about 0.979; thigh 30 with knee 60 lowers it to about 0.86.
float RobotHipHeight(const RobotStyle&, const RobotPose& p) {
    return (kFoot + kThigh * Cos(p.thigh) + kShin * Cos(p.thigh - p.knee)) * Cos(p.stance);
}

void RobotLegs(MeshBuilder& b, const RobotStyle& s, const RobotPose& p) {
    for (float side : {-1.0f, 1.0f}) {
        // Swings the leg forward first, then spreads it sideways. RobotHipHeight assumes this
        // order and these angles, so change both together.
        Quat hip = Roll(side * p.stance) * Pitch(p.thigh);
        auto leg = b.Push({side * LegOffset(s), 0, 0}, hip);
        b.SetColor(s.joint);
        b.Sphere({0, 0, 0}, Vec3::One() * (0.1f * s.limb), 6, 3);
        b.SetColor(s.secondary);
        b.BevelBox({0, -0.21f, 0}, {0.2f * s.limb, 0.36f, 0.22f * s.limb}, 0.03f);
        b.SetColor(s.primary);
        b.Box({0, -0.2f, 0.11f * s.limb + 0.01f}, {0.15f * s.limb, 0.24f, 0.04f});
        // Nested inside the leg scope, so it moves with the thigh. Each scope pops whatever is on
        // top of the stack, which works because locals are destroyed in reverse order: ankle,
        // knee, leg.
        auto knee = b.Push({0, -kThigh, 0}, Pitch(-p.knee));
        b.SetColor(s.joint);
        b.Cylinder({-0.09f * s.limb, 0, 0}, {0.09f * s.limb, 0, 0}, 0.08f, 6);
        b.SetColor(s.primary);
        b.BevelBox({0, -0.22f, 0}, {0.26f * s.limb, 0.42f, 0.3f * s.limb}, 0.04f);
        b.SetColor(s.secondary);
        b.Box({0, -0.03f, 0.15f * s.limb + 0.02f}, {0.2f * s.limb, 0.16f, 0.08f});
        if (s.wings) {
            b.SetColor(s.primary);
            // The half turn puts the wedge's full-height side against the calf and lets it slope
            // away to the rear.
            b.Wedge({0, -0.2f, -0.15f * s.limb - 0.08f}, {0.05f, 0.34f, 0.18f}, Yaw(180));
        }
        // The foot stays flat on the ground whatever the leg's pose.
        Quat legTurn = hip * Pitch(-p.knee);
        // Undoing the combined hip and knee turn returns the foot to the caller's orientation
        // while its position still follows the shin. The sole then lies kFoot below the ankle.
        auto ankle = b.Push({0, -kShin, 0}, legTurn.Inverse());
        b.SetColor(s.joint);
        b.BevelBox({0, -kFoot * 0.5f, 0.06f}, {0.26f * s.limb, kFoot, 0.44f}, 0.03f);
        b.SetColor(s.secondary);
        b.Box({0, -0.04f, 0.27f}, {0.22f * s.limb, 0.07f, 0.06f});
    }
}

void RobotUpperBody(MeshBuilder& b, const RobotStyle& s, const RobotPose& p) {
    const float w = s.bulk;
    b.SetColor(s.joint);
    b.BevelBox({0, 0.04f, 0}, {0.46f * w, 0.2f, 0.3f}, 0.04f);
    b.SetColor(s.secondary);
    b.Box({0, 0.03f, 0.16f}, {0.16f, 0.14f, 0.04f});

    // The pelvis above is drawn before this push and stays level; torso, wings, cannons, head and
    // arms come after it and lean together. The sign is negative because Pitch swings hanging
    // parts forward, whereas the torso points up.
    auto torso = b.Push({0, 0.12f, 0}, Pitch(-p.lean));
    b.SetColor(s.joint);
    b.Box({0, 0.1f, 0}, {0.34f * w, 0.2f, 0.24f});
    b.SetColor(s.secondary);
    b.Box({0, 0.12f, 0.1f}, {0.26f * w, 0.14f, 0.1f});
    b.SetColor(s.primary);
    b.BevelBox({0, 0.4f, 0}, {0.7f * w, 0.42f, 0.42f}, 0.06f);
    b.SetColor(palette::kGlass);
    for (float side : {-1.0f, 1.0f}) b.Box({side * 0.16f * w, 0.47f, 0.2f}, {0.23f * w, 0.14f, 0.04f});
    b.SetColor(s.glow);
    b.Box({0, 0.35f, 0.21f}, {0.1f, 0.07f, 0.02f});
    // The Horns crest also selects the chest grille here and the two rear stacks further down; no
    // separate flag controls them.
    if (s.crest == RobotCrest::Horns) {
        b.SetColor(s.secondary);
        for (int i = 0; i < 3; ++i) b.Box({0, 0.24f + 0.035f * static_cast<float>(i), 0.2f}, {0.32f * w, 0.018f, 0.03f});
    }
    b.SetColor(s.secondary);
    b.BevelBox({0, 0.64f, -0.02f}, {0.42f * w, 0.08f, 0.32f}, 0.02f);
    b.SetColor(s.joint);
    b.BevelBox({0, 0.42f, -0.27f}, {0.44f * w, 0.36f, 0.14f}, 0.03f);
    if (s.crest == RobotCrest::Horns) {
        b.SetColor(palette::kSteel);
        for (float side : {-1.0f, 1.0f})
            b.Cylinder({side * 0.15f * w, 0.3f, -0.31f}, {side * 0.15f * w, 0.9f, -0.31f}, 0.045f, 6);
    }
    if (s.wings) Wings(b, s, w);
    if (s.shoulderCannons) {
        for (float side : {-1.0f, 1.0f}) {
            float x = side * 0.3f * w;
            b.SetColor(s.joint);
            b.Box({x, 0.72f, -0.08f}, {0.16f, 0.14f, 0.24f});
            b.SetColor(s.secondary);
            // The barrel's underside at 0.775 dips into the mount, whose top is at 0.79, so the
            // two parts join.
            b.Cylinder({x, 0.86f, -0.3f}, {x, 0.86f, 0.42f}, 0.085f, 8);
            b.SetColor(s.primary);
            b.Cylinder({x, 0.86f, 0.05f}, {x, 0.86f, 0.2f}, 0.1f, 8);
            b.SetColor(s.glow);
            b.Cylinder({x, 0.86f, 0.42f}, {x, 0.86f, 0.44f}, 0.05f, 8);
        }
    }

    b.SetColor(s.joint);
    b.Cylinder({0, 0.6f, 0}, {0, 0.72f, 0}, 0.07f, 6);
    {
        // The braces end the head's placement before the arms are added. Without them the
        // shoulders would be placed 0.7 too high, relative to the neck.
        auto head = b.Push({0, 0.7f, 0});
        Head(b, s);
    }
    for (float side : {-1.0f, 1.0f}) {
        bool blaster = s.twinBlasters || side > 0;
        // Half the chest width plus an allowance for arm thickness, so the shoulder sits just
        // outside the chest. For bulk 1.22 and limb 1.2 that is about 0.547.
        auto shoulder = b.Push({side * (0.35f * w + 0.1f * s.limb), 0.56f, 0},
                               Roll(side * p.armSpread) * Pitch(p.armPitch));
        Arm(b, s, p, side, blaster);
    }
}

// Lifts the hip line to the height computed for the pose, then draws both halves around that
// shared origin. The pose passed to RobotHipHeight and RobotLegs must be the same, or the feet
// leave the ground.
void Robot(MeshBuilder& b, const RobotStyle& style, const RobotPose& pose) {
    auto hips = b.Push({0, RobotHipHeight(style, pose), 0});
    RobotLegs(b, style, pose);
    RobotUpperBody(b, style, pose);
}

void AddRobotModels(ModelTable& table) {
    for (int r = 0; r < kRobotCount; ++r) {
        MeshBuilder b;
        // The default pose gives each robot the same hip height, since the style does not enter
        // that calculation. The index into kRobotStyles also forms the name, so reordering the
        // styles changes which robot is robot_0.
        Robot(b, kRobotStyles[static_cast<std::size_t>(r)], RobotPose{});
        table.emplace_back("robot_" + std::to_string(r), std::move(b).Build());
    }
}

}  // namespace ms::models
