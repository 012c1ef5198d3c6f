/*
 * The angles replace the current rotation instead of adding to it, so enabling the object again
 * brings it back to rotationSet.
 */
#include "game/enemies/AutoSetRotation.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void AutoSetRotation::OnEnable() { transform().SetRotation(Quat::Euler(rotationSet)); }

void RegisterAutoSetRotation(Registry& registry) {
    registry.Class<AutoSetRotation>("AutoSetRotation").Field("rotationSet", &AutoSetRotation::rotationSet);
}

}  // namespace ms
