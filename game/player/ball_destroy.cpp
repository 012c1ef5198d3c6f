/*
 * Counts trigger contacts with colliders tagged "fire" and has its own object destroyed when the
 * count reaches the limit.
 */
#include "game/player/ball_destroy.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void ball_destroy::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "fire") return;
    // Testing for equality asks for the removal once, even if more hits arrive afterwards.
    if (++count == kHits) game().Destroy(gameObject());
}

void Registerball_destroy(Registry& registry) {
    registry.Class<ball_destroy>("ball_destroy").Field("count", &ball_destroy::count);
}

}  // namespace ms
