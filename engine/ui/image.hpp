#pragma once
// An image element: a sprite or a flat colour, with a fill amount for bars.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class Image : public Behaviour {
public:
    std::string sprite;
    Vec3 color{1, 1, 1};
    float fillAmount = 1;  // 0..1
};

}  // namespace ms
