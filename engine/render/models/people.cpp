/*
 * Builds a person from coloured boxes, cylinders and a lathe, with coordinates written for a
 * figure 1.8 m tall. The look picks colours, optional vest and helmet, and an arm pose, while one
 * scale pushed at the start fits the whole figure to the requested height. Each SetColor holds
 * until the next, so the order of calls decides which part gets which colour.
 */
#include "engine/render/models/people.hpp"

#include "engine/render/models/palette.hpp"

namespace ms::models {

void Human(MeshBuilder& b, const HumanLook& h) {
    float s = h.height / 1.8f;
    // Needs a name so the scale lasts until the function returns. A height of 1.7 gives s = 0.944,
    // and the soles stay at y = 0.
    auto scaled = b.Push({}, {}, Vec3::One() * s);
    b.SetColor(h.shoes);
    for (float x : {-0.1f, 0.1f}) b.Box({x, 0.05f, 0.03f}, {0.13f, 0.1f, 0.27f});
    b.SetColor(h.pants);
    for (float x : {-0.1f, 0.1f}) b.BevelBox({x, 0.48f, 0}, {0.15f, 0.78f, 0.17f}, 0.03f);
    b.Box({0, 0.9f, 0}, {0.36f, 0.16f, 0.2f});
    b.SetColor(h.shirt);
    b.BevelBox({0, 1.18f, 0}, {0.42f, 0.48f, 0.24f}, 0.05f);
    if (h.vested) {
        b.SetColor(h.vest);
        // Slightly wider and deeper than the shirt, so it covers the cloth instead of being buried
        // in it.
        b.BevelBox({0, 1.2f, 0}, {0.44f, 0.34f, 0.28f}, 0.04f);
        b.SetColor(palette::kTrim);
        b.Box({0, 0.99f, 0}, {0.4f, 0.06f, 0.23f});
        for (float x : {-0.1f, 0.1f}) b.Box({x, 1.12f, 0.15f}, {0.1f, 0.12f, 0.04f});
    }
    b.SetColor(h.skin);
    b.Cylinder({0, 1.4f, 0}, {0, 1.48f, 0}, 0.06f, 6);
    b.BevelBox({0, 1.6f, 0}, {0.22f, 0.25f, 0.24f}, 0.06f);
    b.SetColor(palette::kTrim);
    for (float x : {-0.05f, 0.05f}) b.Box({x, 1.62f, 0.12f}, {0.035f, 0.035f, 0.01f});
    b.SetColor(h.hair);
    if (h.helmet) {
        b.Lathe({0, 1.64f, 0}, {0, 1.82f, 0}, {{0.16f, 0}, {0.15f, 0.5f}, {0.09f, 0.9f}, {0, 1}}, 8);
        b.Box({0, 1.65f, 0.0f}, {0.34f, 0.03f, 0.34f});
    } else {
        b.BevelBox({0, 1.71f, -0.02f}, {0.24f, 0.07f, 0.26f}, 0.02f);
        b.Box({0, 1.62f, -0.11f}, {0.23f, 0.18f, 0.05f});
    }

    for (float side : {-1.0f, 1.0f}) {
        Quat arm = Roll(side * 6);
        if (h.arms == HumanArms::Raised) arm = Roll(side * 155);
        // Pitch applies before Roll. The opposite Roll signs turn both arms inward, and the left
        // one reaches further forward.
        if (h.arms == HumanArms::Rifle) arm = side > 0 ? Roll(-6) * Pitch(45) : Roll(28) * Pitch(72);
        auto shoulder = b.Push({side * 0.27f, 1.36f, 0}, arm);
        b.SetColor(h.shirt);
        b.BevelBox({0, -0.25f, 0}, {0.12f, 0.52f, 0.13f}, 0.03f);
        b.SetColor(h.skin);
        b.Box({0, -0.56f, 0}, {0.09f, 0.1f, 0.1f});
    }
    if (h.arms == HumanArms::Rifle) {
        b.SetColor(palette::kTrim);
        // Placed in body space after the shoulder scopes have ended, so changing the arm angles
        // does not move the rifle.
        b.Box({0.12f, 1.12f, 0.35f}, {0.07f, 0.12f, 0.7f});
        b.Box({0.12f, 1.0f, 0.4f}, {0.05f, 0.16f, 0.08f});
        b.Box({0.12f, 1.08f, 0.0f}, {0.06f, 0.16f, 0.16f});
        b.SetColor(palette::kSteel);
        b.Cylinder({0.12f, 1.14f, 0.7f}, {0.12f, 1.14f, 0.95f}, 0.02f, 5);
    }
}

}  // namespace ms::models
