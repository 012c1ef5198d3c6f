/*
 * Registers a component that carries no code, so content can name it.
 */
#include "game/enemies/firepartical.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Registerfirepartical(Registry& registry) { registry.Class<firepartical>("firepartical"); }

}  // namespace ms
