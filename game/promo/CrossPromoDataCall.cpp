/*
 * Loads the promotion feed in stages, one after another, so that the scroller appears before icons
 * and full-screen pictures are fetched. Processjson parses the text and starts the first stage;
 * each stage collects its texts with EachPromoted, downloads the pictures in a routine, and that
 * routine's end calls the next stage. The order is back pictures, icons, full-screen pictures. The
 * parsed document stays in jsonvale for the whole chain, and the results go to
 * CrossPromoDataCallShared.
 */
#include "game/promo/CrossPromoDataCall.hpp"

#include "engine/content/json_document_codec.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

void CrossPromoDataCall::Start() {
    CrossPromoDataCallShared& shared = game().Shared<CrossPromoDataCallShared>();
    if (shared.Fetched) {
        if (CPShort) CPShort->SetActive(true);
        if (CrossPromotionScroller) CrossPromotionScroller->SetActive(true);
        SwitchOnScrollHandler(JSONHandler.get());
    } else {
        StartRoutine(FetchData());
    }
    shared.record.ClearLists();
}

Routine CrossPromoDataCall::FetchData() {
    const HttpRequest request = RequestDocument(game(), PromoSetting(game(), "promo.feed_url"));
    co_await UntilDone(request);
    // Both panels are hidden and no stage starts; Fetched keeps its value, so the next start can
    // ask again.
    if (!request.ok()) {
        game().log().Error("ERROR: " + request.error());
        if (CPShort) CPShort->SetActive(false);
        if (CrossPromotionScroller) CrossPromotionScroller->SetActive(false);
        co_return;
    }
    Processjson(request.body());
}

void CrossPromoDataCall::Processjson(const std::string& jsonString) {
    CrossPromoDataCallShared& shared = game().Shared<CrossPromoDataCallShared>();
    std::string error;
    // Kept in a member because the icon and full-screen stages read it again after earlier
    // downloads. Replacing it while a chain runs would mix two feeds in one record.
    jsonvale = JsonDocument::Parse(jsonString, error);
    JsonValue title;
    // The checks stop at the first failure, so error describes that one.
    if (!jsonvale.valid() || !jsonvale.root().Member("title", title, error) || !title.Text(shared.record.title, error)) {
        game().log().Error("ERROR: promotion feed: " + error);
        return;
    }
    ProcessDataForSlider();
}

// Appends the text under key for each promoted game, in feed order, without clearing out first.
// For entries A, own, B it adds two texts. If B lacks the key, A's text stays in out and the
// result is false.
bool CrossPromoDataCall::EachPromoted(const char* key, std::vector<std::string>& out) {
    std::string error;
    JsonValue games;
    if (jsonvale.root().Member("games", games, error))
        for (std::size_t i = 0; i < games.size(); ++i) {
            JsonValue package, value;
            std::string id, text;
            if (!games[i].Member("packagename", package, error) || !package.Text(id, error)) break;
            if (id == CurrentAppPackageName) continue;
            if (!games[i].Member(key, value, error) || !value.Text(text, error)) break;
            out.push_back(text);
        }
    // Every way of leaving the loop early follows a failed read that fills error, so an empty
    // error means the whole list was walked.
    if (error.empty()) return true;
    game().log().Error("ERROR: promotion feed: " + error);
    return false;
}

void CrossPromoDataCall::ProcessDataForSlider() {
    parseJSON& record = game().Shared<CrossPromoDataCallShared>().record;
    // Links are gathered here along with the images, before the scroller is shown. If either walk
    // fails, no download starts and the later stages never run.
    if (!EachPromoted("image", record.BackImageLink) || !EachPromoted("linkofgame", record.link)) return;
    StartRoutine(ConvertPromoImagesToSprite());
    // Read whole: later starts reuse the record.
    game().Shared<CrossPromoDataCallShared>().Fetched = true;
}

Routine CrossPromoDataCall::ConvertPromoImagesToSprite() {
    parseJSON& record = game().Shared<CrossPromoDataCallShared>().record;
    for (std::size_t i = 0; i < record.BackImageLink.size(); ++i)
        co_await DownloadPicture(game(), record.BackImageLink[i], 0, 0, record.BackImages);
    // Comes after the last back picture has been awaited and before the icon stage, so the
    // scroller does not wait for the icons.
    if (CrossPromotionScroller) CrossPromotionScroller->SetActive(true);
    SwitchOnScrollHandler(JSONHandler.get());
    ProcessDataForIcon();
}

void CrossPromoDataCall::ProcessDataForIcon() {
    // A fault here ends the chain: CPShort is not switched on and the full-screen stage is not
    // reached, though the scroller is already showing.
    if (!EachPromoted("icon", game().Shared<CrossPromoDataCallShared>().record.icon)) return;
    StartRoutine(ConvertIconImagesToSprite());
}

Routine CrossPromoDataCall::ConvertIconImagesToSprite() {
    parseJSON& record = game().Shared<CrossPromoDataCallShared>().record;
    // The links come from the first stage and the icons from this one; the shorter list sets the
    // number of downloads.
    for (std::size_t i = 0; i < record.link.size() && i < record.icon.size(); ++i)
        co_await DownloadPicture(game(), record.icon[i], 0, 0, record.IconImages);
    if (CPShort) CPShort->SetActive(true);
    ProcessDataForIntersstitial();
}

void CrossPromoDataCall::ProcessDataForIntersstitial() {
    parseJSON& record = game().Shared<CrossPromoDataCallShared>().record;
    // Names are read together with the full-screen links, so GameName is still unfilled while the
    // scroller and icons first appear.
    if (!EachPromoted("fullimage", record.InterStitialLink) || !EachPromoted("GameName", record.GameName)) return;
    StartRoutine(ConvertInterstitialToSprite());
}

Routine CrossPromoDataCall::ConvertInterstitialToSprite() {
    CrossPromoDataCallShared& shared = game().Shared<CrossPromoDataCallShared>();
    for (std::size_t i = 0; i < shared.record.InterStitialLink.size(); ++i)
        co_await DownloadPicture(game(), shared.record.InterStitialLink[i], 0, 0, shared.record.InterStitialImage);
    // Set only at the very end of the chain, so a fault in any earlier stage leaves it unchanged.
    shared.InterstitialAdsCP = true;
}

void RegisterCrossPromoDataCall(Registry& registry) {
    registry.Class<CrossPromoDataCall>("CrossPromoDataCall")
        .Field("jsonvale", &CrossPromoDataCall::jsonvale)
        .Field("CPShort", &CrossPromoDataCall::CPShort)
        .Field("JSONHandler", &CrossPromoDataCall::JSONHandler)
        .Field("CrossPromotionScroller", &CrossPromoDataCall::CrossPromotionScroller)
        .Field("CurrentAppPackageName", &CrossPromoDataCall::CurrentAppPackageName)
        .Op("FetchData", &CrossPromoDataCall::FetchData)
        .Op("Processjson", &CrossPromoDataCall::Processjson)
        .Op("ProcessDataForSlider", &CrossPromoDataCall::ProcessDataForSlider)
        .Op("ConvertPromoImagesToSprite", &CrossPromoDataCall::ConvertPromoImagesToSprite)
        .Op("ProcessDataForIcon", &CrossPromoDataCall::ProcessDataForIcon)
        .Op("ConvertIconImagesToSprite", &CrossPromoDataCall::ConvertIconImagesToSprite)
        .Op("ProcessDataForIntersstitial", &CrossPromoDataCall::ProcessDataForIntersstitial)
        .Op("ConvertInterstitialToSprite", &CrossPromoDataCall::ConvertInterstitialToSprite);
    auto shared = registry.Shared<CrossPromoDataCallShared>("CrossPromoDataCall");
    shared.Field("Fetched", &CrossPromoDataCallShared::Fetched)
        .Field("InterstitialAdsCP", &CrossPromoDataCallShared::InterstitialAdsCP);
    // Exposes the same member names as CallForData does, but under this class's name and backed by
    // its own record.
    RegisterRecordFields(shared, &CrossPromoDataCallShared::record);
}

}  // namespace ms
