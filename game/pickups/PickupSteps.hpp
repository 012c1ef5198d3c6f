#pragma once
// Small steps shared by the pickups: paying coins, counting toward the
// mission objective, and the mini-map marker of a picked object.
#include "engine/core/game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms::pickups {

// Reads the stored balance, adds `amount` and stores it at once.
void AddCoins(Game& game, int amount);
// One more objective event: the mission controller's NOK.
void CountTowardObjective(Game& game);
// The marker on the object or its parents stops following anything.
void ClearMarker(GameObject& object, bool clearIcon = false);
bool Tagged(const GameObject& object, const char* tag);
// Locks or unlocks the button on the object; nothing when unset.
void SetInteractable(const Ref<GameObject>& object, bool interactable);

}  // namespace ms::pickups
