/*
 * Switches off the AudioSource on its own object in Awake when the stored value is 1; a missing
 * value reads as 2 and changes nothing.
 */
#include "game/frontend/MusicSetting.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/store/store.hpp"

namespace ms {

void MusicSetting::Awake() {
    if (store().GetInt("SoundVal", 2) != 1) return;
    if (auto* music = GetComponent<AudioSource>()) music->SetEnabled(false);
}

void RegisterMusicSetting(Registry& registry) { registry.Class<MusicSetting>("MusicSetting"); }

}  // namespace ms
