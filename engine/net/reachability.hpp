#pragma once
// The device's network reachability. Natively: any network interface other
// than loopback that is up and running counts as a local-area network; in the
// browser: navigator.onLine. The setting "net.reachability" ("none", "wifi",
// "carrier") or the run's "Reachability.forced" (tests, scenarios) pins it.
#include <string>

namespace ms {

class Game;

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct ReachabilityShared {
    std::string forced;  // "" asks the device
};

NetworkReachability Reachability(Game& game);

// What the device itself reports (reachability_native.cpp, and the web build's).
NetworkReachability DeviceReachability();

}  // namespace ms
