/*
 * Turns its object a little each frame, scaled by the frame's length.
 */
#include "game/enemies/vRotateObject.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace ms {

// At 90 degrees per second, a 0.02 s frame turns 1.8 degrees.
void vRotateObject::Update() { transform().Rotate(rotationSpeed * time().deltaTime); }

void RegistervRotateObject(Registry& registry) {
    registry.Class<vRotateObject>("vRotateObject").Field("rotationSpeed", &vRotateObject::rotationSpeed);
}

}  // namespace ms
