#pragma once
// An on-screen button. Its clicks run registered operations of components,
// bound in the content ("onClick": target object, "Class.Operation", argument).
#include <string>
#include <vector>

#include "engine/content/value.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

struct ClickBinding {
    Ref<GameObject> target;
    std::string className;
    std::string operation;
    Value argument;  // null when the operation takes none
};

// The UI element that holds the selection: the button clicked last.
struct UiSelection {
    Ref<GameObject> current;
};

class Button : public Behaviour {
public:
    bool interactable = true;
    std::vector<ClickBinding> onClick;
    // Held down by a pointer that is still over it; the renderer shows the pressed look.
    bool pressed = false;

    // As a player would press it: an interactable button that is shown queues
    // its click for the input step of the next frame; otherwise nothing happens.
    // Returns whether the click was queued.
    bool Press();
    // Runs the bindings now (the input step calls this).
    void Click();
};

}  // namespace ms
