/*
 * Asks the browser whether it is online and reports a local-area network if so.
 */
#ifdef MECHSHIFT_WEB
#include <emscripten.h>

#include "engine/net/reachability.hpp"

namespace ms {

NetworkReachability DeviceReachability() {
    // Where navigator does not exist, the answer is online.
    const int online = EM_ASM_INT({ return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0; });
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace ms
#endif
