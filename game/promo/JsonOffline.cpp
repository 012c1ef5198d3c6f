/*
 * Runs a chain of routines that ends with one promoted picture on the button: getData requests the
 * feed, Processjson reads it into parsejson, loadCrossPromotion downloads the icons one at a time,
 * and populateData puts one on show. A failed request or a faulty feed ends the chain, while a
 * failed picture does not. The lists in parsejson run in parallel; count indexes them for
 * downloading and countlocal for showing.
 */
#include "game/promo/JsonOffline.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/net/json_document.hpp"
#include "engine/net/reachability.hpp"
#include "engine/ui/image.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

void JsonOffline::Start() {
    if (Reachability(game()) == NetworkReachability::NotReachable) {
        StartRoutine(CheckForData());
        return;
    }
    StartRoutine(getData());
    DataLoaded = true;
}

Routine JsonOffline::CheckForData() {
    co_await Wait(2);
    // DataLoaded is set as soon as a fetch is started, whatever its outcome, so testing it here
    // keeps a second fetch from starting.
    if (Reachability(game()) != NetworkReachability::NotReachable && !DataLoaded) {
        StartRoutine(getData());
        DataLoaded = true;
    }
}

Routine JsonOffline::getData() {
    co_await Wait(1);
    const HttpRequest request = RequestDocument(game(), PromoSetting(game(), "promo.offline_feed"));
    co_await UntilDone(request);
    if (!request.ok()) {
        game().log().Error("ERROR: " + request.error());
        co_return;
    }
    Processjson(request.body());
}

void JsonOffline::Processjson(const std::string& jsonString) {
    std::string error;
    auto fail = [&] { game().log().Error("ERROR: offline promotion list: " + error); };
    const JsonDocument document = JsonDocument::Parse(jsonString, error);
    // Text that does not parse returns before the reset below, so the earlier lists survive it.
    if (!document.valid()) return fail();
    JsonValue title, games;
    parsejson = parseJSON1{};
    processed_ = true;
    if (!document.root().Member("title", title, error) || !title.Text(parsejson.title, error)) return fail();
    if (!document.root().Member("games", games, error)) return fail();
    for (std::size_t i = 0; i < games.size(); ++i) {
        JsonValue icon, link;
        std::string iconUrl, linkUrl;
        // A fault ends the reading but keeps the entries already added. If the third entry lacks
        // its link, icon holds three items and link two, and no download starts.
        if (!games[i].Member("icon", icon, error) || !icon.Text(iconUrl, error)) return fail();
        parsejson.icon.push_back(iconUrl);
        if (!games[i].Member("linkofgame", link, error) || !link.Text(linkUrl, error)) return fail();
        parsejson.link.push_back(linkUrl);
    }
    if (!parsejson.icon.empty()) StartRoutine(loadCrossPromotion());
}

Routine JsonOffline::loadCrossPromotion() {
    while (true) {
        co_await Wait(0.5);
        if (static_cast<std::size_t>(count) >= parsejson.icon.size()) co_return;
        // Downloads run strictly one after another, so with count starting at 0 the picture at an
        // index belongs to the icon address at that index.
        co_await DownloadPicture(game(), parsejson.icon[static_cast<std::size_t>(count)], 0, 0, parsejson.sprite);
        // Stops with count on the last index rather than past it: three icons leave it at 2.
        if (static_cast<std::size_t>(count) + 1 >= parsejson.icon.size()) break;
        ++count;
    }
    StartRoutine(populateData());
}

Routine JsonOffline::populateData() {
    co_await Wait(3);
    const auto at = static_cast<std::size_t>(countlocal);
    if (GameObject* button = game().FindWithTag("CPButton"))
        if (auto* image = button->GetComponent<Image>(); image && at < parsejson.sprite.size())
            image->sprite = parsejson.sprite[at].sprite;
    ++countlocal;
}

void JsonOffline::CrossPromotionClick() {
    if (!processed_ || parsejson.link.empty()) return;
    // populateData has moved countlocal one past the entry on show, so the link is one back: 1
    // gives entry 0. Before that, 0 also gives entry 0.
    const int at = countlocal > 0 ? countlocal - 1 : 0;
    if (static_cast<std::size_t>(at) < parsejson.link.size())
        OpenPromoLink(game(), parsejson.link[static_cast<std::size_t>(at)]);
}

void RegisterJsonOffline(Registry& registry) {
    registry.Class<JsonOffline>("JsonOffline")
        .Field("count", &JsonOffline::count)
        .Field("countlocal", &JsonOffline::countlocal)
        .Field("DataLoaded", &JsonOffline::DataLoaded)
        .Field("title", &JsonOffline::parsejson, &parseJSON1::title)
        .Field("icon", &JsonOffline::parsejson, &parseJSON1::icon)
        .Field("link", &JsonOffline::parsejson, &parseJSON1::link)
        .Field("sprite", &JsonOffline::parsejson, &parseJSON1::sprite)
        .Op("CrossPromotionClick", &JsonOffline::CrossPromotionClick)
        .Op("Processjson", &JsonOffline::Processjson)
        .Op("CheckForData", &JsonOffline::CheckForData)
        .Op("getData", &JsonOffline::getData)
        .Op("loadCrossPromotion", &JsonOffline::loadCrossPromotion)
        .Op("populateData", &JsonOffline::populateData);
}

}  // namespace ms
