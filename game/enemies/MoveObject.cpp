/*
 * Awake draws one index, and Update applies that entry as a velocity, scaled by frame time so the
 * speed does not depend on the frame rate.
 */
#include "game/enemies/MoveObject.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void MoveObject::Awake() {
    if (MovementDirection.empty()) return;
    _randomPosition = game().random().Range(0, static_cast<int>(MovementDirection.size()));
}

void MoveObject::Update() {
    // The index and the list are both registered fields, so the range is checked every frame; an
    // empty list fails it too, since 0 >= 0.
    if (_randomPosition < 0 || _randomPosition >= static_cast<int>(MovementDirection.size())) return;
    transform().Translate(MovementDirection[_randomPosition] * time().deltaTime);
}

void RegisterMoveObject(Registry& registry) {
    registry.Class<MoveObject>("MoveObject")
        .Field("MovementDirection", &MoveObject::MovementDirection)
        .Field("_randomPosition", &MoveObject::_randomPosition);
}

}  // namespace ms
