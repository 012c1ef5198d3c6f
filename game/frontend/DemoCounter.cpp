/*
 * Writes count into the label on each LateUpdate, so Add and Reset only change the number and
 * never touch the text.
 */
#include "game/frontend/DemoCounter.hpp"

#include <string>

#include "engine/content/registry.hpp"

namespace ms {

void DemoCounter::LateUpdate() {
    if (label) label->text = std::to_string(count);
}

void RegisterDemoCounter(Registry& registry) {
    registry.Class<DemoCounter>("DemoCounter")
        .Field("count", &DemoCounter::count)
        .Field("label", &DemoCounter::label)
        .Op("Add", &DemoCounter::Add)
        .Op("Reset", &DemoCounter::Reset);
}

}  // namespace ms
