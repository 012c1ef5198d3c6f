/*
 * Start looks up one mesh renderer and one box collider in the object or its children; a rocket's
 * entry switches both off and books Restore to switch them on again. Either may be absent.
 */
#include "game/enemies/ENV_Again.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ms {

void ENV_Again::Start() {
    mesh_ = gameObject().GetComponentInChildren<MeshRenderer>(true);
    box_ = gameObject().GetComponentInChildren<BoxCollider>(true);
}

void ENV_Again::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Rocket")) return;
    // Only the two components are disabled, so the object itself stays active while Restore is
    // pending.
    if (mesh_) mesh_->SetEnabled(false);
    if (box_) box_->SetEnabled(false);
    Invoke(&ENV_Again::Restore, kOutSeconds);
}

void ENV_Again::Restore() {
    if (mesh_) mesh_->SetEnabled(true);
    if (box_) box_->SetEnabled(true);
}

void RegisterENV_Again(Registry& registry) { registry.Class<ENV_Again>("ENV_Again"); }

}  // namespace ms
