#pragma once
// The first simulated ad network: banners (standard at the top, medium
// rectangle at the bottom left), interstitials, rewarded interstitials and a
// rewarded-video service with events. Loads report after a short real-time
// delay; whether they fill and how a shown video ends come from the ad
// settings (kit/ads/ad_settings.hpp). No network traffic.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "kit/ads/ad_types.hpp"

namespace ms {

class Game;
class GameObject;

class AdNetworkA {
public:
    static AdNetworkA& Of(Game& game);

    void Initialize(const std::string& appId, std::function<void()> onComplete = {});
    bool initialized() const { return initialized_; }

    struct Banner {
        std::string unitId;
        BannerSize size = BannerSize::Standard;
        BannerPosition position = BannerPosition::Top;
        Ref<GameObject> box;  // on screen once loaded
        bool destroyed = false;
    };
    std::shared_ptr<Banner> CreateBanner(const std::string& unitId, BannerSize size, BannerPosition position);
    void LoadBanner(const std::shared_ptr<Banner>& banner);
    void DestroyBanner(const std::shared_ptr<Banner>& banner);

    // An interstitial or rewarded interstitial.
    struct FullScreenAd {
        std::string unitId;
        bool rewarded = false;
        enum class State { Loading, Loaded, Failed, Shown } state = State::Loading;
        std::function<void()> onClosed;
        std::function<void(int amount, const std::string& type)> onReward;
        bool IsLoaded() const { return state == State::Loaded; }
    };
    // `onLoaded(ok)` runs when the load reports.
    std::shared_ptr<FullScreenAd> LoadInterstitial(const std::string& unitId,
                                                   std::function<void(bool ok)> onLoaded = {});
    std::shared_ptr<FullScreenAd> LoadRewardedInterstitial(const std::string& unitId,
                                                           std::function<void(bool ok)> onLoaded = {});
    // Shows a loaded ad; returns false when it is not loaded.
    bool Show(const std::shared_ptr<FullScreenAd>& ad);

    // The rewarded-video service: one video at a time, reported through events.
    struct RewardedVideoEvents {
        std::function<void()> onLoaded, onOpened, onStarted, onClosed, onLeftApplication;
        std::function<void(const std::string& message)> onFailedToLoad;
        std::function<void(int amount, const std::string& type)> onRewarded;
    };
    RewardedVideoEvents& rewardedVideoEvents() { return videoEvents_; }
    void LoadRewardedVideo(const std::string& unitId);
    bool RewardedVideoLoaded() const { return videoLoaded_; }
    bool ShowRewardedVideo();

    int shownCount() const { return shown_; }

private:
    std::shared_ptr<FullScreenAd> Load(const std::string& unitId, bool rewarded, std::function<void(bool)> onLoaded);

    Game* game_ = nullptr;
    bool initialized_ = false;
    RewardedVideoEvents videoEvents_;
    bool videoLoaded_ = false;
    int videoLoads_ = 0;  // a newer load makes older reports stale
    int shown_ = 0;
};

}  // namespace ms
