#pragma once
// Steers a fired shot along its form's aim. The shots are spawned unrotated at
// the muzzle points; every frame the mover gives the shot the rotation of its
// guide (a marker on the firing form, found by the mover's tag while unset or
// removed) and pushes its physics body, if it has one, along the guide's
// forward. Shots in flight therefore turn with the form that fired them.
//
// A shot template may carry several movers with different guide tags: only the
// guide of the form on screen is found (hidden forms' markers are inactive), so
// one template serves every form that fires it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class ShotMover : public Behaviour {
public:
    static constexpr float kPush = 80;  // force along the guide's forward, every frame

    Ref<GameObject> tank_location;  // the guide

    void Update() override;

protected:
    explicit ShotMover(const char* guideTag) : guideTag_(guideTag) {}

private:
    const char* guideTag_;
};

}  // namespace ms
