#pragma once
// A scrolling area: `content` is moved inside the view's rectangle by drags
// and the wheel; `position` is 0 at the start and 1 at the end of the content.
// The layout places the content at its start and then moves it (up, or left
// for a horizontal view) by `position` of the length it exceeds the view by;
// what lies outside the view is clipped and takes no touches.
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
