// City blocks: six buildings of different heights and shapes, their facades
// dotted with windows. The origin is the middle of the ground floor.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/models/palette.hpp"

namespace ms::models {
namespace {

// In the wall's own plane the panes would fight it for depth and flicker.
constexpr float kLift = 0.03f;  // windows sit just proud of the wall

// A grid of window panes on the four walls of a block of `size` standing on
// `baseY`, `floors` rows from `firstFloor` up. Panes are single quads.
void Windows(MeshBuilder& b, Vec3 size, float baseY, int floors, float firstFloor, float floorHeight,
             float spacing, float paneW, float paneH, bool skipFrontGround = false) {
    // The front wall (+z) must stay first: skipFrontGround recognises it by index 0.
    const Vec3 normals[4] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    for (int f = 0; f < 4; ++f) {
        Vec3 n = normals[f];
        // The sideways axis is +x or +z for both walls of a facing pair, so the corners run the
        // same way on each; the normal passed to Quad tells which side is out.
        Vec3 across{n.z != 0 ? 1.0f : 0.0f, 0, n.x != 0 ? 1.0f : 0.0f};
        float width = n.z != 0 ? size.x : size.z;
        float depth = (n.z != 0 ? size.z : size.x) * 0.5f + kLift;
        // Keeps a metre of wall free in total and gives at least one column. A 10 m wall at
        // spacing 2.2 gets floor(9 / 2.2) = 4. A spacing as wide as the wall gives 0, raised to 1:
        // a single band.
        int cols = std::max(1, static_cast<int>(std::floor((width - 1.0f) / spacing)));
        for (int row = 0; row < floors; ++row) {
            // Leaves out the front's lowest row to make room for a door.
            if (skipFrontGround && f == 0 && row == 0) continue;
            float y = baseY + firstFloor + floorHeight * static_cast<float>(row);
            for (int c = 0; c < cols; ++c) {
                // Centres the columns on the wall: four at spacing 2.2 lie at -3.3, -1.1, 1.1 and
                // 3.3.
                float t = (static_cast<float>(c) - static_cast<float>(cols - 1) * 0.5f) * spacing;
                Vec3 mid = n * depth + across * t + Vec3{0, y, 0};
                Vec3 hw = across * (paneW * 0.5f);
                Vec3 hh{0, paneH * 0.5f, 0};
                b.Quad(mid - hw - hh, mid + hw - hh, mid + hw + hh, mid - hw + hh, n);
            }
        }
    }
}

void Parapet(MeshBuilder& b, Vec3 size, float top, float height = 0.6f) {
    const float t = 0.3f;
    b.Box({0, top + height * 0.5f, size.z * 0.5f - t * 0.5f}, {size.x, height, t});
    b.Box({0, top + height * 0.5f, -size.z * 0.5f + t * 0.5f}, {size.x, height, t});
    // The side walls are shorter by both thicknesses, so they meet the front and back walls
    // without overlapping at the corners: 9.4 long for a 10 m block.
    b.Box({size.x * 0.5f - t * 0.5f, top + height * 0.5f, 0}, {t, height, size.z - 2 * t});
    b.Box({-size.x * 0.5f + t * 0.5f, top + height * 0.5f, 0}, {t, height, size.z - 2 * t});
}

void Door(MeshBuilder& b, float frontZ, float x, float width, float height) {
    b.SetColor(palette::kDarkWood);
    // Centred on the wall plane, so half its thickness, 0.06, stands out in front.
    b.Box({x, height * 0.5f, frontZ}, {width, height, 0.12f});
}

// Four-storey apartment block with a parapet and air conditioners on the roof.
void Apartment(MeshBuilder& b) {
    Vec3 size{10, 12, 10};
    b.SetColor({0.86f, 0.76f, 0.6f});
    b.Box({0, size.y * 0.5f, 0}, size);
    b.SetColor({0.7f, 0.6f, 0.46f});
    Parapet(b, size, size.y);
    // A belt around the block at 2.85 to 3.15, between the ground floor's panes, which end at 2.3,
    // and the next row, which starts at 3.8.
    b.Box({0, 3.0f, 0}, {size.x + 0.3f, 0.3f, size.z + 0.3f});
    b.SetColor(palette::kGlass);
    // Row centres are 1.6, 4.5, 7.4 and 10.3, so the top panes end at 11, below the roof at 12.
    Windows(b, size, 0, 4, 1.6f, 2.9f, 2.2f, 1.2f, 1.4f, true);
    Door(b, size.z * 0.5f, 0, 1.6f, 2.4f);
    b.SetColor(palette::kSteel);
    b.Box({2.5f, size.y + 0.5f, -2}, {1.5f, 1.0f, 1.2f});
    b.Box({-2.5f, size.y + 0.4f, 1.5f}, {1.2f, 0.8f, 1.0f});
}

// Glass office tower: window bands on every floor, a rooftop plant room and a mast.
void Office(MeshBuilder& b) {
    Vec3 size{12, 26, 12};
    b.SetColor({0.72f, 0.74f, 0.77f});
    b.Box({0, size.y * 0.5f, 0}, size);
    b.SetColor(palette::kDarkGlass);
    // Spacing equal to the wall's width yields one 11.2 m pane per floor. The eighth row is
    // centred at 25 and ends at 25.95, just under the 26 m roof; a taller pane or another floor
    // would pass it.
    Windows(b, size, 0, 8, 4.0f, 3.0f, 12.0f, 11.2f, 1.9f);
    b.SetColor(palette::kGlass);
    // The ground floor has its own row of three panes per wall, 0.3 to 2.7, below the first band's
    // lower edge at 3.05.
    Windows(b, size, 0, 1, 1.5f, 3.0f, 3.0f, 2.4f, 2.4f);
    b.SetColor({0.55f, 0.57f, 0.6f});
    b.Box({0, size.y + 1.25f, -1}, {6, 2.5f, 5});
    b.SetColor(palette::kTrim);
    b.Cylinder({3, size.y, 3}, {3, 30.0f, 3}, 0.1f, 4);
    b.SetColor(palette::kTaillight);
    // The lamp's top is level with the mast's tip at 30.
    b.Box({3, 30.0f - 0.1f, 3}, {0.25f, 0.2f, 0.25f});
}

// Stepped skyscraper: three tiers of vertical window strips.
void Skyscraper(MeshBuilder& b) {
    struct Tier {
        float width, bottom, top;
    };
    // Each tier's bottom must equal the top of the one before, or the tower shows a gap. The last
    // top, 28.5, is also where the mast below starts.
    const Tier tiers[] = {{14, 0, 14}, {10, 14, 23}, {6.5f, 23, 28.5f}};
    for (const Tier& t : tiers) {
        Vec3 size{t.width, t.top - t.bottom, t.width};
        b.SetColor({0.45f, 0.52f, 0.64f});
        b.Box({0, t.bottom + size.y * 0.5f, 0}, size);
        b.SetColor({0.34f, 0.4f, 0.5f});
        b.Box({0, t.top + 0.2f, 0}, {t.width + 0.4f, 0.4f, t.width + 0.4f});
        b.SetColor({0.78f, 0.87f, 0.96f});
        // One row centred on the tier, its panes running the height less a metre at top and
        // bottom: 12, 7 and 3.5 m tall. Floor height is 0 because there is no second row.
        Windows(b, size, t.bottom, 1, size.y * 0.5f, 0, 2.0f, 0.9f, size.y - 2.0f);
    }
    b.SetColor(palette::kSteel);
    b.Cylinder({0, 28.5f, 0}, {0, 30.0f, 0}, 0.15f, 4);
}

// Two-storey shop: big display window, striped awning, a sign.
void Shop(MeshBuilder& b) {
    Vec3 size{12, 8, 10};
    b.SetColor({0.7f, 0.32f, 0.25f});
    b.Box({0, size.y * 0.5f, 0}, size);
    b.SetColor({0.55f, 0.25f, 0.2f});
    Parapet(b, size, size.y, 0.5f);
    b.SetColor(palette::kGlass);
    // Placed by hand because Windows would repeat it on all four walls. It ends at x = 2.5, clear
    // of the door, which spans 3.0 to 4.6.
    b.Quad({-5, 0.6f, 5 + kLift}, {2.5f, 0.6f, 5 + kLift}, {2.5f, 3.0f, 5 + kLift}, {-5, 3.0f, 5 + kLift}, {0, 0, 1});
    Windows(b, size, 0, 1, 5.6f, 0, 2.6f, 1.4f, 1.5f);
    Door(b, size.z * 0.5f, 3.8f, 1.6f, 2.6f);
    for (int i = 0; i < 6; ++i) {
        b.SetColor(i % 2 ? palette::kWhite : Vec3{0.15f, 0.55f, 0.35f});
        float x = -5.0f + 2.0f * static_cast<float>(i) + 1.0f;
        b.Wedge({x, 3.6f, 5.6f}, {2.0f, 0.7f, 1.2f});
    }
    b.SetColor({1.0f, 0.82f, 0.2f});
    b.Box({0, 4.6f, 5.15f}, {6, 0.9f, 0.3f});
    b.SetColor({0.85f, 0.15f, 0.1f});
    // Its front is at z = 5.33, ahead of the sign's face at 5.3, so it shows as a stripe on the
    // sign.
    b.Box({0, 4.6f, 5.31f}, {4.6f, 0.35f, 0.04f});
}

// Round tower with window bands around it and a ring on top.
void RoundTower(MeshBuilder& b) {
    const int sides = 12;
    const float r = 5.5f, h = 20;
    b.SetColor({0.9f, 0.9f, 0.87f});
    b.Lathe({0, 0, 0}, {0, h, 0}, {{r, 0}, {r, 1}}, sides);
    b.SetColor({0.3f, 0.62f, 0.66f});
    // Side length of the twelve-sided outline: 2 * 5.5 * sin(15 degrees) = about 2.85.
    const float face = 2 * r * std::sin(kPi / static_cast<float>(sides));
    // The middle of a flat side is nearer the axis than the corners are, about 5.31 against 5.5.
    // Panes set out at r would float off the wall.
    const float apothem = r * std::cos(kPi / static_cast<float>(sides)) + kLift;
    for (int i = 0; i < sides; ++i) {
        // The half step aims at the middle of a side instead of a corner.
        float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        Vec3 n{std::sin(a), 0, std::cos(a)};
        Vec3 across{n.z, 0, -n.x};
        for (int row = 0; row < 6; ++row) {
            Vec3 mid = n * apothem + Vec3{0, 2.2f + 3.0f * static_cast<float>(row), 0};
            // Half widths of 0.36 make the pane 72 percent of the side, leaving a strip of wall at
            // each corner.
            Vec3 hw = across * (face * 0.36f), hh{0, 0.8f, 0};
            b.Quad(mid - hw - hh, mid + hw - hh, mid + hw + hh, mid - hw + hh, n);
        }
    }
    b.SetColor({0.3f, 0.62f, 0.66f});
    b.Lathe({0, h, 0}, {0, h + 2.5f, 0}, {{r * 0.8f, 0}, {r * 0.3f, 1}}, sides);
    b.SetColor(palette::kSteel);
    b.Ring({0, h + 0.3f, 0}, {0, 1, 0}, r * 0.95f, 0.25f, sides, 4);
}

// Warehouse: roller doors, a row of high windows, a water tank and a chimney.
void Warehouse(MeshBuilder& b) {
    Vec3 size{16, 9, 12};
    b.SetColor({0.52f, 0.58f, 0.52f});
    b.Box({0, size.y * 0.5f, 0}, size);
    b.SetColor({0.42f, 0.47f, 0.42f});
    b.Taper({0, size.y, 0}, {16.4f, 1.2f, 12.4f}, 16.4f, 2.0f);
    for (float x : {-4.0f, 4.0f}) {
        b.SetColor({0.75f, 0.6f, 0.2f});
        b.Box({x, 2.3f, 6.0f}, {4.6f, 4.6f, 0.15f});
        b.SetColor(palette::kTrim);
        // The slats' backs touch the door's front at z = 6.075, so they follow if the door's
        // thickness changes.
        for (int i = 0; i < 4; ++i) b.Box({x, 0.8f + 1.1f * static_cast<float>(i), 6.09f}, {4.4f, 0.08f, 0.03f});
    }
    b.SetColor(palette::kGlass);
    // The panes start at 6.55, above the roller doors' top at 4.6.
    Windows(b, size, 0, 1, 7.0f, 0, 2.4f, 1.6f, 0.9f);
    b.SetColor(palette::kSteel);
    // Four legs around (4.5, -2.5), the tank's axis. Their height of 2.5 is repeated as the tank's
    // base, and the tank's top as the base of its cone.
    for (float x : {3.5f, 5.5f})
        for (float z : {-3.5f, -1.5f}) b.Cylinder({x, size.y, z}, {x, size.y + 2.5f, z}, 0.1f, 4);
    b.SetColor({0.55f, 0.4f, 0.3f});
    b.Cylinder({4.5f, size.y + 2.5f, -2.5f}, {4.5f, size.y + 5.0f, -2.5f}, 1.4f, 8);
    b.Cone({4.5f, size.y + 5.0f, -2.5f}, {4.5f, size.y + 6.0f, -2.5f}, 1.5f, 0, 8);
    b.SetColor({0.5f, 0.3f, 0.25f});
    b.Cylinder({-5, size.y, -3}, {-5, size.y + 7.0f, -3}, 0.6f, 8);
}

}  // namespace

void AddBuildingModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&);
    // Position in this list sets the name: Apartment is building_0, Warehouse building_5. Add new
    // ones at the end, or content that names a building gets a different one.
    const Build builds[] = {Apartment, Office, Skyscraper, Shop, RoundTower, Warehouse};
    int i = 0;
    for (Build build : builds) {
        MeshBuilder b;
        build(b);
        table.emplace_back("building_" + std::to_string(i++), std::move(b).Build());
    }
}

}  // namespace ms::models
