/*
 * Counts the presses of three power buttons and decides at each press whether it still serves. The
 * three operations in the header pass their own counter, limit, button and sound to Use, which
 * holds the whole rule, so the powers share no state.
 */
#include "game/pickups/PowersController.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

// The counter is taken by reference, so the press is recorded in the caller's field.
void PowersController::Use(std::int32_t& counter, std::int32_t limit, const Ref<GameObject>& button,
                           const Ref<AudioSource>& sound) {
    // Judged before counting: with limit 1, presses 1 and 2 see 0 and 1 and play the sound, press
    // 3 sees 2 and hides the button.
    const bool spent = counter > limit;
    counter += 1;
    SetActive(button, !spent);
    if (!spent && sound) sound->Play();
}

void RegisterPowersController(Registry& registry) {
    registry.Class<PowersController>("PowersController")
        .Field("FireButton", &PowersController::FireButton)
        .Field("FireBallButton", &PowersController::FireBallButton)
        .Field("MegicSpellButton", &PowersController::MegicSpellButton)
        .Field("Sound_Fire", &PowersController::Sound_Fire)
        .Field("Sound_FireBall", &PowersController::Sound_FireBall)
        .Field("Sound_Spell", &PowersController::Sound_Spell)
        .Field("fireBall", &PowersController::fireBall)
        .Field("fire", &PowersController::fire)
        .Field("spell", &PowersController::spell)
        .Op("FireBall_Power", &PowersController::FireBall_Power)
        .Op("Fire_Power", &PowersController::Fire_Power)
        .Op("MegicSpell_Power", &PowersController::MegicSpell_Power);
}

}  // namespace ms
