/*
 * Start remembers each renderer together with its material name, and Restore later reads those two
 * lists back. In between, trigger hits lead to Blast, which darkens the renderers and schedules a
 * Restore carrying that blast's number. A later blast raises the number, so an earlier pending
 * call finds itself outdated and does nothing.
 */
#include "game/effects/building_glow.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void building_glow::Start() {
    // Both lists are emptied and refilled together, so index i stands for the same renderer in
    // each; Restore depends on that pairing.
    renderers_.clear();
    Current_Material.clear();
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        renderers_.emplace_back(renderer);
        Current_Material.push_back(renderer->material.str());
    }
    Total_materials = static_cast<int>(Current_Material.size());
    CurrentPosition = transform().position();
    CurrentRotation = transform().localEulerAngles();
    count = 0;
}

void building_glow::OnTriggerEnter(Collider& other) {
    GameObject& hitter = other.gameObject();
    // Already on its way out: it hit something else first this frame.
    if (hitter.IsRemoved()) return;
    if (hitter.CompareTag("E_Plane")) {
        game().Destroy(hitter);
        // The count rises before the comparison, so the 30th plane itself sets off the blast.
        // Blast puts the count back to 0, so the next one by planes takes another 30.
        if (++count >= kPlaneHits) Blast();
    } else if (hitter.CompareTag("missile")) {
        game().Destroy(hitter);
        Blast();
    }
}

void building_glow::Blast() {
    const Vec3 at = transform().position();
    if (Blast_particles) {
        GameObject& effect = game().Instantiate(*Blast_particles, {at.x, at.y - buidling_down, at.z}, Quat::Identity());
        game().Destroy(effect, kParticleSeconds);
    }
    log().Info("before");
    // A renderer may have gone since Start, so each reference is checked before use.
    for (const Ref<MeshRenderer>& renderer : renderers_)
        if (renderer) renderer->material = blackMaterial;
    dark_ = true;
    count = 0;
    // The number is captured by value. With blasts at 0 s and 2 s, the call at 3 s carries 1,
    // finds blasts_ at 2 and returns; the call at 5 s carries 2 and restores.
    const int blast = ++blasts_;
    Invoke([this, blast] { Restore(blast); }, kDarkSeconds);
}

// Only the last blast's call restores, so a blast during the dark time keeps the building dark for its own 3 s.
void building_glow::Restore(int blast) {
    if (blast != blasts_) return;
    // Current_Material is a public, registered field whose length can be changed from outside, so
    // the loop stops at the shorter list.
    for (std::size_t i = 0; i < renderers_.size() && i < Current_Material.size(); ++i)
        if (renderers_[i]) renderers_[i]->material = Current_Material[i];
    dark_ = false;
}

void Registerbuilding_glow(Registry& registry) {
    registry.Class<building_glow>("building_glow")
        .Field("Blast_particles", &building_glow::Blast_particles)
        .Field("blackMaterial", &building_glow::blackMaterial)
        .Field("buidling_down", &building_glow::buidling_down)
        .Field("Current_Material", &building_glow::Current_Material)
        .Field("Total_materials", &building_glow::Total_materials)
        .Field("CurrentPosition", &building_glow::CurrentPosition)
        .Field("CurrentRotation", &building_glow::CurrentRotation)
        .Field("count", &building_glow::count)
        .ReadOnly("dark", &building_glow::Dark)
        .Op("Blast", &building_glow::Blast);
}

}  // namespace ms
