/*
 * Hides three of the four pieces when enabled, then on each update uses the shared mission counter
 * to choose which piece a raised flag activates.
 */
#include "game/missions/meatonebyone.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void meatonebyone::OnEnable() {
    SetActive(E2, false);
    SetActive(E3, false);
    SetActive(E4, false);
}

void meatonebyone::Update() {
    bool& condition = game().Shared<meatonebyoneShared>().condition;
    const int count = game().Shared<GameHandlerShared>().NOK;
    // A flag raised at count 0 is kept, and takes effect once the count reaches 1.
    if (count < 1 || count > 4 || !condition) return;
    const Ref<GameObject>* pieces[] = {&E1, &E2, &E3, &E4};
    // Count 3 gives index 2, which is `E3`.
    SetActive(*pieces[count - 1], true);
    // Lowering the flag makes one raise release one piece.
    condition = false;
}

void RegisterMeatonebyone(Registry& registry) {
    registry.Class<meatonebyone>("meatonebyone")
        .Field("E1", &meatonebyone::E1)
        .Field("E2", &meatonebyone::E2)
        .Field("E3", &meatonebyone::E3)
        .Field("E4", &meatonebyone::E4);
    registry.Shared<meatonebyoneShared>("meatonebyone")
        .Field("condition", &meatonebyoneShared::condition);
}

}  // namespace ms
