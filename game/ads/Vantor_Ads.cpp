/*
 * Fills a full-screen panel from the shared promotion record, moving one entry further on each
 * successful call. A routine started with the panel reveals the close button after a delay.
 * InstallNow and Cross both hide panel and button, InstallNow after opening the stored link. While
 * the promotion flag is off or the record has no images, a call changes nothing.
 */
#include "game/ads/Vantor_Ads.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/promo/CallForData.hpp"
#include "game/state/Pages.hpp"

namespace ms {

void Vantor_Ads::ShowInterstitial() {
    const CallForDataShared& promo = game().Shared<CallForDataShared>();
    if (!promo.InterstitialAdsCP) return;
    const parseJSON& record = promo.record;
    if (record.InterStitialImage.empty()) return;
    // Wrapping before use also covers a record that has shrunk since the last call. With 3 images,
    // a count of 3 becomes 0, and the call leaves it at 1.
    if (count >= static_cast<int>(record.InterStitialImage.size())) count = 0;
    const auto at = static_cast<std::size_t>(count);
    if (MainImage) MainImage->sprite = record.InterStitialImage[at].sprite;
    // The name and link lists may be shorter than the image list. A missing entry clears the old
    // value, and an empty link makes InstallNow close the panel without opening a page.
    if (Name) Name->text = at < record.GameName.size() ? record.GameName[at] : std::string();
    GameLink = at < record.link.size() ? record.link[at] : std::string();
    if (interstitialPanel) interstitialPanel->SetActive(true);
    StartRoutine(ShowCrossButton());
    ++count;
}

Routine Vantor_Ads::ShowCrossButton() {
    co_await Wait(2);
    if (CrossButton) CrossButton->SetActive(true);
}

void Vantor_Ads::InstallNow() {
    if (!GameLink.empty()) OpenPage(game(), GameLink);
    if (interstitialPanel) interstitialPanel->SetActive(false);
    if (CrossButton) CrossButton->SetActive(false);
}

void Vantor_Ads::Cross() {
    if (interstitialPanel) interstitialPanel->SetActive(false);
    if (CrossButton) CrossButton->SetActive(false);
}

void RegisterVantor_Ads(Registry& registry) {
    registry.Class<Vantor_Ads>("Vantor_Ads")
        .Field("count", &Vantor_Ads::count)
        .Field("GameLink", &Vantor_Ads::GameLink)
        .Field("MainImage", &Vantor_Ads::MainImage)
        .Field("Name", &Vantor_Ads::Name)
        .Field("interstitialPanel", &Vantor_Ads::interstitialPanel)
        .Field("CrossButton", &Vantor_Ads::CrossButton)
        .Op("ShowInterstitial", &Vantor_Ads::ShowInterstitial)
        .Op("InstallNow", &Vantor_Ads::InstallNow)
        .Op("Cross", &Vantor_Ads::Cross);
}

}  // namespace ms
