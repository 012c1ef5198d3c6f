#include "engine/ui/scroll_view.hpp"

#include <algorithm>

namespace ms {

void ScrollView::ScrollBy(float delta) { position = std::clamp(position + delta, 0.0f, 1.0f); }

}  // namespace ms
