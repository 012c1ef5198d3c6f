/*
 * Registers LayoutAlternative with its group name, the one value that content sets on it.
 */
#include "engine/ui/layout_alternative.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterLayoutAlternative(Registry& registry) {
    registry.Class<LayoutAlternative>("LayoutAlternative")
        .Field("group", &LayoutAlternative::group);
}

}  // namespace ms
