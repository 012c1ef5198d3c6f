#pragma once
// A panel of buttons that play the shop robot's actions, one per action
// name; the pressed one is shown selected.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Animator;

class Ui_Char_Panel : public Behaviour {
public:
    Ref<GameObject> character, acts_table, buttonPrefab, sel_btm;
    // Answers the action commands; looked up on `character` at start.
    Ref<Animator> actions;

    void Start() override;
    // Sends `action` to the robot and selects its button.
    void Act(const std::string& action);
};

}  // namespace ms
