/*
 * Swaps the material of a single mesh through one delayed call that Start schedules.
 */
#include "game/player/material_change.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ms {

void material_change::Start() { Invoke(&material_change::Change, kDelay); }

void material_change::Change() {
    // `New` is read only now, so a change made to it during the delay still counts.
    if (MeshRenderer* mesh = gameObject().GetComponentInChildren<MeshRenderer>(true)) mesh->material = New;
}

void Registermaterial_change(Registry& registry) {
    registry.Class<material_change>("material_change").Field("New", &material_change::New);
}

}  // namespace ms
