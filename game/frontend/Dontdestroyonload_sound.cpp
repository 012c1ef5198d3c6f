/*
 * Finds duplicates by counting objects that share the tag: Awake judges and removes, and Start
 * makes only a surviving Dontdestroyonload_sound persistent.
 */
#include "game/frontend/Dontdestroyonload_sound.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"

namespace ms {
namespace {

// The object itself is in the count, so 1 means it is alone and 2 means another copy exists.
bool OthersCarryTheTag(Game& game, const GameObject& self) {
    return game.FindGameObjectsWithTag(self.tag).size() > 1;
}

}  // namespace

void Dontdestroyonload_sound::Awake() {
    duplicate_ = OthersCarryTheTag(game(), gameObject());
    if (duplicate_) game().Destroy(gameObject());
}

void Dontdestroyonload_sound::Start() {
    if (!duplicate_) game().DontDestroyOnLoad(gameObject());
}

void DontDestroOnload::Awake() {
    if (OthersCarryTheTag(game(), gameObject())) game().Destroy(gameObject());
}

void RegisterDontdestroyonload_sound(Registry& registry) {
    registry.Class<Dontdestroyonload_sound>("Dontdestroyonload_sound");
    registry.Class<DontDestroOnload>("DontDestroOnload");
}

}  // namespace ms
