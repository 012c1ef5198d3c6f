/*
 * Fills a flat grid with copies of one template on behalf of the behaviours derived from it, after
 * checking the template and the size.
 */
#include "game/enemies/TestGrid.hpp"

#include <fmt/format.h>

#include "engine/core/game.hpp"
#include "engine/core/log.hpp"

namespace ms {

void TestGrid::MakeGrid(std::string_view className, const Ref<GameObject>& cell, int width, int height) {
    if (!cell) return;
    // Widened before multiplying, since 70000 by 70000 would overflow an int. Exactly 10000
    // copies, such as 100 by 100, still pass.
    if (static_cast<long long>(width) * height > kMaxCopies) {
        log().Warning(fmt::format("{} {}: a grid of {} by {} is too big", className, gameObject().Path(), width,
                                  height));
        return;
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            game().Instantiate(*cell, Vec3{static_cast<float>(x), static_cast<float>(y), 0}, Quat::Identity());
}

}  // namespace ms
