/*
 * Registers an empty component under the name content uses for it.
 */
#include "game/enemies/partical_trigger.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Registerpartical_trigger(Registry& registry) { registry.Class<partical_trigger>("partical_trigger"); }

}  // namespace ms
