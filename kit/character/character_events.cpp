#include "kit/character/character_events.hpp"

#include "engine/core/game.hpp"

namespace ms {

CharacterEvents& CharacterEvents::Of(Game& game) { return game.Shared<CharacterEvents>(); }

void CharacterEvents::ReportDeath(HealthStatus& dying) const {
    // A listener may subscribe another; iterate over what was there at the start.
    const std::size_t count = deathListeners.size();
    for (std::size_t i = 0; i < count; ++i) deathListeners[i](dying);
}

bool CharacterEvents::FollowHeld() const {
    for (const auto& held : holdFollowListeners)
        if (held()) return true;
    return false;
}

}  // namespace ms
