#pragma once
// The recipes of the game's clips: each returns raw float samples at
// synth::kSampleRate; the clip library levels and stores them.
#include "engine/audio/synth.hpp"

namespace ms::synth {

// Short effects (synth_effects.cpp).
Buffer Tick();
Buffer ButtonClick();
Buffer Coin();
Buffer Shot();
Buffer Missile();
Buffer Explosion();
Buffer TransformWhirr();
Buffer EngineLoop();

// Voice stings (synth_voice.cpp).
Buffer VoiceKill();
Buffer VoiceGo();
Buffer VoiceMission();

// Music (synth_music.cpp).
Buffer VictoryFanfare();
Buffer FailurePhrase();
Buffer MusicLoop();

}  // namespace ms::synth
