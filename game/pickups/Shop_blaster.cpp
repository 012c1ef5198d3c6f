/*
 * Tracks hits on a building and swaps it for its wreck when it is blasted. OnTriggerEnter sorts
 * what touched it: energy planes add to count and blast at the set number, a rocket blasts at
 * once. Scene operations reach the same Blast through BlastAt, which compares the shared count, so
 * they depend on the plane hits made so far.
 */
#include "game/pickups/Shop_blaster.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

void Shop_blaster::Start() {
    if (Blast_particles) Blast_particles->Stop();
    if (glow_particles) glow_particles->Stop();
    if (blast) blast->Stop();
    // Start silences the effects and clears the count, so a count set in the scene does not carry
    // into play.
    count = 0;
}

void Shop_blaster::StopGlow() {
    if (glow_particles) glow_particles->Stop();
}

void Shop_blaster::OnTriggerEnter(Collider& other) {
    GameObject& hit = other.gameObject();
    // A hit object is destroyed below; this test keeps one that is already removed from counting
    // again.
    if (hit.IsRemoved()) return;
    if (pickups::Tagged(hit, "E_Plane")) {
        count += 1;
        if (glow_particles) glow_particles->Play();
        game().Destroy(hit);
        Invoke(&Shop_blaster::StopGlow, kGlowSeconds);
        // Equality makes the 20th hit the one that blasts: hit 19 only glows, and hit 21 does not
        // blast again.
        if (count == kPlaneHits) {
            Blast();
            StopGlow();
        }
    } else if (pickups::Tagged(hit, "Rocket")) {
        Blast();
        game().Destroy(hit);
    }
}

void Shop_blaster::Blast() {
    pickups::CountTowardObjective(game());
    if (blast) blast->Play();
    if (Blast_particles) Blast_particles->Play();
    SetActive(Off_shop, true);
    SetActive(On_shop, false);
    pickups::ClearMarker(gameObject());
    // The wreck must be switched on first and is then given its 4 s to stand.
    if (Off_shop) game().Destroy(*Off_shop, kWreckSeconds);
}

void Shop_blaster::BlastAt(std::int32_t hits) {
    // An exact match is needed: BlastPump acts at count 10 and does nothing at 9 or 11.
    if (count == hits) Blast();
}

void RegisterShop_blaster(Registry& registry) {
    registry.Class<Shop_blaster>("Shop_blaster")
        .Field("On_shop", &Shop_blaster::On_shop)
        .Field("Off_shop", &Shop_blaster::Off_shop)
        .Field("Blast_particles", &Shop_blaster::Blast_particles)
        .Field("glow_particles", &Shop_blaster::glow_particles)
        .Field("blast", &Shop_blaster::blast)
        .Field("count", &Shop_blaster::count)
        .Op("Blast", &Shop_blaster::Blast)
        .Op("StadiumBlast", &Shop_blaster::StadiumBlast)
        .Op("BlastShop", &Shop_blaster::BlastShop)
        .Op("BlastPump", &Shop_blaster::BlastPump);
}

}  // namespace ms
