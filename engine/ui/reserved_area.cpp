/*
 * Registers ReservedArea by name alone, as it has no fields.
 */
#include "engine/ui/reserved_area.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterReservedArea(Registry& registry) { registry.Class<ReservedArea>("ReservedArea"); }

}  // namespace ms
