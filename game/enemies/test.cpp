/*
 * Builds a test grid through the shared MakeGrid.
 */
#include "game/enemies/test.hpp"

#include "engine/content/registry.hpp"

namespace ms {

// The default 10 by 4 makes 40 copies each time it is enabled.
void test::OnEnable() { MakeGrid("test", cude, w, h); }

void Registertest(Registry& registry) {
    registry.Class<test>("test")
        .Field("cude", &test::cude)
        .Field("w", &test::w)
        .Field("h", &test::h);
}

}  // namespace ms
