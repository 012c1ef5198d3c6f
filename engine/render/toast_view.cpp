/*
 * Copies toasts from the game's list as they appear, stamps each with the time of the Draw that
 * first saw it, and draws those not yet expired. seen_ is an index into the game's list, which is
 * expected only to grow during a game. Timing uses unscaled time, so toasts do not depend on the
 * time scale.
 */
#include "engine/render/toast_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/render/overlay_batch.hpp"
#include "engine/render/text_layout.hpp"

namespace ms {

void ToastView::Draw(const Game& game, OverlayBatch& batch) {
    const double now = game.time().unscaledTime;
    const auto& toasts = game.toasts();
    if (toasts.size() < seen_) seen_ = 0;  // a new game behind the same renderer
    for (; seen_ < toasts.size(); ++seen_) live_.push_back({toasts[seen_], now});
    std::erase_if(live_, [now](const Live& t) { return now - t.shownAt >= kShowSeconds; });

    const ScreenSize screen = batch.screen();
    // At 640 x 360 the scale is 0.5, and 13 pixels are raised to 14.
    const float scale = std::min(screen.width / 1280.0f, screen.height / 720.0f);
    // Small screens still get legible toasts.
    const float size = std::max(26 * scale, 14.0f), pad = size * 0.55f, gap = size * 0.3f;
    float bottom = screen.height * 0.9f;
    // Goes from newest to oldest: the newest has its bottom edge at 90% of the screen height and
    // older ones are placed above it.
    for (auto it = live_.rbegin(); it != live_.rend(); ++it) {
        const double left = kShowSeconds - (now - it->shownAt);
        // Opaque for the first 1.4 seconds, then fading: at 1.7 seconds 0.3 are left, which gives
        // 0.5.
        const float alpha = static_cast<float>(std::clamp(left / kFadeSeconds, 0.0, 1.0));
        const float maxWidth = screen.width * 0.8f;
        // Laid out only to measure the wrapped text, so the box needs a width but no position or
        // height.
        const TextLayout layout = batch.Layout({0, 0, maxWidth - 2 * pad, 0}, it->text, size, TextAlign::Center);
        const float textHeight = std::max(layout.height, size);
        const float width = std::min(maxWidth, layout.width + 2 * pad);
        const float height = textHeight + pad;
        const ScreenRect box{std::round((screen.width - width) / 2), std::round(bottom - height), std::round(width),
                             std::round(height)};
        batch.FillRect(box, {0.08f, 0.08f, 0.1f, 0.78f * alpha});
        batch.DrawText({box.x + pad, box.y, box.width - 2 * pad, box.height}, it->text, size, {1, 1, 1, alpha},
                       TextAlign::Center);
        bottom = box.y - gap;
    }
}

}  // namespace ms
