// Things to collect, free, reach or dodge: coins and power-ups, keys, the
// portal, the hostage's cage, projectiles, flags and waypoint markers.
#include <cmath>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/people.hpp"

namespace ms::models {
namespace {

constexpr Vec3 kPortalGlow{0.65f, 0.35f, 1.0f};
constexpr Vec3 kEnergy{0.3f, 0.9f, 1.0f};
constexpr Vec3 kFlame{1.0f, 0.55f, 0.1f};

// A gold coin standing on its edge, faces towards +Z and -Z.
void Coin(MeshBuilder& b) {
    const float r = 0.4f, t = 0.08f;
    b.SetColor(palette::kGold);
    // The centre sits one radius up, so the rim rests on the ground at y = 0.
    b.Lathe({0, r, -t * 0.5f}, {0, r, t * 0.5f}, {{r, 0}, {r, 1}}, 16, kPi / 2);
    b.SetColor(palette::kDarkGold);
    // Stands 12 mm proud of each face, and the bar below stands out a little further (0.065
    // against 0.052 from the middle), so the layers never share a plane and each shows on both
    // sides.
    b.Cylinder({0, r, -t * 0.5f - 0.012f}, {0, r, t * 0.5f + 0.012f}, r * 0.72f, 12);
    b.SetColor({1.0f, 0.9f, 0.4f});
    b.Box({0, r, 0}, {0.08f, 0.34f, t + 0.05f});
}

void HealthPickup(MeshBuilder& b) {
    const float s = 0.6f;
    b.SetColor(palette::kWhite);
    b.BevelBox({0, s * 0.5f, 0}, {s, s, s}, 0.06f);
    b.SetColor(palette::kRed);
    // Distance from the cube's middle to the centre of a bar: 0.31 puts a 0.02 thick bar with its
    // back on the face at 0.30 and its front at 0.32.
    const float bar = 0.36f, w = 0.12f, d = s * 0.5f + 0.01f;
    for (int f = 0; f < 4; ++f) {
        Quat turn = Yaw(90.0f * static_cast<float>(f));
        // Turns the front-face position around Y, then lifts it to the cube's middle. For f = 1 it
        // becomes (0.31, 0.3, 0), on the +X side; passing the same turn to Box keeps the bar flat
        // against that side.
        Vec3 at = turn * Vec3{0, 0, d} + Vec3{0, s * 0.5f, 0};
        b.Box(at, {bar, w, 0.02f}, turn);
        b.Box(at, {w, bar, 0.02f}, turn);
    }
    b.Box({0, s + 0.01f, 0}, {bar, 0.02f, w});
    b.Box({0, s + 0.01f, 0}, {w, 0.02f, bar});
}

// An energy crystal inside a spinning ring.
void PowerPickup(MeshBuilder& b) {
    b.SetColor(kEnergy);
    b.Sphere({0, 0.55f, 0}, {0.25f, 0.55f, 0.25f}, 6, 2);
    b.SetColor({0.9f, 1.0f, 1.0f});
    b.Sphere({0, 0.55f, 0}, {0.3f, 0.12f, 0.3f}, 6, 2);
    b.SetColor({1.0f, 0.75f, 0.15f});
    // The axis leans about 19 degrees from vertical towards +Z, which tilts the ring. The tilt is
    // part of the mesh; nothing here animates it.
    b.Ring({0, 0.55f, 0}, {0, 1, 0.35f}, 0.48f, 0.04f, 14, 4);
}

// A golden key standing upright, its bow at the top.
void Key(MeshBuilder& b) {
    b.SetColor(palette::kGold);
    b.Ring({0, 0.72f, 0}, {0, 0, 1}, 0.15f, 0.05f, 12, 4);
    // The shaft ends at y = 0.64, above the ring's lowest centre line at 0.57, so the two overlap
    // and read as one piece.
    b.Box({0, 0.33f, 0}, {0.07f, 0.62f, 0.05f});
    b.SetColor(palette::kDarkGold);
    b.Box({0.07f, 0.06f, 0}, {0.12f, 0.08f, 0.05f});
    b.Box({0.06f, 0.2f, 0}, {0.1f, 0.06f, 0.05f});
    b.Box({0, 0.52f, 0}, {0.13f, 0.04f, 0.07f});
}

// A stone ring arch with a glowing surface; walk through along Z.
void Portal(MeshBuilder& b) {
    const float r = 1.5f, cy = 1.75f;
    b.SetColor({0.36f, 0.32f, 0.46f});
    b.Ring({0, cy, 0}, {0, 0, 1}, r, 0.22f, 20, 6);
    b.SetColor({0.3f, 0.28f, 0.32f});
    for (float x : {-1.0f, 1.0f}) b.Box({x * 0.9f, 0.15f, 0}, {1.0f, 0.3f, 0.8f});
    b.SetColor(kPortalGlow);
    // Slightly smaller than the arch radius, so the edge of the disc meets the stone tube. The
    // inner disc below is thicker, 0.1 against 0.06, and so shows from both sides.
    b.Cylinder({0, cy, -0.03f}, {0, cy, 0.03f}, r - 0.15f, 20);
    b.SetColor({0.85f, 0.7f, 1.0f});
    b.Cylinder({0, cy, -0.05f}, {0, cy, 0.05f}, 0.6f, 12);
    b.SetColor(kEnergy);
    for (int i = 0; i < 4; ++i) {
        // Places the studs on the diagonals at 45, 135, 225 and 315 degrees. The first lands at
        // about (1.06, 2.81); AngleAxis takes degrees, hence the conversion, and turns each stud
        // to point outward from the centre.
        float a = kPi * 0.25f + kPi * 0.5f * static_cast<float>(i);
        b.Box({std::cos(a) * r, cy + std::sin(a) * r, 0}, {0.2f, 0.2f, 0.52f}, Quat::AngleAxis(a * kRadToDeg, {0, 0, 1}));
    }
}

// A 2 m barred cage with a padlock at the front.
void Cage(MeshBuilder& b) {
    const float half = 1.0f, h = 2.2f;
    const Vec3 steel{0.32f, 0.34f, 0.38f};
    b.SetColor(steel);
    b.Box({0, 0.08f, 0}, {2 * half + 0.2f, 0.16f, 2 * half + 0.2f});
    b.Box({0, h - 0.08f, 0}, {2 * half + 0.2f, 0.16f, 2 * half + 0.2f});
    b.SetColor(palette::kSteel);
    const int bars = 5;
    for (int side = 0; side < 4; ++side) {
        Quat turn = Yaw(90.0f * static_cast<float>(side));
        for (int i = 0; i < bars; ++i) {
            // Dividing by bars rather than bars - 1 leaves out the far corner: t runs -1, -0.6,
            // -0.2, 0.2, 0.6. The next side, turned by 90 degrees, starts at that corner, so no
            // corner gets two bars.
            float t = -half + 2 * half * static_cast<float>(i) / static_cast<float>(bars);
            Vec3 at = turn * Vec3{t, 0, half};
            // Runs from the top of the floor slab at 0.16 to the underside of the roof at 2.04.
            // Both numbers follow the 0.16 slab thickness and must change with it.
            b.Cylinder(at + Vec3{0, 0.16f, 0}, at + Vec3{0, h - 0.16f, 0}, 0.035f, 4);
        }
        b.Box(turn * Vec3{0, 0, half} + Vec3{0, h * 0.5f, 0}, {2 * half, 0.08f, 0.08f}, turn);
    }
    b.SetColor(palette::kGold);
    b.Box({0, h * 0.5f - 0.1f, half + 0.06f}, {0.18f, 0.2f, 0.08f});
    // Centred just above the top of the lock body, so the lower part of the loop sinks into it and
    // looks like a shackle.
    b.Ring({0, h * 0.5f + 0.03f, half + 0.06f}, {0, 0, 1}, 0.07f, 0.02f, 8, 4);
}

void Hostage(MeshBuilder& b) {
    // Filled by position: shirt, pants, skin, hair, shoes. Reordering the fields of HumanLook
    // would silently swap these colours.
    HumanLook look{{0.3f, 0.55f, 0.85f}, {0.22f, 0.26f, 0.45f}, palette::kSkin, {0.35f, 0.22f, 0.12f}, {0.4f, 0.3f, 0.2f}};
    look.arms = HumanArms::Raised;
    look.height = 1.7f;
    Human(b, look);
}

// Projectiles are centred on their origin and fly along +Z.
void Missile(MeshBuilder& b) {
    b.SetColor(palette::kWhite);
    b.Cylinder({0, 0, -0.6f}, {0, 0, 0.45f}, 0.12f, 8);
    b.SetColor(palette::kRed);
    b.Lathe({0, 0, 0.45f}, {0, 0, 0.8f}, {{0.12f, 0}, {0.09f, 0.5f}, {0, 1}}, 8);
    b.SetColor(palette::kTrim);
    for (int i = 0; i < 4; ++i) {
        Quat turn = Quat::AngleAxis(45.0f + 90.0f * static_cast<float>(i), {0, 0, 1});
        // Each fin is centred 0.18 from the axis and is 0.14 high, so it spans 0.11 to 0.25 and
        // its base sinks into the 0.12 radius body. The 45 degree start sets the four fins in an
        // X.
        b.Wedge(turn * Vec3{0, 0.18f, -0.45f}, {0.02f, 0.14f, 0.26f}, turn * Yaw(180));
    }
    b.Cone({0, 0, -0.6f}, {0, 0, -0.7f}, 0.1f, 0.08f, 8);
    b.SetColor(kFlame);
    // Starts where the nozzle ends and with the same radius, then narrows to a point behind the
    // missile.
    b.Cone({0, 0, -0.7f}, {0, 0, -1.0f}, 0.08f, 0, 6);
}

void Bullet(MeshBuilder& b) {
    b.SetColor({1.0f, 0.85f, 0.3f});
    // The end points are the centres of the round caps, so the full length is 0.28 + 2 * 0.05 =
    // 0.38.
    b.Capsule({0, 0, -0.14f}, {0, 0, 0.14f}, 0.05f, 6, 1);
}

// A round bomb with a lit fuse, resting on the ground.
void Bomb(MeshBuilder& b) {
    b.SetColor({0.12f, 0.12f, 0.14f});
    b.Sphere({0, 0.38f, 0}, {0.38f, 0.38f, 0.38f}, 10, 6);
    b.SetColor(palette::kSteel);
    // Starts below the top of the sphere at 0.76, so no gap shows between the body and the neck.
    b.Cylinder({0, 0.7f, 0}, {0, 0.82f, 0}, 0.1f, 8);
    b.SetColor(palette::kWood);
    b.Cylinder({0, 0.82f, 0}, {0.06f, 0.98f, 0.02f}, 0.02f, 4);
    b.SetColor(kFlame);
    b.Sphere({0.07f, 1.0f, 0.02f}, {0.05f, 0.05f, 0.05f}, 5, 3);
    b.SetColor(palette::kWhite);
    b.Box({0.2f, 0.52f, 0.22f}, {0.08f, 0.08f, 0.04f}, Yaw(40));
}

// A pole with a red pennant flying towards +X.
void Flag(MeshBuilder& b) {
    b.SetColor(palette::kSteel);
    b.Cylinder({0, 0, 0}, {0, 3.0f, 0}, 0.04f, 6);
    b.SetColor(palette::kGold);
    b.Sphere({0, 3.04f, 0}, {0.07f, 0.07f, 0.07f}, 6, 3);
    b.SetColor(palette::kRed);
    // Spans x from 0.02 to 1.22, so its inner edge lies inside the 0.04 radius pole. The white
    // stripe is 2 cm thicker and shows on both faces.
    b.Box({0.62f, 2.55f, 0}, {1.2f, 0.8f, 0.03f});
    b.SetColor(palette::kWhite);
    b.Box({0.62f, 2.55f, 0}, {1.2f, 0.16f, 0.05f});
    b.SetColor({0.3f, 0.28f, 0.3f});
    b.Cylinder({0, 0, 0}, {0, 0.1f, 0}, 0.25f, 8);
}

// A glowing ring on the ground with an arrow hovering above it, pointing down.
void WaypointMarker(MeshBuilder& b) {
    const Vec3 glow{0.3f, 1.0f, 0.45f};
    b.SetColor(glow);
    b.Ring({0, 0.06f, 0}, {0, 1, 0}, 1.0f, 0.06f, 16, 4);
    // Going from the wide end at 1.5 to the zero radius at 0.7 makes the arrow point down; the
    // shaft above starts at the same height.
    b.Cone({0, 1.5f, 0}, {0, 0.7f, 0}, 0.35f, 0, 8);
    b.SetColor({0.85f, 1.0f, 0.85f});
    b.Cylinder({0, 1.5f, 0}, {0, 2.2f, 0}, 0.13f, 8);
}

}  // namespace

// Pairs each model name with its build function and appends the finished meshes in list order. A
// new pickup needs a build function with this signature and one entry in the list.
void AddPickupModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&);
    const std::pair<const char*, Build> models[] = {
        {"coin", Coin},     {"health_pickup", HealthPickup}, {"power_pickup", PowerPickup}, {"key", Key},
        {"portal", Portal}, {"cage", Cage},                  {"hostage", Hostage},          {"missile", Missile},
        {"bullet", Bullet}, {"bomb", Bomb},                  {"flag", Flag},                {"waypoint_marker", WaypointMarker}};
    for (const auto& [name, build] : models) {
        // A fresh builder per model keeps geometry, colour and placement from leaking into the
        // next. Build can only be called on an rvalue, hence the move; the builder is not used
        // again.
        MeshBuilder b;
        build(b);
        table.emplace_back(name, std::move(b).Build());
    }
}

}  // namespace ms::models
