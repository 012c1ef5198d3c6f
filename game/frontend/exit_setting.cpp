/*
 * Start sets the opening state and the routine then shows the rest at 2, 3 and 4 s, as its waits
 * add up.
 */
#include "game/frontend/exit_setting.hpp"

#include "engine/content/registry.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

void exit_setting::Start() {
    // Hidden first, so the button does not show before the last step of Reveal.
    Show(DonoBtn, false);
    Show(BG, true);
    StartRoutine(Reveal());
}

Routine exit_setting::Reveal() {
    co_await Wait(2);
    Show(rate_us, true);
    co_await Wait(1);
    Show(rate_us_text, true);
    co_await Wait(1);
    Show(DonoBtn, true);
}

void Registerexit_setting(Registry& registry) {
    registry.Class<exit_setting>("exit_setting")
        .Field("BG", &exit_setting::BG)
        .Field("rate_us", &exit_setting::rate_us)
        .Field("rate_us_text", &exit_setting::rate_us_text)
        .Field("DonoBtn", &exit_setting::DonoBtn);
}

}  // namespace ms
