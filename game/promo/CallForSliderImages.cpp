/*
 * Fills a record of links and back pictures for the slider panel, then shows the panel. Start
 * shows it directly when this class's own Fetched flag is set; otherwise FetchData downloads the
 * feed, Processjson collects the links, and CallConvertToSprite leads to the downloads, which end
 * in ShowSlider. The flag and record are separate from those of CallForData, so each client reads
 * the feed for itself.
 */
#include "game/promo/CallForSliderImages.hpp"

#include "engine/content/json_document_codec.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/promo/CallForData.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

void CallForSliderImages::Start() {
    DataDone = false;
    if (game().Shared<CallForSliderImagesShared>().Fetched) return ShowSlider();
    StartRoutine(FetchData());
}

void CallForSliderImages::ShowSlider() {
    if (CrossPromotionSlider) CrossPromotionSlider->SetActive(true);
    SwitchOnScrollHandler(JsonHandlerScript.get());
}

Routine CallForSliderImages::FetchData() {
    const HttpRequest request = RequestDocument(game(), PromoSetting(game(), "promo.feed_url"));
    co_await UntilDone(request);
    if (!request.ok()) {
        game().log().Error("ERROR: " + request.error());
        // Hides the panel but leaves Fetched alone, so a later start asks again.
        if (CrossPromotionSlider) CrossPromotionSlider->SetActive(false);
        co_return;
    }
    Processjson(request.body());
}

void CallForSliderImages::Processjson(const std::string& jsonString) {
    auto& shared = game().Shared<CallForSliderImagesShared>();
    std::string error;
    auto fail = [&] { game().log().Error("ERROR: promotion feed: " + error); };
    jsonvale = JsonDocument::Parse(jsonString, error);
    if (!jsonvale.valid()) return fail();
    JsonValue title, games;
    if (!jsonvale.root().Member("title", title, error) || !title.Text(shared.record.title, error)) return fail();
    // Links and pictures are cleared together so that pictures from an earlier read cannot sit in
    // front of the new ones. A feed that fails at the title leaves both lists as they were.
    shared.record.BackImageLink.clear();
    shared.record.BackImages.clear();
    if (!jsonvale.root().Member("games", games, error)) return fail();
    for (std::size_t i = 0; i < games.size(); ++i) {
        JsonValue package, image;
        std::string id, url;
        if (!games[i].Member("packagename", package, error) || !package.Text(id, error)) return fail();
        // The game does not promote itself. Its entry is skipped before the image is read, so it
        // needs no image.
        if (id == CurrentAppPackageName) continue;
        if (!games[i].Member("image", image, error) || !image.Text(url, error)) return fail();
        shared.record.BackImageLink.push_back(url);
    }
    // Must be set before the chain can get past its wait. A fault at the third game returns above
    // with two links stored and no chain started; the next read clears them.
    DataDone = true;
    StartRoutine(CallConvertToSprite());
    shared.Fetched = true;
}

Routine CallForSliderImages::CallConvertToSprite() {
    co_await Until([this] { return DataDone; });
    StartRoutine(ConvertToSpriteBackImage());
}

Routine CallForSliderImages::ConvertToSpriteBackImage() {
    auto& record = game().Shared<CallForSliderImagesShared>().record;
    // One download at a time, in link order; with no promoted games the loop is skipped and the
    // slider is shown straight away.
    for (std::size_t i = 0; i < record.BackImageLink.size(); ++i)
        co_await DownloadPicture(game(), record.BackImageLink[i], 0, 0, record.BackImages);
    ShowSlider();
}

void RegisterCallForSliderImages(Registry& registry) {
    registry.Class<CallForSliderImages>("CallForSliderImages")
        .Field("jsonvale", &CallForSliderImages::jsonvale)
        .Field("CrossPromotionSlider", &CallForSliderImages::CrossPromotionSlider)
        .Field("JsonHandlerScript", &CallForSliderImages::JsonHandlerScript)
        .Field("CurrentAppPackageName", &CallForSliderImages::CurrentAppPackageName)
        .Field("DataDone", &CallForSliderImages::DataDone)
        .Op("FetchData", &CallForSliderImages::FetchData)
        .Op("Processjson", &CallForSliderImages::Processjson)
        .Op("CallConvertToSprite", &CallForSliderImages::CallConvertToSprite)
        .Op("ConvertToSpriteBackImage", &CallForSliderImages::ConvertToSpriteBackImage);
    // The record's members are registered as if they were direct fields, each reached through
    // record.
    registry.Shared<CallForSliderImagesShared>("CallForSliderImages")
        .Field("Fetched", &CallForSliderImagesShared::Fetched)
        .Field("title", &CallForSliderImagesShared::record, &CallForSliderImagesShared::parseJSON::title)
        .Field("BackImageLink", &CallForSliderImagesShared::record, &CallForSliderImagesShared::parseJSON::BackImageLink)
        .Field("BackImages", &CallForSliderImagesShared::record, &CallForSliderImagesShared::parseJSON::BackImages);
}

}  // namespace ms
