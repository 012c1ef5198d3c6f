#pragma once
// The car form's camera: it follows the car from one of several views, and
// ChangeView switches to the next. Its object carries the tag "CarCamera".
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class CarCamera : public Behaviour {
public:
    Ref<GameObject> target;  // the car or tank it follows
    int view = 0;
    int viewCount = 2;

    void SetTarget(Ref<GameObject> newTarget) { target = std::move(newTarget); }
    void ChangeView() { view = viewCount > 0 ? (view + 1) % viewCount : 0; }
};

}  // namespace ms
