#pragma once
// What the hazards compare an entering object's tag with.
#include <string_view>

#include "engine/core/game_object.hpp"

namespace ms {

// A player's attack effect or rocket: what destroys targets.
inline bool IsPlayerWeapon(const GameObject& o) { return o.CompareTag("E_Plane") || o.CompareTag("Rocket"); }

// The stored level number hunts and hit counters switch on.
constexpr std::string_view kCurrentLevelKey = "CurrentLevel";

}  // namespace ms
