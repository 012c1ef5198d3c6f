#pragma once
// Starts the first ad network's service when its object starts.
#include "engine/core/component.hpp"

namespace ms {

class StartInitilaze : public Behaviour {
public:
    void Start() override;
};

}  // namespace ms
