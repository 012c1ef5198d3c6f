#include "game/state/Pages.hpp"

#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/url_opener.hpp"

namespace ms {

void OpenPage(Game& game, const std::string& url) {
    game.Shared<PagesShared>().opened.push_back(url);
    game.log().Info("open page " + url);
    // Headless runs and tests only note the page; the windowed game opens it.
    if (game.settings().GetBool("platform.open_urls", false)) OpenUrl(url, game.log());
}

void RegisterPages(Registry& registry) {
    registry.Shared<PagesShared>("Pages")
        .Field("opened", &PagesShared::opened);
}

}  // namespace ms
