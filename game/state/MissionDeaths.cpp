/*
 * Turns the character kit's death reports into flags and a kill count in the shared mission state,
 * which the mission controller picks up later, so nothing here touches the HUD or panels directly.
 */
#include "game/state/MissionDeaths.hpp"

#include "engine/core/game.hpp"
#include "game/missions/OneByOne.hpp"
#include "game/state/GameData.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/character/character_events.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

void MissionDeaths::Subscribe(Game& game) {
    CharacterEvents& events = CharacterEvents::Of(game);
    events.deathListeners.push_back(&MissionDeaths::OnDeath);
    // Holds the game by reference, so the game must outlive this listener.
    events.holdFollowListeners.push_back([&game] { return PlayerDead(game); });
}

void MissionDeaths::OnDeath(HealthStatus& dying) {
    GameObject& object = dying.gameObject();
    Game& game = dying.game();
    GameHandlerShared& mission = game.Shared<GameHandlerShared>();
    if (object.tag == "Enemy") {
        mission.Kill_Check = true;
        game.Shared<OneByOneShared>().condition = true;
        // A repeated report for the same enemy is counted once.
        if (!dying.death_check) {
            // Added in 64 bits, so the sum can't overflow before it is narrowed.
            mission.NOK = Saturate(std::int64_t{mission.NOK} + 1);
            dying.death_check = true;
        }
        game.Destroy(object);
    }
    if (object.tag == "Player") {
        mission.PlayerDead = true;
        mission.PlayerDead1 = true;
    }
}

bool MissionDeaths::PlayerDead(Game& game) { return game.Shared<GameHandlerShared>().PlayerDead; }

}  // namespace ms
