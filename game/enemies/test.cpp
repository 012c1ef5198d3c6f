#include "game/enemies/test.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"

namespace ms {

void test::OnEnable() {
    if (!cude) return;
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
