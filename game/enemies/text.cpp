#include "game/enemies/text.hpp"

#include <fmt/format.h>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"

namespace ms {

void text::OnEnable() {
    if (!block) return;
    if (static_cast<long long>(width) * height > kMaxCopies) {
        log().Warning(fmt::format("{} {}: a grid of {} by {} is too big", "text", gameObject().Path(), width, height));
        return;
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            game().Instantiate(*block, Vec3{static_cast<float>(x), static_cast<float>(y), 0}, Quat::Identity());
}

void Registertext(Registry& registry) {
    registry.Class<text>("text")
        .Field("block", &text::block)
        .Field("width", &text::width)
        .Field("height", &text::height);
}

}  // namespace ms
