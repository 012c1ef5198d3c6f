/*
 * Pays the player when the rocket's trigger meets scenery or a traffic car. OnTriggerEnter sorts
 * hits by tag and leaves the reward to Pay, which updates the stored score and spawns the prize.
 */
#include "game/enemies/RocketEnemyDestroy.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/store/store.hpp"

namespace ms {

namespace {
Routine Pause() { co_await Wait(2); }
}  // namespace

void RocketEnemyDestroy::Pay() {
    const Vec3 at = transform().position();
    // Only the height is replaced: a rocket at (4, 9, 7) shows its prize at (4, 2.3, 7).
    position = {at.x, kPrizeHeight, at.z};
    // The score is paid even when no prize template is set; a stored 40 becomes 50.
    store().SetInt("Score", store().GetInt("Score") + kCoins);
    if (Prise) game().Destroy(game().Instantiate(*Prise, position, Quat::Identity()), kPrizeSeconds);
}

void RocketEnemyDestroy::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("Environment")) {
        Pay();
    } else if (o.CompareTag("TrafficCar")) {
        Pay();
        game().Destroy(o);
    }
}

void RocketEnemyDestroy::RocketDestroy() { StartRoutine(Pause()); }

void RegisterRocketEnemyDestroy(Registry& registry) {
    registry.Class<RocketEnemyDestroy>("RocketEnemyDestroy")
        .Field("Prise", &RocketEnemyDestroy::Prise)
        .Field("position", &RocketEnemyDestroy::position)
        .Op("RocketDestroy", &RocketEnemyDestroy::RocketDestroy);
}

}  // namespace ms
