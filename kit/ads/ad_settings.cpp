/*
 * Merges two sources into one AdBehaviour: values a script has set for the run, and the game's
 * settings for whatever the script left unset. AdSettings builds the result afresh on each call,
 * so a changed value takes effect at the next call. RegisterAdSettings exposes the script-side
 * fields under a joint name and under one name per network.
 */
#include "kit/ads/ad_settings.hpp"

#include <algorithm>
#include <cctype>

#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"

namespace ms {

AdBehaviour AdSettings(Game& game) {
    const AdNetworksShared& script = game.Shared<AdNetworksShared>();
    const Settings& settings = game.settings();
    AdBehaviour b;
    // A scripted 0 or more wins over the setting. The setting is a number cut at 0.5, so 0.4 means
    // no fill and 1 fills.
    b.fillA = script.fillA >= 0 ? script.fillA != 0 : settings.GetDouble("ads.network_a.fill", 1.0) >= 0.5;
    b.fillB = script.fillB >= 0 ? script.fillB != 0 : settings.GetDouble("ads.network_b.fill", 1.0) >= 0.5;
    auto seconds = [&](double scripted, const char* key, double fallback) {
        // A scripted 0 counts as set, a negative one as unset. The outer max turns a setting of -2
        // into 0.
        return std::max(0.0, scripted >= 0 ? scripted : settings.GetDouble(key, fallback));
    };
    // b still holds its initial value here, so the defaults in AdBehaviour serve as the fallback.
    b.loadSeconds = seconds(script.loadSeconds, "ads.load_seconds", b.loadSeconds);
    b.showSeconds = seconds(script.showSeconds, "ads.show_seconds", b.showSeconds);
    b.closeSeconds = seconds(script.closeSeconds, "ads.close_seconds", b.closeSeconds);
    b.videoOutcome = ParseAdResult(script.videoOutcome.empty() ? settings.GetString("ads.video_outcome", "finished")
                                                                : script.videoOutcome);
    return b;
}

AdResult ParseAdResult(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "skipped") return AdResult::Skipped;
    if (lower == "failed") return AdResult::Failed;
    // Unknown or misspelt text, "skip" for example, counts as finished.
    return AdResult::Finished;
}

void RegisterAdSettings(Registry& registry) {
    registry.Shared<AdNetworksShared>("AdNetworks")
        .Field("fillA", &AdNetworksShared::fillA)
        .Field("fillB", &AdNetworksShared::fillB)
        .Field("loadSeconds", &AdNetworksShared::loadSeconds)
        .Field("showSeconds", &AdNetworksShared::showSeconds)
        .Field("closeSeconds", &AdNetworksShared::closeSeconds)
        .Field("videoOutcome", &AdNetworksShared::videoOutcome);
    // The same settings under each network's own name.
    registry.Shared<AdNetworksShared>("AdNetworkA")
        .Field("fill", &AdNetworksShared::fillA)
        .Field("loadSeconds", &AdNetworksShared::loadSeconds)
        .Field("showSeconds", &AdNetworksShared::showSeconds)
        .Field("closeSeconds", &AdNetworksShared::closeSeconds);
    // showSeconds and closeSeconds are the same members as above; the networks have no separate
    // timings.
    registry.Shared<AdNetworksShared>("AdNetworkB")
        .Field("fill", &AdNetworksShared::fillB)
        .Field("videoOutcome", &AdNetworksShared::videoOutcome)
        .Field("showSeconds", &AdNetworksShared::showSeconds)
        .Field("closeSeconds", &AdNetworksShared::closeSeconds);
}

}  // namespace ms
