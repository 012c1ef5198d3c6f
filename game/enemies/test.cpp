#include "game/enemies/test.hpp"

#include <fmt/format.h>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"

namespace ms {

void test::OnEnable() {
    if (!cude) return;
    if (static_cast<long long>(w) * h > kMaxCopies) {
        log().Warning(fmt::format("{} {}: a grid of {} by {} is too big", "test", gameObject().Path(), w, h));
        return;
    }
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            game().Instantiate(*cude, Vec3{static_cast<float>(x), static_cast<float>(y), 0}, Quat::Identity());
}

void Registertest(Registry& registry) {
    registry.Class<test>("test")
        .Field("cude", &test::cude)
        .Field("w", &test::w)
        .Field("h", &test::h);
}

}  // namespace ms
