/*
 * Turns the promotion feed into shared lists of links and pictures and shows the promotion panels
 * as their pictures arrive. Start either shows the panels at once, when Fetched is already set, or
 * runs FetchData, which hands the feed text to Processjson. Processjson walks the games three
 * times and starts a picture chain after each walk; each chain waits for a flag of this component,
 * then downloads its list one picture at a time. The results live in CallForDataShared, where
 * later starts find them, while the flags belong to the component.
 */
#include "game/promo/CallForData.hpp"

#include "engine/content/json_document_codec.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/promo/JsonScrollHandler.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

namespace {

// An unset reference is skipped, so a scene may leave out either panel.
void SetActive(Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The other feed clients call this too. A null holder, or one without the handler, is left alone,
// so callers pass their reference unchecked.
void SwitchOnScrollHandler(GameObject* holder) {
    if (!holder) return;
    if (auto* handler = holder->GetComponent<JsonScrollHandler>()) handler->SetEnabled(true);
}

void CallForData::Start() {
    DataDone = false;
    if (game().Shared<CallForDataShared>().Fetched) {
        SetActive(CPShort, true);
        SetActive(CrossPromotionScroller, true);
        SwitchOnScrollHandler(JSONHandler.get());
        return;
    }
    StartRoutine(FetchData());
}

Routine CallForData::FetchData() {
    const HttpRequest request = RequestDocument(game(), PromoSetting(game(), "promo.feed_url"));
    co_await UntilDone(request);
    // A failed download leaves Fetched untouched, so a later start tries again.
    if (!request.ok()) {
        game().log().Error("ERROR: " + request.error());
        SetActive(CPShort, false);
        SetActive(CrossPromotionScroller, false);
        co_return;
    }
    // Sets Fetched once the whole feed is read; at a fault the lists and
    // chains begun before it go on, and the next start fetches again.
    Processjson(request.body());
}

void CallForData::Processjson(const std::string& jsonString) {
    CallForDataShared& shared = game().Shared<CallForDataShared>();
    parseJSON& record = shared.record;
    std::string error;
    // Captures error by reference, so it logs the message left by whichever call failed last
    // before it.
    auto fail = [&] { game().log().Error("ERROR: promotion feed: " + error); };
    jsonvale = JsonDocument::Parse(jsonString, error);
    if (!jsonvale.valid()) return fail();
    const JsonValue& root = jsonvale.root();
    JsonValue title, games;
    // The title is read before the lists are cleared: a feed without a usable title leaves the
    // earlier lists in place, while one without games leaves them empty.
    if (!root.Member("title", title, error) || !title.Text(record.title, error)) return fail();
    record.ClearLists();
    if (!root.Member("games", games, error)) return fail();
    // Reads one text member of a game entry.
    auto text = [&](const JsonValue& entry, const char* key, std::string& out) {
        JsonValue value;
        return entry.Member(key, value, error) && value.Text(out, error);
    };
    // The return value tells only whether the package name could be read; the answer itself comes
    // back in own.
    auto isOwn = [&](const JsonValue& entry, bool& own) {
        std::string package;
        if (!text(entry, "packagename", package)) return false;
        own = package == CurrentAppPackageName;
        return true;
    };
    for (std::size_t i = 0; i < games.size(); ++i) {
        const JsonValue entry = games[i];
        bool own = false;
        if (!isOwn(entry, own)) return fail();
        // The game's own entry adds nothing to the lists and instead carries three numbers. Each
        // is read into a local first, so a failed read keeps the shared value, but numbers stored
        // before the fault stay. Without an own entry the shared values are not touched.
        if (own) {
            JsonValue banner, inter, slide;
            int b = 0, n = 0, s = 0;
            if (!entry.Member("BannerAd", banner, error) || !banner.Integer(b, error)) return fail();
            shared.Banner = b;
            if (!entry.Member("Interstitial", inter, error) || !inter.Integer(n, error)) return fail();
            shared.interstitial = n;
            if (!entry.Member("Slider", slide, error) || !slide.Integer(s, error)) return fail();
            shared.slider = s;
            continue;
        }
        std::string icon, link;
        if (!text(entry, "icon", icon)) return fail();
        // List positions count promoted games, not feed entries: with feed entries A, own, C, the
        // icon of C lands at index 1. The later walks must skip the same entry to keep the lists
        // aligned.
        record.icon.push_back(icon);
        if (!text(entry, "linkofgame", link)) return fail();
        record.link.push_back(link);
    }
    BackImagesDone = true;
    // The back picture links are gathered by the next loop, so this chain relies on not reaching
    // its download loop before that walk has run; an empty list would end it at once.
    StartRoutine(CallConvertToSprite());
    for (std::size_t i = 0; i < games.size(); ++i) {
        bool own = false;
        std::string image;
        if (!isOwn(games[i], own)) return fail();
        if (own) continue;
        if (!text(games[i], "image", image)) return fail();
        record.BackImageLink.push_back(image);
    }
    IconImagesDone = true;
    StartRoutine(CallIconConvertToSprite());
    for (std::size_t i = 0; i < games.size(); ++i) {
        bool own = false;
        std::string full, name;
        if (!isOwn(games[i], own)) return fail();
        if (own) continue;
        if (!text(games[i], "fullimage", full)) return fail();
        record.InterStitialLink.push_back(full);
        if (!text(games[i], "GameName", name)) return fail();
        record.GameName.push_back(name);
    }
    InterstitialImagesDone = true;
    StartRoutine(CallFullScreenConvertToSprite());
    // Set after the third walk, when the texts are complete. The chains may still be downloading,
    // so this flag does not promise pictures; for the full-screen ones InterstitialAdsCP does
    // that.
    shared.Fetched = true;
    game().log().Info("promotion feed: " + std::to_string(record.GameName.size()) + " promoted games");
}

// Waits on the flag instead of assuming it, so the sequence can also be started by name before the
// feed is read.
Routine CallForData::CallConvertToSprite() {
    co_await Until([this] { return BackImagesDone; });
    StartRoutine(ConvertToSpriteBackImage());
}

Routine CallForData::CallIconConvertToSprite() {
    co_await Until([this] { return IconImagesDone; });
    StartRoutine(ConvertToSprite());
}

Routine CallForData::CallFullScreenConvertToSprite() {
    co_await Until([this] { return InterstitialImagesDone; });
    StartRoutine(ConvertToSpriteInterstitial());
}

Routine CallForData::ConvertToSpriteBackImage() {
    parseJSON& record = game().Shared<CallForDataShared>().record;
    // Awaiting inside the loop fetches one picture at a time, in link order. The list's size is
    // checked again before each download.
    for (std::size_t i = 0; i < record.BackImageLink.size(); ++i)
        co_await DownloadPicture(game(), record.BackImageLink[i], 0.5f, 0.5f, record.BackImages);
    ShowScroller();
}

Routine CallForData::ConvertToSprite() {
    parseJSON& record = game().Shared<CallForDataShared>().record;
    // Stops at the shorter list. Processjson stores an icon before its link, so a bad link in the
    // third game leaves three icons and two links, and a run started by name would then fetch two
    // pictures.
    for (std::size_t i = 0; i < record.link.size() && i < record.icon.size(); ++i)
        co_await DownloadPicture(game(), record.icon[i], 0.5f, 0.5f, record.IconImages);
    SetActive(CPShort, true);
}

Routine CallForData::ConvertToSpriteInterstitial() {
    CallForDataShared& shared = game().Shared<CallForDataShared>();
    for (std::size_t i = 0; i < shared.record.InterStitialLink.size(); ++i)
        co_await DownloadPicture(game(), shared.record.InterStitialLink[i], 0.5f, 0.5f, shared.record.InterStitialImage);
    // Reached after the last download has been awaited, or at once when the list is empty.
    shared.InterstitialAdsCP = true;
    game().log().Info("promotion feed: " + std::to_string(shared.record.InterStitialImage.size()) +
                      " full-screen pictures ready");
}

// The scroller waits only for the back pictures; the icon and full-screen chains may still be
// running when it appears.
void CallForData::ShowScroller() {
    SetActive(CrossPromotionScroller, true);
    SwitchOnScrollHandler(JSONHandler.get());
}

void CallForData::hidePanel() { SetActive(CrossPromotionScroller, false); }

void RegisterCallForData(Registry& registry) {
    // Scenarios start the sequences by these strings, so a renamed method should keep its
    // registered name.
    registry.Class<CallForData>("CallForData")
        .Field("jsonvale", &CallForData::jsonvale)
        .Field("CPShort", &CallForData::CPShort)
        .Field("JSONHandler", &CallForData::JSONHandler)
        .Field("CrossPromotionScroller", &CallForData::CrossPromotionScroller)
        .Field("CurrentAppPackageName", &CallForData::CurrentAppPackageName)
        .Field("DataDone", &CallForData::DataDone)
        .Field("IconImagesDone", &CallForData::IconImagesDone)
        .Field("BackImagesDone", &CallForData::BackImagesDone)
        .Field("InterstitialImagesDone", &CallForData::InterstitialImagesDone)
        .Op("hidePanel", &CallForData::hidePanel)
        .Op("FetchData", &CallForData::FetchData)
        .Op("Processjson", &CallForData::Processjson)
        .Op("CallConvertToSprite", &CallForData::CallConvertToSprite)
        .Op("CallIconConvertToSprite", &CallForData::CallIconConvertToSprite)
        .Op("CallFullScreenConvertToSprite", &CallForData::CallFullScreenConvertToSprite)
        .Op("ConvertToSpriteBackImage", &CallForData::ConvertToSpriteBackImage)
        .Op("ConvertToSprite", &CallForData::ConvertToSprite)
        .Op("ConvertToSpriteInterstitial", &CallForData::ConvertToSpriteInterstitial);
    // Held in a variable because RegisterRecordFields takes its builder by non-const reference.
    auto shared = registry.Shared<CallForDataShared>("CallForData");
    shared.Field("Fetched", &CallForDataShared::Fetched)
        .Field("InterstitialAdsCP", &CallForDataShared::InterstitialAdsCP)
        .Field("Banner", &CallForDataShared::Banner)
        .Field("interstitial", &CallForDataShared::interstitial)
        .Field("slider", &CallForDataShared::slider);
    RegisterRecordFields(shared, &CallForDataShared::record);
    // The promotion record by its own name: the one shared record every scene reads.
    auto record = registry.Shared<CallForDataShared>("parseJSON");
    RegisterRecordFields(record, &CallForDataShared::record);
}

}  // namespace ms
