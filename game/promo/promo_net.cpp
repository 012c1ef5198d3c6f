/*
 * Wraps the engine's HTTP, picture and page calls for the promotion clients, taking limits and
 * addresses from the game settings. Failures are logged here and not returned, except that
 * RequestDocument leaves the result to its caller.
 */
#include "game/promo/promo_net.hpp"

#include <algorithm>

#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/net/downloaded_pictures.hpp"
#include "engine/platform/url_opener.hpp"
#include "game/state/Pages.hpp"

namespace ms {

// url is taken by value because the coroutine still needs it after suspending, when a caller's
// temporary could be gone. into is a reference and must outlive the download.
Routine DownloadPicture(Game& game, std::string url, float pivotX, float pivotY, std::vector<Picture>& into) {
    const HttpRequest request = Http::Of(game).Get(url, HttpLimits::Pictures(game.settings()));
    co_await UntilDone(request);
    std::string error;
    PictureLimits limits;
    limits.maxWidth = limits.maxHeight = game.settings().GetInt("net.max_picture_side", 2048);
    into.push_back(DownloadedPictures::Of(game).Make(request.ok() ? request.body() : std::string(), pivotX, pivotY,
                                                    limits, error));
    if (!request.ok()) game.log().Error("ERROR: " + request.error());
    else if (!error.empty()) game.log().Error("ERROR: " + PrintableText(url) + ": " + error);
}

HttpRequest RequestDocument(Game& game, const std::string& url) {
    HttpLimits limits = HttpLimits::Documents(game.settings());
    const double seconds = game.settings().GetDouble("promo.timeout_seconds", 0);
    // A positive setting replaces the total timeout and is capped at five minutes: 45.5 gives
    // 45500 ms, 1000 gives 300000 ms.
    if (seconds > 0) limits.totalTimeoutMs = static_cast<int>(std::min(seconds, 300.0) * 1000);
    return Http::Of(game).Get(url, limits);
}

void OpenPromoLink(Game& game, const std::string& url) {
    if (!IsOpenableUrl(url)) {
        game.log().Error("ERROR: refused to open \"" + PrintableText(url.substr(0, 200)) +
                         "\" (only http, https and store links)");
        return;
    }
    OpenPage(game, url);
}

std::string PromoSetting(Game& game, const char* key) { return game.settings().GetString(key); }

}  // namespace ms
