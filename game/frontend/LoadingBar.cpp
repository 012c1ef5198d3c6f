/*
 * Grows the fill of the Image on its own object, if there is one.
 */
#include "game/frontend/LoadingBar.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace ms {

void LoadingBar::Start() {
    if (auto* image = GetComponent<Image>()) image->fillAmount = 0;
}

void LoadingBar::Update() {
    auto* image = GetComponent<Image>();
    if (!image) return;
    // At 0.02 s a frame and duration 4 the step is 0.005; a duration of 0 or less fills the bar in
    // one update.
    const float step = duration > 0 ? time().deltaTime / duration : 1.0f;
    image->fillAmount = std::min(1.0f, image->fillAmount + step);
}

void RegisterLoadingBar(Registry& registry) {
    registry.Class<LoadingBar>("LoadingBar")
        .Field("duration", &LoadingBar::duration);
}

}  // namespace ms
