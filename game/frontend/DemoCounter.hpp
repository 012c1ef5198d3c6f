#pragma once
// A small counter for the demo scene: buttons add to it or reset it, and a
// text shows it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class DemoCounter : public Behaviour {
public:
    int count = 0;
    Ref<Text> label;

    void Add(int amount) { count += amount; }
    void Reset() { count = 0; }
    void LateUpdate() override;
};

}  // namespace ms
