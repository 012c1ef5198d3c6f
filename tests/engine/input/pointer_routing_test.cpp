// PointerRouting: a pointer goes to the topmost UI element that takes input
// and keeps it until it goes up; one that no element takes touches the scene
// object under it through the active camera.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "tests/engine/input/router_fixture.hpp"

namespace ms {
namespace {

using input_test::RouterTest;
using ui_test::At;

// Sends pointer events through the router and checks who receives them: a button, a scroll view, a
// panel or an object in the scene. Buttons add their amounts to the fixture's counter_, while
// TouchCount counts the touches on a scene box. Amounts of 1, 10 and 100 make the sum show which
// buttons clicked. `pressed` and the scroll position change as events arrive, but clicks and scene
// touches come in the next frame's input step, so tests call Frame() before reading the counts.
class TouchCount : public Behaviour {
public:
    int touches = 0;
    void OnPointerDown() override { ++touches; }
};

class PointerRouting : public RouterTest {
protected:
    // A camera at the origin looking down +Z, and a box straight ahead of it.
    TouchCount& AddSceneBox() {
        game_.CreateObject("Camera").AddComponent<Camera>();
        GameObject& box = game_.CreateObject("Box");
        // Straight ahead of the camera is the middle of the screen, so a tap at (640, 360) hits
        // the box and one at (1270, 710) passes beside it.
        box.transform().localPosition = {0, 0, 5};
        box.AddComponent<BoxCollider>();
        return box.AddComponent<TouchCount>();
    }
};

TEST_F(PointerRouting, AButtonClicksOnceOnAReleaseOverIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> moves;  // the last one is where it is released
        bool pressedAtEnd;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"tap", {{640, 360}}, true, 1},
        {"slide within", {{600, 340}, {700, 390}}, true, 1},
        {"leave and release outside", {{700, 360}, {900, 360}}, false, 0},
        {"leave and come back", {{900, 360}, {650, 365}}, true, 1},
    };
    // Covers x 540..740 and y 310..410, so the moves to x 900 leave it and the others stay inside.
    Button& button = AddButton("Ok", At(0.5f, 0.5f, {200, 100, 0}), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counter_->count = 0;
        Down(640, 360);
        EXPECT_TRUE(button.pressed);
        for (auto [x, y] : c.moves) Move(x, y);
        EXPECT_EQ(button.pressed, c.pressedAtEnd);
        Up(c.moves.back().first, c.moves.back().second);
        EXPECT_FALSE(button.pressed);
        EXPECT_EQ(counter_->count, 0) << "the click waits for the next frame's input step";
        // Runs more than the one frame a click needs, so a click that repeated in later frames
        // would show in the count.
        Frame(3);
        EXPECT_EQ(counter_->count, c.clicks);
    }
}

TEST_F(PointerRouting, TheTopmostElementTakesTheTap) {
    AddButton("Under", At(0.5f, 0.5f, {200, 100, 0}), 1);
    // Over covers x 590..690 inside Under's 540..740, which leaves x 560 to Under alone.
    AddButton("Over", At(0.5f, 0.5f, {100, 100, 0}), 10);
    Tap(640, 360);
    Tap(560, 360);  // only Under reaches here
    Frame();
    EXPECT_EQ(counter_->count, 11);

    // A canvas sorted lower is below, though it comes later in the tree.
    GameObject& back = ui_test::MakeCanvas(game_, "Back", -1);
    // Fills the whole screen but lies below both buttons. The centre tap gives Over's 10 and the
    // corner tap gives 100, so the sum is 110.
    AddButton("Backdrop", At(0.5f, 0.5f, {1280, 720, 0}), 100, &back);
    counter_->count = 0;
    Tap(640, 360);
    Tap(100, 100);
    Frame();
    EXPECT_EQ(counter_->count, 110);
}

TEST_F(PointerRouting, AButtonThatCannotBePressedLetsTheTapThroughToWhatIsBelow) {
    struct Case {
        const char* what;
        bool interactable, enabled, shown;
    };
    const std::vector<Case> cases = {
        {"not interactable", false, true, true},
        {"disabled", true, false, true},
        {"hidden", true, true, false},
    };
    AddButton("Under", At(0.5f, 0.5f, {200, 100, 0}), 1);
    // Has the same rectangle as Under, so a tap reaches Under only if this button lets it through.
    Button& over = AddButton("Over", At(0.5f, 0.5f, {200, 100, 0}), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counter_->count = 0;
        over.interactable = c.interactable;
        over.SetEnabled(c.enabled);
        over.gameObject().SetActive(c.shown);
        Tap(640, 360);
        Frame();
        EXPECT_EQ(counter_->count, 1);
        EXPECT_FALSE(over.pressed);
        // Puts all three settings back, so each case has a single reason for refusing the tap.
        over.interactable = true;
        over.SetEnabled(true);
        over.gameObject().SetActive(true);
    }

    TouchCount& box = AddSceneBox();
    // With both buttons refusing, nothing in the UI takes the tap and it goes on to the scene.
    game_.FindAny("/Canvas/Under")->GetComponent<Button>()->interactable = false;
    over.interactable = false;
    counter_->count = 0;
    Tap(640, 360);
    Frame();
    EXPECT_EQ(counter_->count, 0);
    EXPECT_EQ(box.touches, 1);
}

TEST_F(PointerRouting, APanelThatTakesTouchesShieldsWhatIsBelowItAndAPlainImageDoesNot) {
    TouchCount& box = AddSceneBox();
    // Sits in the top left corner, x 0..100 and y 0..100. The panel is added after it and covers
    // the screen, so it lies above this button.
    AddButton("Under", At(0, 1, {100, 100, 0}), 1);
    GameObject& panel = ui_test::MakeElement(game_, "Panel", *canvas_, At(0.5f, 0.5f, {1280, 720, 0}));
    Image& shade = panel.AddComponent<Image>();
    for (bool takesTouches : {true, false}) {
        SCOPED_TRACE(takesTouches ? "panel" : "plain image");
        counter_->count = 0;
        box.touches = 0;
        // This flag alone decides whether the image takes touches; its size and place stay the
        // same in both rounds.
        shade.raycastTarget = takesTouches;
        Tap(50, 50);    // on the button below
        Tap(640, 360);  // on the box in the scene below
        Frame();
        EXPECT_EQ(counter_->count, takesTouches ? 0 : 1);
        EXPECT_EQ(box.touches, takesTouches ? 0 : 1);
    }
}

TEST_F(PointerRouting, ATapOutsideTheUiTouchesTheObjectInFrontOfTheCamera) {
    TouchCount& box = AddSceneBox();
    AddButton("Corner", At(0, 1, {100, 100, 0}), 1);

    Tap(640, 360);
    EXPECT_EQ(box.touches, 0) << "OnPointerDown comes in the next frame's input step";
    Frame();
    EXPECT_EQ(box.touches, 1);

    // Neither tap may reach the box: the first misses it, and the second is taken by the button
    // and goes no further.
    Tap(1270, 710);  // beside the box
    Tap(50, 50);     // on the button
    Frame();
    EXPECT_EQ(box.touches, 1);
    EXPECT_EQ(counter_->count, 1);
}

TEST_F(PointerRouting, TheLeftMouseButtonFiresOnlyWhenTheSceneTookThePress) {
    AddButton("Ok", At(0.5f, 0.5f, {200, 100, 0}), 1);
    // Pointer id 0 is the mouse here, and the 7 used below is a finger.
    Down(640, 360, 0);
    Frame();
    EXPECT_FALSE(input().GetButton("Fire1"));
    Up(640, 360, 0);

    Down(100, 100, 0);
    Frame();
    EXPECT_TRUE(input().GetButtonDown("Fire1"));
    // The press is new for one frame only, but the button stays held until the release.
    Frame();
    EXPECT_TRUE(input().GetButton("Fire1"));
    Up(100, 100, 0);
    Frame();
    EXPECT_TRUE(input().GetButtonUp("Fire1"));
    EXPECT_FALSE(input().GetButton("Fire1"));

    Down(100, 100, 7);  // a finger on the scene touches, it does not fire
    Frame();
    EXPECT_FALSE(input().GetButton("Fire1"));
}

TEST_F(PointerRouting, DraggingAScrollViewScrollsItAndItsButtonsDoNotClick) {
    GameObject& view = ui_test::MakeElement(game_, "List", *canvas_, At(0.5f, 0.5f, {200, 200, 0}));
    // Hangs from the view's top edge and is 600 pixels tall in a view of 200, which leaves 400 to
    // scroll.
    GameObject& rows = ui_test::MakeElement(game_, "Rows", view, {{0, 1, 0}, {1, 1, 0}, {0.5f, 1, 0}, {0, 600, 0}, {}});
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content = &rows;
    Button& row = AddButton("Row", {{0, 1, 0}, {1, 1, 0}, {0.5f, 1, 0}, {0, 100, 0}, {}}, 1, &rows);
    // The view spans y 260..460; the rows can scroll 400 pixels.

    Down(640, 300);
    EXPECT_TRUE(row.pressed);
    // The finger goes up 100 pixels in all, and 100 of 400 is the 0.25 expected. Once the drag
    // scrolls the list, the row loses its press, so the release does not click.
    Move(640, 250);
    Move(640, 200);
    EXPECT_FALSE(row.pressed);
    EXPECT_FLOAT_EQ(scroll.position, 0.25f);
    Up(640, 200);
    Frame();
    EXPECT_EQ(counter_->count, 0);

    // The list is scrolled by 100 pixels, so the row now spans y 160..260 and this press misses
    // it.
    Down(640, 400);  // on the list, below the rows' buttons
    // Dragging down 600 pixels asks for far more than the 100 left to scroll back, so the position
    // stops at 0.
    Move(640, 1000);
    Up(640, 1000);
    EXPECT_FLOAT_EQ(scroll.position, 0);
}

}  // namespace
}  // namespace ms
