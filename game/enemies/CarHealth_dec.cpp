/*
 * OnEnable puts the target in its waiting state, and the trigger callbacks then show or hide
 * Blastbutton as the player comes and goes. Blast is not called by either of them; it is
 * registered as an operation that can be run by name. Each reference is optional and is checked
 * before use.
 */
#include "game/enemies/CarHealth_dec.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void CarHealth_dec::OnEnable() {
    // Both effects are stopped here so that neither runs until Blast starts it.
    if (Blast_particles) Blast_particles->Stop();
    if (blast) blast->Stop();
    if (remote) remote->SetActive(true);
}

void CarHealth_dec::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player") && Blastbutton) Blastbutton->SetActive(true);
}

void CarHealth_dec::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player") && Blastbutton) Blastbutton->SetActive(false);
}

void CarHealth_dec::Blast() {
    if (blast) blast->Play();
    if (remote) remote->SetActive(false);
    if (Blast_particles) Blast_particles->Play();
    if (On_Object) On_Object->SetActive(false);
    if (Off_Object) Off_Object->SetActive(true);
    // The counter lives in state shared through the game object, so components elsewhere, such as
    // IconDestroy, react to this increment without knowing the target.
    game().Shared<GameHandlerShared>().NOK += 1;
    if (btn1) btn1->SetActive(false);
}

void RegisterCarHealth_dec(Registry& registry) {
    registry.Class<CarHealth_dec>("CarHealth_dec")
        .Field("On_Object", &CarHealth_dec::On_Object)
        .Field("Off_Object", &CarHealth_dec::Off_Object)
        .Field("Blast_particles", &CarHealth_dec::Blast_particles)
        .Field("Blastbutton", &CarHealth_dec::Blastbutton)
        .Field("blast", &CarHealth_dec::blast)
        .Field("remote", &CarHealth_dec::remote)
        .Field("btn1", &CarHealth_dec::btn1)
        .Op("Blast", &CarHealth_dec::Blast);
}

}  // namespace ms
