#pragma once
// An editable one-line text: a touch or click focuses it, typed UTF-8 text is
// appended (up to `characterLimit` characters, 0 for no limit), Backspace
// removes the last character, Return ends the edit.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class InputField : public Behaviour {
public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0;
    bool interactable = true;
    Ref<Text> textComponent;  // shows `text` (or the placeholder when empty)
    bool focused = false;

    void Focus() { if (interactable) focused = true; }
    void EndEdit() { focused = false; }
    void Type(const std::string& utf8);  // appends within the limit
    void Backspace();                    // removes one whole character
    void LateUpdate() override;
};

}  // namespace ms
