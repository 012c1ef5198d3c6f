/*
 * Start finds the parent to switch off and the sound to play, and a weapon's entry then does
 * everything else in one pass: spawn the copies, play the sound, book the clean-up, deactivate the
 * parent. The wreck is kept in dumyforCar because DestroyThings needs it later.
 */
#include "game/enemies/Fire_Reaction.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/HazardTags.hpp"

namespace ms {

void Fire_Reaction::Start() {
    // Without a parent, MainpParent keeps the value it already had.
    if (Transform* parent = transform().parent()) MainpParent = &parent->gameObject();
    firehitCount = 0;
    if (GameObject* bomb = game().FindWithTag("bomb")) blast = bomb->GetComponent<AudioSource>();
}

void Fire_Reaction::OnTriggerEnter(Collider& other) {
    GameObject& hitter = other.gameObject();
    if (!IsPlayerWeapon(hitter)) return;
    // Only a rocket is used up by the hit; an object tagged "E_Plane" is left in place.
    if (hitter.CompareTag("Rocket")) game().Destroy(hitter);
    const Vec3 at = transform().position();
    const Quat rotation = transform().rotation();
    // The coins take the target's x and z but a fixed world height, so a target at y = 5 still
    // drops them at 1.3.
    if (coins) coin = &game().Instantiate(*coins, Vec3{at.x, kCoinHeight, at.z}, rotation);
    if (spawnCar) dumyforCar = &game().Instantiate(*spawnCar, at, rotation);
    if (blast) blast->Play();
    // A delayed call still runs once the target is switched off.
    Invoke(&Fire_Reaction::DestroyThings, kClearSeconds);
    if (MainpParent) MainpParent->SetActive(false);
}

void Fire_Reaction::DestroyThings() {
    // DestroyThings is also a registered operation and can be run before a hit, when there is no
    // wreck yet, so both references are checked.
    if (particles) game().Destroy(*particles);
    if (dumyforCar) game().Destroy(*dumyforCar);
}

void RegisterFire_Reaction(Registry& registry) {
    registry.Class<Fire_Reaction>("Fire_Reaction")
        .Field("MainpParent", &Fire_Reaction::MainpParent)
        .Field("spawnCar", &Fire_Reaction::spawnCar)
        .Field("blast", &Fire_Reaction::blast)
        .Field("particles", &Fire_Reaction::particles)
        .Field("dumyforCar", &Fire_Reaction::dumyforCar)
        .Field("coin", &Fire_Reaction::coin)
        .Field("coins", &Fire_Reaction::coins)
        .Field("firehitCount", &Fire_Reaction::firehitCount)
        .Op("DestroyThings", &Fire_Reaction::DestroyThings);
}

}  // namespace ms
