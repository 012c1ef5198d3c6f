/*
 * Switches its own object off when the stored step equals kDone exactly; a missing key reads as 0.
 */
#include "game/player/Off_Hand.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/store/store.hpp"
#include "game/player/ShopHand.hpp"

namespace ms {

void Off_Hand::Update() {
    if (store().GetInt(ShopHand::kStepKey, 0) == kDone) gameObject().SetActive(false);
}

void RegisterOff_Hand(Registry& registry) { registry.Class<Off_Hand>("Off_Hand"); }

}  // namespace ms
