#pragma once
// Four lines of text that a character's description holds for its dialogue.
#include <string>

namespace ms {

struct TextDialogue {
    std::string textLine1, textLine2, textLine3, textLine4;
};

}  // namespace ms
