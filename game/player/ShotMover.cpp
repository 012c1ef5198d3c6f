/*
 * Copies the guide's rotation to the shot and pushes it along the guide's forward each frame;
 * until a guide is found, the shot is left as it is.
 */
#include "game/player/ShotMover.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {

void ShotMover::Update() {
    if (!tank_location) tank_location = game().FindWithTag(guideTag_);
    if (!tank_location) return;
    const Transform& guide = tank_location->transform();
    transform().SetRotation(guide.rotation());
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->AddForce(guide.forward() * kPush);
}

}  // namespace ms
