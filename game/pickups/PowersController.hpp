#pragma once
// Three power buttons with a number of uses each: every press counts; while
// the count before the press is within the button's limit the button stays
// and its sound plays, after that the button is hidden. The fire ball and the
// fire serve twice, the magic spell seven times.
#include <cstdint>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class PowersController : public Behaviour {
public:
    static constexpr std::int32_t kFireBallLimit = 1;
    static constexpr std::int32_t kFireLimit = 1;
    static constexpr std::int32_t kSpellLimit = 6;

    Ref<GameObject> FireButton, FireBallButton, MegicSpellButton;
    Ref<AudioSource> Sound_Fire, Sound_FireBall, Sound_Spell;
    std::int32_t fireBall = 0, fire = 0, spell = 0;

    void FireBall_Power() { Use(fireBall, kFireBallLimit, FireBallButton, Sound_FireBall); }
    void Fire_Power() { Use(fire, kFireLimit, FireButton, Sound_Fire); }
    void MegicSpell_Power() { Use(spell, kSpellLimit, MegicSpellButton, Sound_Spell); }

private:
    void Use(std::int32_t& counter, std::int32_t limit, const Ref<GameObject>& button,
             const Ref<AudioSource>& sound);
};

}  // namespace ms
