/*
 * Carries the player's movement over to this object: Start measures the gap between them and
 * LateUpdate adds it back every frame.
 */
#include "game/player/cameraball.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void cameraball::Start() {
    // Camera (0, 5, -10) and player (0, 1, 0) give (0, 4, -10), replacing any offset set before.
    if (player) offset = transform().position() - player->transform().position();
}

void cameraball::LateUpdate() {
    if (player) transform().SetPosition(player->transform().position() + offset);
}

void Registercameraball(Registry& registry) {
    registry.Class<cameraball>("cameraball")
        .Field("player", &cameraball::player)
        .Field("offset", &cameraball::offset);
}

}  // namespace ms
