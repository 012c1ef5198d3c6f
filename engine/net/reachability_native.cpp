/*
 * Walks the system's interface list and reports a local-area network as soon as one usable
 * interface turns up.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/net/reachability.hpp"

namespace ms {

NetworkReachability DeviceReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry may have no address, and an interface can be up without running, so each
        // condition is tested.
        up = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace ms
