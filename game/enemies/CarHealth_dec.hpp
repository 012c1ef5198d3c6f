#pragma once
// A remote-detonated target: standing at it shows the blast button, which
// swaps the intact target for its wreck and counts one objective.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class AudioSource;
class ParticleSystem;

class CarHealth_dec : public Behaviour {
public:
    Ref<GameObject> On_Object, Off_Object;
    Ref<ParticleSystem> Blast_particles;
    Ref<GameObject> Blastbutton;
    Ref<AudioSource> blast;
    Ref<GameObject> remote, btn1;

    void Blast();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ms
