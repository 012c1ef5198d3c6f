#pragma once
// An image element: a sprite or a flat colour, with a fill amount for bars.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Behaviour {
public:
    std::string sprite;  // an image of the content folder, or a built-in shape ("round", "rounded": corners rounded)
    Vec3 color{1, 1, 1};
    float alpha = 1;
    float fillAmount = 1;  // 0..1, shown from the left, the bottom or clockwise from the top
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = false;  // takes touches itself, so nothing below it gets them (panels)
};

}  // namespace ms
