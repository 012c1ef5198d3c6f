#pragma once
// A building that can be blown up for the mission objective: 20 hits of the
// robot's energy plane ("E_Plane", each a short glow) or one rocket ("Rocket")
// blast it. A blast counts toward the objective, swaps the intact building for
// the wreck (removed 4 s later) and stops its mini-map marker. Scene events
// can ask for a blast at a given number of hits (30, 6 or 10).
#include <cstdint>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/fx/particle_system.hpp"

namespace ms {

class Shop_blaster : public Behaviour {
public:
    static constexpr std::int32_t kPlaneHits = 20;
    static constexpr double kGlowSeconds = 0.3;
    static constexpr double kWreckSeconds = 4;

    Ref<GameObject> On_shop, Off_shop;
    Ref<ParticleSystem> Blast_particles, glow_particles;
    Ref<AudioSource> blast;
    std::int32_t count = 0;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void Blast();
    void StadiumBlast() { BlastAt(30); }
    void BlastShop() { BlastAt(6); }
    void BlastPump() { BlastAt(10); }

private:
    void BlastAt(std::int32_t hits);
    void StopGlow();
};

}  // namespace ms
