/*
 * Builds a grid of buttons from a template, one per action name, and plays the action whose button
 * is clicked. Start makes the buttons and binds each click to Act with the action's name; Act
 * passes that name to the animator and moves the highlight. The name links it all: it is the
 * button's object name, its label, the click's argument and what the animator is told to play.
 */
#include "game/shop/Ui_Char_Panel.hpp"

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {
namespace {

constexpr std::array<const char*, 19> kActions = {
    "Idle",          "Idle2",       "Attack",   "WalkForwad",      "WalkForwad2",      "WalkBack",
    "TurnLeft",      "TurnRight",   "StrafeLeft", "StrafeRight",   "ChangeToWeels",    "MoveWeelsForwad",
    "MoveWeelsForwad2", "MoveWeelsBack", "ChangeToWalk", "Dead1",  "Dead2",            "Dead3",
    "Dead4"};
constexpr float kGreyIdle = 0.345f, kGreySelected = 0.5f;
// The buttons fill the table in rows of this many, each cell this big (reference pixels).
constexpr int kColumns = 5;
constexpr float kCellWidth = 136, kCellHeight = 105;

// A null button or one without an image is passed over, so callers need not check the old or new
// selection first.
void Paint(GameObject* button, float grey) {
    if (!button) return;
    if (auto* image = button->GetComponent<Image>()) {
        image->color = {grey, grey, grey};
        image->alpha = 1;
    }
}

}  // namespace

void Ui_Char_Panel::Start() {
    if (character) actions = character->GetComponent<Animator>();
    if (!buttonPrefab || !acts_table) return;
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        GameObject& copy = game().Instantiate(*buttonPrefab, &acts_table->transform());
        // Act finds the pressed button by this name, so it must equal the action exactly.
        copy.SetName(kActions[i]);
        copy.transform().localScale = {1, 1, 1};
        copy.SetActive(true);
        if (auto* rect = copy.GetComponent<RectTransform>()) {
            // Entry 7, for example, lands in column 2, row 1: its offset is 2 * 136 + 5 = 277
            // across and -(105 + 4) = -109, which is downwards from the table's top left corner.
            const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
            rect->anchorMin = rect->anchorMax = {0, 1, 0};
            rect->pivot = {0, 1, 0};
            rect->size = {kCellWidth - 10, kCellHeight - 8, 0};
            rect->offset = {column * kCellWidth + 5, -(row * kCellHeight + 4), 0};
        }
        if (copy.transform().childCount() > 0)
            if (auto* label = copy.transform().GetChild(0)->gameObject().GetComponent<Text>()) {
                label->text = kActions[i];
                label->fontSize = 12;
            }
        if (auto* button = copy.GetComponent<Button>())
            button->onClick = {ClickBinding{Ref<GameObject>(&gameObject()), "Ui_Char_Panel", "Act", Value(kActions[i])}};
        Paint(&copy, kGreyIdle);
        // The first button starts out highlighted, though Start plays no action for it.
        if (i == 0) {
            sel_btm = &copy;
            Paint(&copy, kGreySelected);
        }
    }
}

void Ui_Char_Panel::Act(const std::string& action) {
    if (actions) actions->Play(action);
    GameObject* pressed = nullptr;
    if (acts_table)
        for (Transform* child : acts_table->transform().children())
            if (child->gameObject().name == action) pressed = &child->gameObject();
    // The old button is greyed before the new one is painted, so pressing the selected button
    // again leaves it highlighted. An action with no matching button leaves nothing selected.
    Paint(sel_btm.get(), kGreyIdle);
    sel_btm = pressed;
    Paint(pressed, kGreySelected);
}

void RegisterUi_Char_Panel(Registry& registry) {
    registry.Class<Ui_Char_Panel>("Ui_Char_Panel")
        .Field("character", &Ui_Char_Panel::character)
        .Field("acts_table", &Ui_Char_Panel::acts_table)
        .Field("buttonPrefab", &Ui_Char_Panel::buttonPrefab)
        .Field("sel_btm", &Ui_Char_Panel::sel_btm)
        .Field("actions", &Ui_Char_Panel::actions)
        .Op("Act", &Ui_Char_Panel::Act);
}

}  // namespace ms
