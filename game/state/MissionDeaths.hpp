#pragma once
// The game's side of a character's death: kills count toward the mission, the
// player's death opens the revive panel. Subscribed to the character kit's
// reports for every run.
namespace ms {

class Game;
class HealthStatus;

namespace MissionDeaths {

void Subscribe(Game& game);
void OnDeath(HealthStatus& dying);
// While the player is dead the follow camera does not pick the player up again.
bool PlayerDead(Game& game);

}  // namespace MissionDeaths

}  // namespace ms
