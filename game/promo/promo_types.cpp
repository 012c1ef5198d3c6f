// The promotion client's class-level fields, as scenarios see them.
#include "engine/content/registry.hpp"
#include "game/promo/CallForData.hpp"

namespace ms {

void RegisterPromoShared(Registry& registry) {
    registry.Shared<CallForDataShared>("CallForData")
        .Field("Fetched", &CallForDataShared::Fetched)
        .Field("InterstitialAdsCP", &CallForDataShared::InterstitialAdsCP)
        .Field("Banner", &CallForDataShared::Banner)
        .Field("interstitial", &CallForDataShared::interstitial)
        .Field("slider", &CallForDataShared::slider);
}

}  // namespace ms
