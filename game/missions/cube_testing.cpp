/*
 * Removes its object when the player enters; no objective is counted here.
 */
#include "game/missions/cube_testing.hpp"

#include "engine/content/registry.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void cube_testing::OnTriggerEnter(Collider& other) {
    // Other colliders, such as those of enemies, leave the cube in place.
    if (!IsPlayer(other)) return;
    game().Destroy(gameObject());
}

void RegisterCube_testing(Registry& registry) { registry.Class<cube_testing>("cube_testing").Field("Key", &cube_testing::Key); }

}  // namespace ms
