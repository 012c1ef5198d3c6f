#pragma once
// The colour scheme and silhouette of a robot; each of its forms (vehicles,
// beast, transforming poses) wears the same scheme.
#include <array>

#include "engine/core/math.hpp"

namespace ms::models {

enum class RobotCrest { Horns, Fin, EarCannons, SweptFins, Spikes };

struct RobotStyle {
    Vec3 primary;    // armour
    Vec3 secondary;  // helmet, thighs, trim
    Vec3 joint;      // joints, hands, frame
    Vec3 glow;       // visor, lights
    float bulk;      // torso width factor
    float limb;      // arm and leg thickness factor
    RobotCrest crest;
    bool shoulderCannons;
    bool wings;
    bool twinBlasters;  // a blaster on each forearm instead of the right only
};

inline constexpr int kRobotCount = 4;

// 0 red and silver heavy, 1 blue and white slim, 2 yellow and black gunner,
// 3 green and grey winged.
inline constexpr std::array<RobotStyle, kRobotCount> kRobotStyles{{
    {{0.8f, 0.12f, 0.1f}, {0.76f, 0.78f, 0.82f}, {0.24f, 0.24f, 0.27f}, {1.0f, 0.85f, 0.2f},
     1.22f, 1.2f, RobotCrest::Horns, false, false, false},
    {{0.14f, 0.34f, 0.86f}, {0.93f, 0.94f, 0.96f}, {0.18f, 0.2f, 0.3f}, {0.3f, 0.95f, 1.0f},
     0.86f, 0.85f, RobotCrest::Fin, false, false, false},
    {{0.96f, 0.76f, 0.1f}, {0.12f, 0.12f, 0.13f}, {0.34f, 0.34f, 0.36f}, {1.0f, 0.25f, 0.15f},
     1.06f, 1.05f, RobotCrest::EarCannons, true, false, false},
    {{0.2f, 0.64f, 0.26f}, {0.56f, 0.59f, 0.62f}, {0.2f, 0.24f, 0.22f}, {1.0f, 0.6f, 0.12f},
     0.96f, 0.95f, RobotCrest::SweptFins, false, true, false},
}};

}  // namespace ms::models
