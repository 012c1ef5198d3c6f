#pragma once
// Chains objectives: once the mini-map marker on its own object has lost its
// target (the objective there is done), `NextEnemyOn` is shown.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class MiniMapMarker;

class nextenemy : public Behaviour {
public:
    Ref<GameObject> NextEnemyOn;

    void Awake() override;
    void LateUpdate() override;

private:
    Ref<MiniMapMarker> marker_;
};

}  // namespace ms
