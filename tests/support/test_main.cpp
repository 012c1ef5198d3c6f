// The test suites' main: the game's classes are registered, then the suite's
// own probes (the engine suite has some; a suite without defines none), then
// GoogleTest runs.
#include <gtest/gtest.h>

#include "engine/content/registry.hpp"
#include "game/game_types.hpp"

namespace ms {
// Defined by a suite that registers probe classes of its own.
[[gnu::weak]] void RegisterTestProbes(Registry& registry);
}  // namespace ms

int main(int argc, char** argv) {
    ms::Registry& registry = ms::Registry::Instance();
    ms::RegisterGameTypes(registry);
    if (ms::RegisterTestProbes) ms::RegisterTestProbes(registry);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
