/*
 * Enabling the panel starts one routine that activates its five parts in a fixed order.
 */
#include "game/missions/missionFail.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

void missionFail::OnEnable() { StartRoutine(Reveal()); }

// Each wait begins after the step before it, so the delays add up: the title at 1.7 s, the text at
// 3.4 s, and the buttons at 4.9, 6.4 and 7.9 s.
Routine missionFail::Reveal() {
    co_await Wait(1.7);
    SetActive(MCFail, true);
    co_await Wait(1.7);
    SetActive(MC_Text, true);
    co_await Wait(1.5);
    SetActive(btn1, true);
    co_await Wait(1.5);
    SetActive(btn2, true);
    co_await Wait(1.5);
    SetActive(btn3, true);
}

void RegisterMissionFail(Registry& registry) {
    registry.Class<missionFail>("missionFail")
        .Field("MCFail", &missionFail::MCFail)
        .Field("MC_Text", &missionFail::MC_Text)
        .Field("btn1", &missionFail::btn1)
        .Field("btn2", &missionFail::btn2)
        .Field("btn3", &missionFail::btn3);
}

}  // namespace ms
