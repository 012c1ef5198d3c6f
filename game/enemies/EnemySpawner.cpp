/*
 * Each enabling makes a new copy of the template at this object's position but unrotated,
 * whichever way the spawner faces; without a template nothing happens.
 */
#include "game/enemies/EnemySpawner.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void EnemySpawner::OnEnable() {
    if (Enemey) game().Instantiate(*Enemey, transform().position(), Quat::Identity());
}

void RegisterEnemySpawner(Registry& registry) {
    registry.Class<EnemySpawner>("EnemySpawner").Field("Enemey", &EnemySpawner::Enemey);
}

}  // namespace ms
