#pragma once
// What the objective scripts of a level do alike: count one objective event
// on the mission's progress counter, tell the player's object from others,
// and take an objective off the mini-map (which `nextenemy` waits for).
#include "engine/core/game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

inline void CountObjective(Game& game) { ++game.Shared<GameHandlerShared>().NOK; }

inline bool IsPlayer(const Collider& other) { return other.gameObject().CompareTag("Player"); }

// Clears the target and icon of the marker on `object`; an object without one keeps counting.
inline void ClearMarker(GameObject& object) {
    if (MiniMapMarker* marker = object.GetComponent<MiniMapMarker>()) {
        marker->target = {};
        marker->icon.clear();
    }
}

inline void SwitchOffCollider(GameObject& object) {
    if (Collider* collider = object.GetComponent<Collider>()) collider->SetEnabled(false);
}

}  // namespace ms
