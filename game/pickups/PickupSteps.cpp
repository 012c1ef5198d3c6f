/*
 * Stateless helpers that the pickup scripts call on contact, so that coins, objective count and
 * markers are changed in one way.
 */
#include "game/pickups/PickupSteps.hpp"

#include "engine/ui/button.hpp"
#include "game/state/GameData.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms::pickups {

void AddCoins(Game& game, int amount) { GameData(game).AddCoins(amount); }

void CountTowardObjective(Game& game) { game.Shared<GameHandlerShared>().NOK += 1; }

void ClearMarker(GameObject& object, bool clearIcon) {
    // Parents are searched first and children only if that finds nothing, so a marker above the
    // object wins over one below it.
    MiniMapMarker* marker = object.GetComponentInParent<MiniMapMarker>();
    if (!marker) marker = object.GetComponentInChildren<MiniMapMarker>(true);
    if (!marker) return;
    marker->target = nullptr;
    if (clearIcon) marker->icon.clear();
}

bool Tagged(const GameObject& object, const char* tag) { return object.tag == tag; }

void SetInteractable(const Ref<GameObject>& object, bool interactable) {
    // An unset reference and an object without a button both end up as null and change nothing.
    if (Button* button = object ? object->GetComponent<Button>() : nullptr) button->interactable = interactable;
}

}  // namespace ms::pickups
