#pragma once
// Keeps the background music silent from the start when the player turned
// it off in an earlier run ("SoundVal" 1); the menu's toggle switches it
// later.
#include "engine/core/component.hpp"

namespace ms {

class MusicSetting : public Behaviour {
public:
    void Awake() override;
};

}  // namespace ms
