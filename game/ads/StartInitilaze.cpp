/*
 * Brings up the first ad network when its component starts, passing a completion callback that
 * does nothing.
 */
#include "game/ads/StartInitilaze.hpp"

#include "engine/content/registry.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

void StartInitilaze::Start() { AdNetworkA::Of(game()).Initialize("", [] {}); }

void RegisterStartInitilaze(Registry& registry) {
    registry.Class<StartInitilaze>("StartInitilaze");
}

}  // namespace ms
