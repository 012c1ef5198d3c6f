/*
 * Steps a scroll view's position and registers the component, with that step as an operation.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"

namespace ms {

// At 0.9 a delta of 0.3 gives 1, not 1.2.
void ScrollView::ScrollBy(float delta) { position = std::clamp(position + delta, 0.0f, 1.0f); }

void RegisterScrollView(Registry& registry) {
    registry.Class<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("position", &ScrollView::position)
        .Op("ScrollBy", &ScrollView::ScrollBy);
}

}  // namespace ms
