#pragma once
// What the character kit asks of the game. The game defines both functions
// (game/state/); the kit only declares them, so it needs no game header.
namespace ms {

class Game;
class HealthStatus;

// Runs every time a character's death handling is asked for, before the kit's
// own death effects. The game counts a kill once through `death_check`.
void RunGameDeathHook(HealthStatus& dying);

// The game's per-run "the player is dead" flag: while it is set the follow
// camera does not pick up the player again.
bool GamePlayerDead(const Game& game);

}  // namespace ms
