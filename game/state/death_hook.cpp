// The game's side of a character's death: kills count toward the mission, the
// player's death opens the revive panel.
#include "kit/character/death_hook.hpp"

#include "engine/core/game.hpp"
#include "game/missions/OneByOne.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

void RunGameDeathHook(HealthStatus& dying) {
    GameObject& object = dying.gameObject();
    Game& game = dying.game();
    GameHandlerShared& mission = game.Shared<GameHandlerShared>();
    if (object.tag == "Enemy") {
        mission.Kill_Check = true;
        game.Shared<OneByOneShared>().condition = true;
        if (!dying.death_check) {
            mission.NOK += 1;
            dying.death_check = true;
        }
        game.Destroy(object);
    }
    if (object.tag == "Player") {
        mission.PlayerDead = true;
        mission.PlayerDead1 = true;
    }
}

bool GamePlayerDead(const Game& game) {
    return const_cast<Game&>(game).Shared<GameHandlerShared>().PlayerDead;
}

}  // namespace ms
