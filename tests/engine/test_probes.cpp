// The engine suite's probe classes, registered by the suite's main.
#include "engine/content/registry.hpp"

namespace ms {
namespace content_test {
void RegisterContentProbes(Registry& registry);
void RegisterRecordProbes(Registry& registry);
}
namespace scenario_test {
void RegisterScenarioProbes(Registry& registry);
}

void RegisterTestProbes(Registry& registry) {
    content_test::RegisterContentProbes(registry);
    content_test::RegisterRecordProbes(registry);
    scenario_test::RegisterScenarioProbes(registry);
}

}  // namespace ms
