// Street furniture: the road tile, trees, lamps, barriers, crates, barrels.
#include <cmath>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/models/palette.hpp"

namespace ms::models {
namespace {

// The lane paint colours are local to these models rather than part of the shared palette.
constexpr Vec3 kLaneWhite{0.92f, 0.92f, 0.88f};
// The fuel barrel's band uses this too, so a change here shows on both models.
constexpr Vec3 kLaneYellow{0.95f, 0.78f, 0.15f};

// Lays one flat, upward-facing quad centred on (x, z), with width along X and length along Z. It
// has no thickness, so y must be above the surface it marks.
void FlatMark(MeshBuilder& b, float x, float z, float width, float length, float y) {
    b.Quad({x - width * 0.5f, y, z - length * 0.5f}, {x + width * 0.5f, y, z - length * 0.5f},
           {x + width * 0.5f, y, z + length * 0.5f}, {x - width * 0.5f, y, z + length * 0.5f}, {0, 1, 0});
}

// Ten metres square, running along Z: two lanes, a dashed centre line that
// continues across tiles, solid edge lines.
void Road(MeshBuilder& b) {
    const float top = 0.02f;
    b.SetColor(palette::kAsphalt);
    b.Box({0, top * 0.5f, 0}, {10, top, 10});
    // The 5 mm lift keeps the paint from sharing a plane with the asphalt, which would make the
    // two flicker.
    const float y = top + 0.005f;
    b.SetColor(kLaneYellow);
    // The dashes cover 1.25 to 3.75 on either side of the middle, leaving 1.25 bare at each end.
    // Two tiles end to end make a 2.5 gap, the same as the one in the middle.
    for (float z : {-2.5f, 2.5f}) FlatMark(b, 0, z, 0.15f, 2.5f, y);
    b.SetColor(kLaneWhite);
    for (float x : {-4.5f, 4.5f}) FlatMark(b, x, 0, 0.15f, 10, y);
    // The starts are 5 m apart, half a tile, so the rhythm of these short dashes also carries over
    // the joint.
    for (float x : {-2.25f, 2.25f})
        for (float z : {-3.75f, 1.25f}) FlatMark(b, x, z, 0.1f, 1.5f, y);
}

void Tree(MeshBuilder& b) {
    b.SetColor(palette::kBark);
    b.Cone({0, 0, 0}, {0, 2.2f, 0}, 0.2f, 0.13f, 6);
    b.SetColor(palette::kDarkLeaf);
    b.Sphere({0, 2.7f, 0}, {1.4f, 1.1f, 1.4f}, 7, 4);
    b.SetColor(palette::kLeaf);
    b.Sphere({0.5f, 3.5f, 0.3f}, {0.9f, 0.8f, 0.9f}, 7, 4);
    b.Sphere({-0.5f, 3.3f, -0.4f}, {0.8f, 0.75f, 0.8f}, 7, 4);
    b.Sphere({0, 4.1f, 0}, {0.6f, 0.55f, 0.6f}, 6, 4);
}

// A street lamp whose arm reaches forward (+Z) over the road.
void LampPost(MeshBuilder& b) {
    const Vec3 pole{0.25f, 0.27f, 0.3f};
    b.SetColor(pole);
    b.Cylinder({0, 0, 0}, {0, 0.4f, 0}, 0.16f, 8);
    b.Cone({0, 0.4f, 0}, {0, 5.2f, 0}, 0.09f, 0.06f, 6);
    // The arm ends at z 1.3, inside the lamp head, which begins at 1.2.
    b.Cylinder({0, 5.1f, 0}, {0, 5.2f, 1.3f}, 0.05f, 5);
    b.BevelBox({0, 5.18f, 1.5f}, {0.36f, 0.16f, 0.6f}, 0.04f);
    b.SetColor(palette::kHeadlight);
    // The panel reaches down to 5.075 while the head stops at 5.10, so a thin lit strip shows
    // underneath.
    b.Box({0, 5.09f, 1.5f}, {0.28f, 0.03f, 0.5f});
}

// A sawhorse road barrier across X, red and white planks and a warning light.
void Barrier(MeshBuilder& b) {
    for (float x : {-0.9f, 0.9f}) {
        b.SetColor(palette::kTrim);
        for (float z : {-0.25f, 0.25f}) b.Box({x, 0.48f, z * 0.6f}, {0.08f, 0.95f, 0.08f}, Quat::AngleAxis(z > 0 ? 14 : -14, Vec3::Right()));
        b.Box({x, 0.03f, 0}, {0.1f, 0.06f, 0.7f});
    }
    for (float y : {0.55f, 0.85f})
        for (int i = 0; i < 5; ++i) {
            // Even pieces are red, so both ends of a plank are red. The five centres run from -0.8
            // to 0.8 and the plank from -1 to 1.
            b.SetColor(i % 2 ? palette::kWhite : palette::kRed);
            b.Box({-1.0f + 0.2f + 0.4f * static_cast<float>(i), y, 0}, {0.4f, 0.18f, 0.05f});
        }
    b.SetColor({1.0f, 0.6f, 0.1f});
    // Starts at 0.94, exactly the top edge of the upper plank (0.85 + 0.09).
    b.Cylinder({-0.9f, 0.94f, 0}, {-0.9f, 1.1f, 0}, 0.08f, 6);
}

void Crate(MeshBuilder& b) {
    const float s = 1.2f, h = s * 0.5f, t = 0.1f;
    b.SetColor(palette::kWood);
    // The core is 4 cm smaller than the crate, so its faces lie 2 cm behind the frame.
    b.Box({0, h, 0}, {s - 0.04f, s - 0.04f, s - 0.04f});
    b.SetColor(palette::kDarkWood);
    // Each of the four sign pairs adds one beam along Y, Z and X, twelve edges in all. The level
    // beams are shortened by 2t to fit between the corner posts.
    for (float a : {-1.0f, 1.0f})
        for (float c : {-1.0f, 1.0f}) {
            b.Box({a * (h - t * 0.5f), h, c * (h - t * 0.5f)}, {t, s, t});
            b.Box({a * (h - t * 0.5f), h + c * (h - t * 0.5f), 0}, {t, t, s - 2 * t});
            b.Box({0, h + c * (h - t * 0.5f), a * (h - t * 0.5f)}, {s - 2 * t, t, t});
        }
    for (int f = 0; f < 4; ++f) {
        Quat turn = Yaw(90.0f * static_cast<float>(f));
        // The offset is turned before the lift to mid-height, so the braces go round the vertical
        // axis. Their outer face is at 0.61, just proud of the frame at 0.6.
        b.Box(turn * Vec3{0, 0, h - 0.01f} + Vec3{0, h, 0}, {1.2f, 0.1f, 0.04f},
              turn * Quat::AngleAxis(45, Vec3::Forward()));
    }
}

void FuelBarrel(MeshBuilder& b) {
    const float r = 0.3f, h = 0.9f;
    b.SetColor({0.78f, 0.15f, 0.1f});
    b.Cylinder({0, 0, 0}, {0, h, 0}, r, 10);
    b.SetColor({0.55f, 0.1f, 0.08f});
    // The ribs stand out 2 cm and the yellow band 1 cm; with the same ten sides as the drum, their
    // facets line up.
    for (float y : {0.3f, 0.6f}) b.Cylinder({0, y - 0.03f, 0}, {0, y + 0.03f, 0}, r + 0.02f, 10);
    b.SetColor(kLaneYellow);
    b.Cylinder({0, 0.4f, 0}, {0, 0.5f, 0}, r + 0.01f, 10);
    b.SetColor(palette::kTrim);
    b.Cylinder({0.12f, h, 0.1f}, {0.12f, h + 0.04f, 0.1f}, 0.05f, 6);
}

}  // namespace

void AddStreetModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&);
    const std::pair<const char*, Build> models[] = {{"road", Road},       {"tree", Tree},   {"lamp_post", LampPost},
                                                    {"barrier", Barrier}, {"crate", Crate}, {"fuel_barrel", FuelBarrel}};
    for (const auto& [name, build] : models) {
        // A new builder for each model keeps geometry and the current colour from carrying over
        // into the next.
        MeshBuilder b;
        build(b);
        table.emplace_back(name, std::move(b).Build());
    }
}

}  // namespace ms::models
