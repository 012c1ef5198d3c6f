#pragma once
// Keepers of one object across scenes, by its tag. Dontdestroyonload_sound
// (on the background music) keeps the first copy alive through scene changes
// and removes every later one; DontDestroOnload only removes later copies.
#include "engine/core/component.hpp"

namespace ms {

class Dontdestroyonload_sound : public Behaviour {
public:
    void Awake() override;
    void Start() override;

private:
    bool duplicate_ = false;
};

class DontDestroOnload : public Behaviour {
public:
    void Awake() override;
};

}  // namespace ms
