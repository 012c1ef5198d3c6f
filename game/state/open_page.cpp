/*
 * Records a page request as an info line in the game's log.
 */
#include "game/state/open_page.hpp"

#include "engine/core/game.hpp"

namespace ms {

void OpenPage(Game& game, const std::string& url) { game.log().Info("open page " + url); }

}  // namespace ms
