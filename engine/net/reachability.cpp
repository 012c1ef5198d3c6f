/*
 * Answers how the network can be reached, taking the first source that gives a known word: the
 * run's forced value, then the setting, then the device.
 */
#include "engine/net/reachability.hpp"

#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"

namespace ms {

namespace {

// An empty or unknown word returns false and leaves out untouched, so the caller moves on to its
// next source.
bool Pinned(const std::string& value, NetworkReachability& out) {
    if (value == "none") out = NetworkReachability::NotReachable;
    else if (value == "carrier") out = NetworkReachability::ReachableViaCarrierDataNetwork;
    else if (value == "wifi") out = NetworkReachability::ReachableViaLocalAreaNetwork;
    else return false;
    return true;
}

}  // namespace

NetworkReachability Reachability(Game& game) {
    NetworkReachability pinned{};
    if (Pinned(game.Shared<ReachabilityShared>().forced, pinned)) return pinned;
    if (Pinned(game.settings().GetString("net.reachability"), pinned)) return pinned;
    return DeviceReachability();
}

void RegisterReachability(Registry& registry) {
    registry.Shared<ReachabilityShared>("Reachability")
        .Field("forced", &ReachabilityShared::forced);
}

}  // namespace ms
