#pragma once
// A text element of the on-screen UI.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

class Text : public Behaviour {
public:
    std::string text;
    int fontSize = 24;
    Vec3 color{1, 1, 1};
    TextAlign alignment = TextAlign::Center;
};

// Shows a number as decimal text; an unset text element is skipped.
inline void ShowNumber(const Ref<Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace ms
