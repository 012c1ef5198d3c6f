// UiButton: a press as a player makes it queues the click for the next frame's
// input step, only on an interactable button that is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "game/frontend/DemoCounter.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One press runs both bindings, so the count changes by 5 - 2 = 3. A result of 5 or -2 would mean
// that only one of them ran. The label path lets the counter write its value into the Counter
// text.
constexpr const char* kScene = R"({"objects": [
  {"name": "Game", "components": [{"class": "DemoCounter", "fields": {"label": "/Canvas/Counter"}}]},
  {"name": "Canvas", "children": [
    {"name": "Counter", "components": [{"class": "Text"}]},
    {"name": "Add", "components": [{"class": "Button", "fields": {"onClick": [
        {"target": "/Game", "call": "DemoCounter.Add", "arg": 5},
        {"target": "/Game", "call": "DemoCounter.Add", "arg": -2}]}}]}]}
]})";

// Each test gets its own game built from kScene. The two pointers refer to components inside
// game_, so they are valid only while the game and those objects live.
class UiButton : public ::testing::Test {
protected:
    void SetUp() override {
        game_.log().SetEcho(false);
        std::string error;
        ASSERT_TRUE(BuildSceneFromJson(game_, kScene, "buttons.json", error)) << error;
        counter_ = game_.FindObjectOfType<DemoCounter>();
        button_ = game_.FindAny("/Canvas/Add")->GetComponent<Button>();
        // The assertion stops a test here if either lookup came back null, before its body uses
        // the pointers.
        ASSERT_TRUE(counter_ && button_);
    }
    Game game_;
    DemoCounter* counter_ = nullptr;
    Button* button_ = nullptr;
};

TEST_F(UiButton, APressRunsEveryBindingWithItsArgumentOnTheNextFrame) {
    ASSERT_TRUE(button_->Press());
    // Press has only queued the click, so the count is still 0 until a frame runs. The second
    // frame below shows that a click is used up once: the count stays 3 rather than going to 6.
    EXPECT_EQ(counter_->count, 0);
    game_.Frame(kFrame);
    EXPECT_EQ(counter_->count, 3);
    EXPECT_EQ(game_.FindAny("/Canvas/Counter")->GetComponent<Text>()->text, "3");
    game_.Frame(kFrame);
    EXPECT_EQ(counter_->count, 3);
}

TEST_F(UiButton, OnlyAnInteractableShownButtonTakesAPress) {
    struct Case {
        const char* what;
        bool interactable, enabled, buttonShown, canvasShown;
        bool takes;
    };
    // After the first row, each row switches off one condition only, so a failure names the
    // condition that was ignored. In the last row the button's own flag stays on and only its
    // parent canvas is hidden.
    const std::vector<Case> cases = {
        {"ready", true, true, true, true, true},
        {"not interactable", false, true, true, true, false},
        {"disabled", true, false, true, true, false},
        {"hidden", true, true, false, true, false},
        {"canvas hidden", true, true, true, false, false},
    };
    GameObject& canvas = *game_.FindAny("/Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counter_->count = 0;
        button_->interactable = c.interactable;
        button_->SetEnabled(c.enabled);
        button_->gameObject().SetActive(c.buttonShown);
        canvas.SetActive(c.canvasShown);
        // The refusal must show in the return value, and the frame after it confirms that a
        // refused press left nothing queued: the count reset to 0 stays 0, where an accepted one
        // gives 3.
        EXPECT_EQ(button_->Press(), c.takes);
        game_.Frame(kFrame);
        EXPECT_EQ(counter_->count, c.takes ? 3 : 0);
        button_->interactable = true;
        button_->SetEnabled(true);
        button_->gameObject().SetActive(true);
        canvas.SetActive(true);
    }
}

TEST_F(UiButton, AButtonHiddenBeforeTheInputStepDropsItsClick) {
    // The press is accepted because the button is still shown. Hiding it before the frame means
    // the state has to be looked at again when the queued click is delivered, not only when it is
    // made.
    ASSERT_TRUE(button_->Press());
    button_->gameObject().SetActive(false);
    game_.Frame(kFrame);
    EXPECT_EQ(counter_->count, 0);
}

TEST_F(UiButton, AGoneTargetIsLoggedAndTheRestStillRuns) {
    GameObject& spare = game_.CreateObject("Spare");
    spare.AddComponent<DemoCounter>();
    // The bindings on the spare object stand first and last, around the two live ones. A count of
    // 3 therefore shows that a gone target at the front does not stop the bindings behind it.
    button_->onClick.insert(button_->onClick.begin(), ClickBinding{&spare, "DemoCounter", "Add", Value(1)});
    button_->onClick.push_back(ClickBinding{&spare, "DemoCounter", "Add", Value(10)});
    game_.Destroy(spare);
    // This frame runs before the press, so the target is already gone when the click is queued.
    game_.Frame(kFrame);
    ASSERT_TRUE(button_->Press());
    game_.Frame(kFrame);
    EXPECT_EQ(counter_->count, 3);
    EXPECT_TRUE(game_.log().Contains("button /Canvas/Add: the target of DemoCounter.Add is gone"));
}

}  // namespace
}  // namespace ms
