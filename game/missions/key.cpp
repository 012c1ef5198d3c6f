/*
 * Registers a component that holds data only.
 */
#include "game/missions/key.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterKey(Registry& registry) { registry.Class<key>("key").Field("Key", &key::Key); }

}  // namespace ms
