/*
 * Builds wheels, cars, tank hulls and turrets, saucers and rotors by adding coloured primitives to
 * the caller's MeshBuilder. Coordinates are in the builder's current frame, so a caller can push a
 * transform first to move or scale a whole part. Colour is running state: a part sets its own
 * before drawing and leaves the last one behind, so callers must set theirs again afterwards. Car
 * draws its wheels through Wheel and takes its deck height from CarDeck, which callers also use to
 * place their additions. The tank's hull and turret are separate, the turret being drawn around
 * its own origin.
 */
#include "engine/render/models/vehicle_parts.hpp"

#include <cmath>

#include "engine/render/models/palette.hpp"

namespace ms::models {

// The centre must be one radius above the ground for the tyre to rest on it.
void Wheel(MeshBuilder& b, Vec3 center, float radius, float width, Vec3 hub) {
    Vec3 half{width * 0.5f, 0, 0};
    b.SetColor(palette::kTire);
    // A corner straight down, so the tyre touches the ground.
    b.Lathe(center - half, center + half, {{radius, 0}, {radius, 1}}, 10, kPi / 2);
    b.SetColor(hub);
    // The hub is 1.5 cm longer than the tyre at each end, so it shows on both sides.
    Vec3 hubHalf{width * 0.5f + 0.015f, 0, 0};
    b.Cylinder(center - hubHalf, center + hubHalf, radius * 0.55f, 8);
}

// Lights, bumpers and wheels are placed from the shape's length, width and heights, so one routine
// serves cars of different sizes.
void Car(MeshBuilder& b, const CarShape& c) {
    const float w = c.width, l = c.length;
    const float deck = CarDeck(c);
    b.SetColor(c.body);
    b.BevelBox({0, c.clearance + c.bodyHeight * 0.5f, 0}, {w, c.bodyHeight, l}, 0.1f);
    // Without a cabin the lower body, lights and wheels are still drawn, leaving the deck free for
    // something else.
    if (c.cabin) {
        b.SetColor(palette::kDarkGlass);
        // The base sinks 2 cm into the deck to avoid a seam, and the top shifts back by 8% of the
        // cabin's length.
        b.Taper({0, deck - 0.02f, c.cabinOffset}, {w * 0.86f, c.cabinHeight, c.cabinLength}, w * 0.74f,
                c.cabinLength * 0.55f, -c.cabinLength * 0.08f);
        b.SetColor(c.roof);
        // The roof repeats the cabin's backward shift and is slightly larger than its top, so it
        // caps the glass. Changing the taper means changing this too.
        b.Box({0, deck + c.cabinHeight - 0.01f, c.cabinOffset - c.cabinLength * 0.08f},
              {w * 0.76f, 0.06f, c.cabinLength * 0.58f});
    }
    float frontY = c.clearance + c.bodyHeight * 0.62f;
    b.SetColor(palette::kHeadlight);
    for (float s : {-1.0f, 1.0f}) b.Box({s * w * 0.32f, frontY, l * 0.5f}, {w * 0.2f, 0.12f, 0.04f});
    b.SetColor(palette::kTaillight);
    for (float s : {-1.0f, 1.0f}) b.Box({s * w * 0.34f, frontY, -l * 0.5f}, {w * 0.18f, 0.1f, 0.04f});
    b.SetColor(c.trim);
    b.Box({0, c.clearance + 0.1f, l * 0.5f + 0.02f}, {w * 0.96f, 0.14f, 0.1f});
    b.Box({0, c.clearance + 0.1f, -l * 0.5f - 0.02f}, {w * 0.96f, 0.14f, 0.1f});
    b.Box({0, frontY, l * 0.5f + 0.01f}, {w * 0.3f, 0.14f, 0.03f});

    // With tyres 0.3 wide, the outer wall stands 3 cm outside the body whatever the car's width.
    float wheelX = w * 0.5f - 0.12f;
    // The inset is measured from each end: a length of 4.2 and an inset of 0.8 put the axles at z
    // 1.3 and -1.3.
    for (float z : {l * 0.5f - c.axleInset, -(l * 0.5f - c.axleInset)})
        for (float s : {-1.0f, 1.0f}) Wheel(b, {s * wheelX, c.wheelRadius, z}, c.wheelRadius, 0.3f, palette::kHub);
}

void TankHull(MeshBuilder& b, const TankLook& t) {
    b.SetColor(t.hull);
    // The top is at 0.45 + 0.6 = 1.05, which must stay equal to kTankDeck or the turret will sink
    // or float.
    b.Taper({0, 0.45f, 0.1f}, {2.2f, 0.6f, 5.0f}, 2.0f, 4.2f, -0.2f);
    b.SetColor(t.glow);
    for (float s : {-1.0f, 1.0f}) b.Box({s * 0.7f, 0.85f, 2.3f}, {0.25f, 0.1f, 0.05f});
    for (float s : {-1.0f, 1.0f}) {
        float x = s * 1.2f;
        b.SetColor(palette::kTire);
        b.BevelBox({x, 0.4f, 0}, {0.62f, 0.8f, 5.4f}, 0.25f);
        for (int i = 0; i < 5; ++i) {
            float z = -1.9f + 0.95f * static_cast<float>(i);
            b.SetColor(palette::kSteel);
            // The track's outer face is 0.31 from its middle, so the road wheels show 3 cm beyond
            // it.
            b.Cylinder({x + s * 0.3f, 0.36f, z}, {x + s * 0.34f, 0.36f, z}, 0.26f, 8);
        }
        b.SetColor(t.hull);
        b.Box({x, 0.88f, 0}, {0.72f, 0.08f, 5.3f});
    }
    b.SetColor(t.trim);
    b.Box({0, 0.95f, -2.2f}, {1.6f, 0.22f, 0.5f});
}

void TankTurret(MeshBuilder& b, const TankLook& t) {
    float width = t.wideTurret ? 2.0f : 1.6f;
    b.SetColor(t.turret);
    // Starts 2 cm below the origin so that the turret's base sinks into the deck.
    b.Taper({0, -0.02f, -0.2f}, {width, 0.6f, 2.2f}, width * 0.8f, 1.7f, -0.1f);
    b.SetColor(t.trim);
    b.Cylinder({0.35f, 0.58f, -0.5f}, {0.35f, 0.72f, -0.5f}, 0.26f, 8);
    b.Cylinder({-0.5f, 0.58f, -0.9f}, {-0.6f, 1.9f, -1.0f}, 0.02f, 4);
    b.Box({0, 0.3f, 1.0f}, {0.6f, 0.36f, 0.3f});
    // A single barrel lies on the centre line; the second slot is read only when there are twin
    // barrels.
    float xs[2] = {0, 0};
    int barrels = 1;
    if (t.twinBarrels) {
        xs[0] = -0.2f;
        xs[1] = 0.2f;
        barrels = 2;
    }
    for (int i = 0; i < barrels; ++i) {
        b.SetColor(t.turret);
        b.Cylinder({xs[i], 0.3f, 1.1f}, {xs[i], 0.3f, 3.6f}, 0.11f, 8);
        b.SetColor(t.trim);
        // The muzzle sleeve runs 10 cm past the barrel's end. At 0.15 radius, twin sleeves still
        // leave 10 cm between them.
        b.Cylinder({xs[i], 0.3f, 3.3f}, {xs[i], 0.3f, 3.7f}, 0.15f, 8);
    }
    if (t.wideTurret) {
        b.SetColor(t.trim);
        for (float s : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                float z = 0.3f + 0.18f * static_cast<float>(i);
                b.Cylinder({s * width * 0.42f, 0.45f, z}, {s * width * 0.55f, 0.55f, z + 0.05f}, 0.06f, 5);
            }
    }
    // Pods are placed from the turret's width, so they move outward on a wide turret. Each has a
    // two by two grid of glowing cells on its front face.
    if (t.sidePods) {
        for (float s : {-1.0f, 1.0f}) {
            b.SetColor(t.trim);
            b.Box({s * (width * 0.5f + 0.25f), 0.35f, -0.1f}, {0.4f, 0.4f, 1.0f});
            b.SetColor(t.glow);
            for (float dx : {-0.09f, 0.09f})
                for (float dy : {-0.09f, 0.09f})
                    b.Box({s * (width * 0.5f + 0.25f) + dx, 0.35f + dy, 0.41f}, {0.1f, 0.1f, 0.02f});
        }
    }
}

// The sections stack by fractions of r, each starting where the last ended: 0.21, 0.31, 0.55,
// 0.92. Moving one joint means editing both sections that share it.
void Saucer(MeshBuilder& b, float r, Vec3 body, Vec3 band, Vec3 glow) {
    b.SetColor(glow);
    b.Cylinder({0, -0.02f, 0}, {0, 0.05f, 0}, r * 0.25f, 12);
    b.SetColor(body);
    b.Lathe({0, 0, 0}, {0, r * 0.21f, 0}, {{r * 0.3f, 0}, {r * 0.75f, 0.5f}, {r, 1}}, 16);
    b.SetColor(band);
    // The turn is half of one of the sixteen segments, so the band's corners fall between those of
    // the rim.
    b.Lathe({0, r * 0.21f, 0}, {0, r * 0.31f, 0}, {{r * 1.005f, 0}, {r * 1.005f, 1}}, 16, kPi / 16);
    b.SetColor(body);
    b.Lathe({0, r * 0.31f, 0}, {0, r * 0.55f, 0}, {{r, 0}, {r * 0.7f, 0.5f}, {r * 0.42f, 1}}, 16);
    b.SetColor(palette::kGlass);
    b.Lathe({0, r * 0.55f, 0}, {0, r * 0.92f, 0},
            {{r * 0.42f, 0}, {r * 0.36f, 0.5f}, {r * 0.22f, 0.85f}, {0, 1}}, 12);
    b.SetColor(glow);
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 8;
        Vec3 dir{std::sin(a), 0, std::cos(a)};
        // Yaw matches the sine and cosine direction, so each lamp faces outward at the band's
        // mid-height. Lamp size doesn't scale with r.
        b.Box(dir * (r * 1.01f) + Vec3{0, r * 0.26f, 0}, {0.16f, 0.08f, 0.16f}, Yaw(a * kRadToDeg));
    }
}

void Rotor(MeshBuilder& b, Vec3 hub, float radius, Vec3 motor, Vec3 blades) {
    b.SetColor(motor);
    b.Cylinder(hub - Vec3{0, 0.14f, 0}, hub + Vec3{0, 0.04f, 0}, 0.12f, 8);
    b.SetColor(blades);
    // The yaws are 90 degrees apart, and each blade is a full diameter long, passing through the
    // hub.
    for (float yaw : {20.0f, 110.0f}) b.Box(hub + Vec3{0, 0.07f, 0}, {radius * 2, 0.02f, 0.12f}, Yaw(yaw));
}

}  // namespace ms::models
