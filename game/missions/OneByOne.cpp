/*
 * Acts only when the kill counter and a shared flag agree, and uses the flag up.
 */
#include "game/missions/OneByOne.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void OneByOne::Update() {
    bool& condition = game().Shared<OneByOneShared>().condition;
    // A flag raised at another count is not lowered here, so it still holds if the counter is 1
    // later.
    if (game().Shared<GameHandlerShared>().NOK != 1 || !condition) return;
    SetActive(E1, true);
    condition = false;
}

void RegisterOneByOne(Registry& registry) {
    registry.Class<OneByOne>("OneByOne").Field("E1", &OneByOne::E1);
    registry.Shared<OneByOneShared>("OneByOne")
        .Field("condition", &OneByOneShared::condition);
}

}  // namespace ms
