#pragma once
// What the character kit reports to the game, per run. The kit owns the
// listener lists; the game subscribes when a run is set up.
#include <functional>
#include <vector>

namespace ms {

class Game;
class HealthStatus;

struct CharacterEvents {
    // Run every time a character's death handling is asked for, before the
    // kit's own death effects (which run once per life).
    std::vector<std::function<void(HealthStatus&)>> deathListeners;
    // Asked by the follow camera before it picks up the player again: while
    // any answers true, it does not.
    std::vector<std::function<bool()>> holdFollowListeners;

    static CharacterEvents& Of(Game& game);
    void ReportDeath(HealthStatus& dying) const;
    bool FollowHeld() const;
};

}  // namespace ms
