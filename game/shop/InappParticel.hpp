#pragma once
// The shop's browse effects: four effect anchors, each replaying its effect
// after its own delay whenever its class's `particel_play` is set (at start
// and on every browse step).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class AudioSource;

// One `particel_play` per effect class, for the whole run.
template <int N>
struct InappParticelShared {
    bool particel_play = false;
};

template <int N>
class InappParticelOf : public Behaviour {
public:
    Ref<GameObject> Particle;
    Ref<AudioSource> ExplodeSound;

    void Start() override;
    void FixedUpdate() override;

private:
    Routine Replay();
};

using InappParticel = InappParticelOf<0>;
using InappParticel1 = InappParticelOf<1>;
using InappParticel2 = InappParticelOf<2>;
using InappParticel3 = InappParticelOf<3>;

// Asks all four effects to replay.
void InappParticelReplayAll(Game& game);

}  // namespace ms
