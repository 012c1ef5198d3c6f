#pragma once
// Three seconds after start, the first mesh on the object or its children
// takes the material `New` (a material name of the renderer: "glow", "blink", ...).
#include <string>

#include "engine/core/component.hpp"

namespace ms {

class material_change : public Behaviour {
public:
    static constexpr double kDelay = 3;

    std::string New = "default";

    void Start() override;

private:
    void Change();
};

}  // namespace ms
