#pragma once
// Brings one enemy into the level where it stands when it becomes active.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class EnemySpawner : public Behaviour {
public:
    Ref<GameObject> Enemey;  // template

    void OnEnable() override;
};

}  // namespace ms
