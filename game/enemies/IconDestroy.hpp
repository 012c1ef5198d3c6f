#pragma once
// Clears the map markers of two pickups the first time the progress counter
// reaches `IconOff`.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class IconDestroy : public Behaviour {
public:
    Ref<GameObject> Bottle1, Health;
    int IconOff = 0;
    bool on_time = false;

    void LateUpdate() override;
};

}  // namespace ms
