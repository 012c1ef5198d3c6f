#pragma once
// The settings that decide whether the simulated ad networks fill and how a
// shown video ends.
#include <string>

#include "kit/ads/ad_types.hpp"

namespace ms {

class Game;

// How the simulated networks behave. Each value comes from the settings
// ("ads.network_a.fill", "ads.network_b.fill", "ads.load_seconds",
// "ads.show_seconds", "ads.close_seconds", "ads.video_outcome") unless a
// script has set it for this run ("setshared AdNetworks.fillB 0", or by the
// network's name: "setshared AdNetworkB.videoOutcome skipped").
struct AdNetworksShared {
    int fillA = -1;            // 1: the first network fills every request, 0: none; -1: the setting
    int fillB = -1;            // the same for the second network's placements
    double loadSeconds = -1;   // real seconds until a load reports
    double showSeconds = -1;   // real seconds an ad plays before it can be closed
    double closeSeconds = -1;  // real seconds a finished ad stays before it closes by itself
    std::string videoOutcome;  // how a shown video ends: "finished", "skipped" or "failed"
};

struct AdBehaviour {
    bool fillA = true, fillB = true;
    double loadSeconds = 0.5, showSeconds = 3, closeSeconds = 1;
    AdResult videoOutcome = AdResult::Finished;
};

AdBehaviour AdSettings(Game& game);
AdResult ParseAdResult(const std::string& text);

}  // namespace ms
