/*
 * Replays four shop effects, each on request through a flag shared by its class. Start or
 * InappParticelReplayAll raises the flag; FixedUpdate lowers it and starts Replay, which waits the
 * class's delay before spawning the effect and playing the sound. The template number N picks both
 * the flag and the delay.
 */
#include "game/shop/InappParticel.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"

namespace ms {
namespace {

constexpr double kDelays[] = {1.3, 0.8, 1.7, 2.5};
constexpr double kEffectSeconds = 1.5;

}  // namespace

template <int N>
void InappParticelOf<N>::Start() {
    game().template Shared<InappParticelShared<N>>().particel_play = true;
}

template <int N>
void InappParticelOf<N>::FixedUpdate() {
    bool& play = game().template Shared<InappParticelShared<N>>().particel_play;
    if (!play) return;
    // Lowered before the routine starts, so one request gives one replay; requests made before the
    // next FixedUpdate merge into one.
    play = false;
    StartRoutine(Replay());
}

template <int N>
Routine InappParticelOf<N>::Replay() {
    co_await Wait(kDelays[N]);
    if (Particle) {
        GameObject& copy = game().Instantiate(*Particle, transform().position(), Quat::Identity());
        game().Destroy(copy, kEffectSeconds);
    }
    if (ExplodeSound) ExplodeSound->Play();
}

void InappParticelReplayAll(Game& game) {
    game.Shared<InappParticelShared<0>>().particel_play = true;
    game.Shared<InappParticelShared<1>>().particel_play = true;
    game.Shared<InappParticelShared<2>>().particel_play = true;
    game.Shared<InappParticelShared<3>>().particel_play = true;
}

template <int N>
static void RegisterOne(Registry& registry, const char* name) {
    registry.Class<InappParticelOf<N>>(name)
        .Field("Particle", &InappParticelOf<N>::Particle)
        .Field("ExplodeSound", &InappParticelOf<N>::ExplodeSound);
    registry.Shared<InappParticelShared<N>>(name)
        .Field("particel_play", &InappParticelShared<N>::particel_play);
}

// Another effect needs its own line here and in InappParticelReplayAll, and a delay in kDelays,
// which N indexes.
void RegisterInappParticel(Registry& registry) {
    RegisterOne<0>(registry, "InappParticel");
    RegisterOne<1>(registry, "InappParticel1");
    RegisterOne<2>(registry, "InappParticel2");
    RegisterOne<3>(registry, "InappParticel3");
}

}  // namespace ms
