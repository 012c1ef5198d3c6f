#pragma once
// A text element of the on-screen UI.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class Text : public Behaviour {
public:
    std::string text;
    int fontSize = 24;
    Vec3 color{1, 1, 1};
};

}  // namespace ms
