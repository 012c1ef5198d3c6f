/*
 * Defines shared base colours as compile-time constants for the model builders, which pass them to
 * MeshBuilder::SetColor before adding shapes, so changing a value here recolours each model that
 * uses it.
 */
#pragma once
// Colours shared across model families (linear-ish RGB, 0..1).
#include "engine/core/math.hpp"

namespace ms::models::palette {

constexpr Vec3 kGlass{0.32f, 0.55f, 0.78f};
constexpr Vec3 kDarkGlass{0.16f, 0.22f, 0.3f};
constexpr Vec3 kTire{0.09f, 0.09f, 0.1f};
constexpr Vec3 kHub{0.7f, 0.72f, 0.75f};
constexpr Vec3 kHeadlight{1.0f, 0.95f, 0.75f};
constexpr Vec3 kTaillight{0.9f, 0.1f, 0.08f};
// Besides a soldier's belt, pouches and rifle body, this near-black also colours the eyes of human
// figures.
constexpr Vec3 kTrim{0.16f, 0.16f, 0.18f};
constexpr Vec3 kSteel{0.55f, 0.57f, 0.6f};
constexpr Vec3 kGold{1.0f, 0.78f, 0.15f};
constexpr Vec3 kDarkGold{0.8f, 0.55f, 0.08f};
constexpr Vec3 kWhite{0.94f, 0.94f, 0.94f};
constexpr Vec3 kRed{0.86f, 0.12f, 0.1f};
constexpr Vec3 kBlue{0.15f, 0.35f, 0.9f};
constexpr Vec3 kSkin{0.93f, 0.72f, 0.56f};
constexpr Vec3 kWood{0.62f, 0.42f, 0.22f};
constexpr Vec3 kDarkWood{0.42f, 0.27f, 0.13f};
constexpr Vec3 kConcrete{0.62f, 0.62f, 0.6f};
constexpr Vec3 kAsphalt{0.2f, 0.2f, 0.22f};
constexpr Vec3 kLeaf{0.25f, 0.6f, 0.22f};
constexpr Vec3 kDarkLeaf{0.15f, 0.45f, 0.17f};
constexpr Vec3 kBark{0.4f, 0.27f, 0.15f};

}  // namespace ms::models::palette
