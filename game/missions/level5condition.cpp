/*
 * Polls the shared mission counter until it is exactly 4, then activates three objects once; the
 * button action hides only the canvas again.
 */
#include "game/missions/level5condition.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void level5condition::LateUpdate() {
    if (shown_ || game().Shared<GameHandlerShared>().NOK != 4) return;
    // The counter can stay at 4 for many frames, so without this latch the canvas would reopen
    // right after `play` closes it.
    shown_ = true;
    SetActive(Car, true);
    SetActive(Car_Point, true);
    SetActive(Canves, true);
}

void level5condition::play() { SetActive(Canves, false); }

void RegisterLevel5condition(Registry& registry) {
    registry.Class<level5condition>("level5condition")
        .Field("Car", &level5condition::Car)
        .Field("Car_Point", &level5condition::Car_Point)
        .Field("Canves", &level5condition::Canves)
        .Op("play", &level5condition::play);
}

}  // namespace ms
