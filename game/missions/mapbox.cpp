/*
 * Contact with the player removes this object and activates the enemy group.
 */
#include "game/missions/mapbox.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void mapbox::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Removal waits for the end of the frame, so `Enemies` can still be used below.
    game().Destroy(gameObject());
    SetActive(Enemies, true);
}

void RegisterMapbox(Registry& registry) { registry.Class<mapbox>("mapbox").Field("Enemies", &mapbox::Enemies); }

}  // namespace ms
