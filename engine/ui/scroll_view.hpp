#pragma once
// A scrolling area: `content` is moved inside the view's rectangle by drags
// and the wheel; `position` is 0 at the start and 1 at the end of the content.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/game_object.hpp"

namespace ms {

class ScrollView : public Behaviour {
public:
    Ref<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    float position = 0;

    void ScrollBy(float delta);  // in fractions of the scrollable length, clamped to 0..1
};

}  // namespace ms
