/*
 * Supplies the content folder and promotion data that the ad tests run on. AdsContent writes a
 * settings file and the scene into a temporary folder, and a test starts its game on that folder's
 * path and then loads the scene "Ads". PromoteGames works on the running game's shared state
 * instead, so it needs the game to exist, and is called only by tests that want a cross-promotion
 * to fall back on.
 */
#pragma once
// A scene with the ad objects the game finds by name, and a promotion record
// with full-screen pictures for a number of games.
#include <string>

#include "engine/core/game.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"
#include "game/promo/CallForData.hpp"

namespace ms::ads_test {

// The paths in the Vantor_Ads fields point at objects further down in the same scene, so renaming
// one means changing both places. Panel and Cross start inactive, which lets tests take their
// becoming active as proof of a showing.
constexpr const char* kAdsScene = R"({"objects": [
  {"name": "AdsManager", "components": [
     {"class": "InterstitialAds", "fields": {"AdUnitId": "i-1"}},
     {"class": "InterstitialRewarded", "fields": {"AdUnitID": "ri-1"}},
     {"class": "videoAdManager", "fields": {"NetworkGameId": "b-1", "RewardPlayerPreference": "Score", "AmountOfReward": 75}},
     {"class": "RewardedVideo", "fields": {"AdUnit": "rv-1", "RewardPlayerPreference": "Score", "AmountOfReward": 75}}]},
  {"name": "BigBannerAd", "components": [{"class": "BigBannerAd", "fields": {"Appid": "a", "adUnitId": "mrec"}}]},
  {"name": "Interstitial", "components": [{"class": "Vantor_Ads", "fields": {
     "MainImage": "/Interstitial/Panel/Picture", "Name": "/Interstitial/Panel/Name",
     "interstitialPanel": "/Interstitial/Panel", "CrossButton": "/Interstitial/Panel/Cross"}}],
   "children": [{"name": "Panel", "active": false, "children": [
     {"name": "Picture", "components": [{"class": "Image"}]}, {"name": "Name", "components": [{"class": "Text"}]},
     {"name": "Cross", "active": false}]}]}
]})";

class AdsContent {
public:
    AdsContent() {
        // The tests' waits are built on these times: 0.6 seconds covers a load, and 5 seconds
        // covers a video of 3 plus 1 to close. Raising a value here means raising those waits.
        dir_.Write("settings.json", R"({"ads": {"load_seconds": 0.5, "show_seconds": 3, "close_seconds": 1}})");
        dir_.Write("scenes/Ads.json", kAdsScene);
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

// Fills the promotion record as the feed client does once every picture is made.
inline void PromoteGames(Game& game, int count) {
    CallForDataShared& promo = game.Shared<CallForDataShared>();
    promo.InterstitialAdsCP = true;
    // Entry i of each of the three lists describes the same game, so they must grow together.
    // Entries are appended, so a second call on the same game would add to the list and start
    // again at game 0.
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        promo.record.InterStitialImage.push_back({"promo_full_" + n, 720, 1280});
        promo.record.GameName.push_back("Game " + n);
        promo.record.link.push_back("https://example.org/game" + n);
    }
}

}  // namespace ms::ads_test
