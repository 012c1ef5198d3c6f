/*
 * Counts down by frame time and reports the win to the mission controller when the time is used
 * up. Each frame ends by writing the clamped time to the label, so the text follows the same value
 * that decides the win.
 */
#include "game/missions/BonmusLevelTimer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

std::string BonmusLevelTimer::Shown(float secondsLeft) {
    // The last subtraction can leave a small negative value, for example 0.01 - 0.02, which must
    // still read 00:00.
    const float t = std::max(secondsLeft, 0.0f);
    const int minutes = static_cast<int>(std::floor(t / 60));
    // 75.9 seconds gives 1 minute and a remainder of 15.9, shown as "01:15".
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void BonmusLevelTimer::Update() {
    if (timevalue > 0) {
        timevalue -= time().deltaTime;
    } else {
        timevalue = 0;
        // Without a controller the latch stays open, so the win is tried again on later frames.
        if (!completed_ && gamehandler) {
            completed_ = true;
            // A level whose counter has already reached its target is won once, not again here.
            if (!game().Shared<GameHandlerShared>().condition_checker) gamehandler->MissionComplete();
        }
    }
    if (timertext) timertext->text = Shown(timevalue);
}

void RegisterBonmusLevelTimer(Registry& registry) {
    registry.Class<BonmusLevelTimer>("BonmusLevelTimer")
        .Field("timevalue", &BonmusLevelTimer::timevalue)
        .Field("timertext", &BonmusLevelTimer::timertext)
        .Field("gamehandler", &BonmusLevelTimer::gamehandler);
}

}  // namespace ms
