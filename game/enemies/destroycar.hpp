#pragma once
// A car the player destroys once: its box collider goes off, a wreck takes
// its place, the enemy it hid comes out, its map marker is cleared, and the
// car is removed a second later.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class destroycar : public Behaviour {
public:
    static constexpr double kRemoveSeconds = 1.0;

    Ref<GameObject> spawnCar;  // template
    Ref<GameObject> Enemy;

    void OnTriggerEnter(Collider& other) override;

private:
    void RemoveCar();
};

}  // namespace ms
