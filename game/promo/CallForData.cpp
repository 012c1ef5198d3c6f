#include "game/promo/CallForData.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCallForData(Registry& registry) {
    registry.Shared<CallForDataShared>("CallForData")
        .Field("Fetched", &CallForDataShared::Fetched)
        .Field("InterstitialAdsCP", &CallForDataShared::InterstitialAdsCP)
        .Field("Banner", &CallForDataShared::Banner)
        .Field("interstitial", &CallForDataShared::interstitial)
        .Field("slider", &CallForDataShared::slider);
}

}  // namespace ms
