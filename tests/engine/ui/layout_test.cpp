// UiLayout: rectangles from anchors, pivot, size and offset; the canvas scale
// on phone and desktop screens; which elements are collected and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ms {
namespace {

using ui_test::At;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::Rect;

// One tree covers the ways a rectangle can be made: fixed at a corner, stretched over one or both
// axes, nested, placed through a parent without a RectTransform, and scrolled. The tests share its
// names and numbers, so changing an element here changes their expected values.
class UiLayout : public ::testing::Test {
protected:
    void SetUp() override {
        game_.log().SetEcho(false);
        GameObject& canvas = MakeCanvas(game_, "Canvas");
        // Offsets count upwards in y while the resulting rectangles count down from the top. On
        // 1280 by 720 this element's top is 720 - 20 - 50 = 650.
        MakeElement(game_, "BottomLeft", canvas, At(0, 0, {100, 50, 0}, {10, 20, 0}));
        MakeElement(game_, "TopRight", canvas, At(1, 1, {100, 50, 0}, {-10, -20, 0}));
        // With stretched anchors the size is added to the anchored span: 1280 - 20 = 1260 wide and
        // 720 - 20 = 700 high, centred, which leaves a margin of 10 on each side.
        MakeElement(game_, "Inset", canvas, Rect{{0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, {-20, -20, 0}, {}});
        MakeElement(game_, "TopBar", canvas, Rect{{0, 1, 0}, {1, 1, 0}, {0.5f, 1, 0}, {0, 80, 0}, {}});
        GameObject& panel = MakeElement(game_, "Panel", canvas, At(0.5f, 0.5f, {400, 200, 0}));
        MakeElement(game_, "Close", panel, At(0, 1, {50, 50, 0}, {5, -5, 0}));
        // Fill passes its parent's rectangle on unchanged. Panel covers x 440 to 840 and y 260 to
        // 460, so Dot in the bottom-right corner lands at 840 - 10 = 830 and 460 - 10 = 450.
        GameObject& fill = game_.CreateObject("Fill", &panel.transform());  // no RectTransform
        MakeElement(game_, "Dot", fill, At(1, 0, {10, 10, 0}));

        GameObject& view = MakeElement(game_, "List", canvas, At(0, 0, {200, 200, 0}));
        GameObject& content = MakeElement(game_, "Rows", view, Rect{{0, 1, 0}, {1, 1, 0}, {0.5f, 1, 0}, {0, 600, 0}, {}});
        // The view covers y 520 to 720. A quarter of the 400 hidden pixels moves the rows up by
        // 100, so their top goes from 520 to 420.
        auto& scroll = view.AddComponent<ScrollView>();
        scroll.content = &content;
        scroll.position = 0.25f;  // of the 400 pixels the rows exceed the view by
    }
    Game game_;
};

TEST_F(UiLayout, RectanglesFollowAnchorsPivotSizeAndOffsetOnEveryScreen) {
    struct Case {
        const char* element;
        ScreenSize screen;
        ScreenRect expected;
    };
    // The canvas scale is 1 on the first two and 2 on the third. For Close on the big screen, the
    // panel becomes 800 by 400 at (880, 520), and the doubled offset of 10 gives (890, 530).
    const ScreenSize landscape{1280, 720}, portrait{720, 1280}, big{2560, 1440};
    const std::vector<Case> cases = {
        {"/Canvas", landscape, {0, 0, 1280, 720}},
        {"/Canvas/BottomLeft", landscape, {10, 650, 100, 50}},
        {"/Canvas/TopRight", landscape, {1170, 20, 100, 50}},
        {"/Canvas/Inset", landscape, {10, 10, 1260, 700}},
        {"/Canvas/TopBar", landscape, {0, 0, 1280, 80}},
        {"/Canvas/Panel", landscape, {440, 260, 400, 200}},
        {"/Canvas/Panel/Close", landscape, {445, 265, 50, 50}},
        {"/Canvas/Panel/Fill/Dot", landscape, {830, 450, 10, 10}},
        {"/Canvas/List/Rows", landscape, {0, 420, 200, 600}},
        // Portrait keeps the shorter side's scale (1): corners stay in the corners at the same size.
        {"/Canvas/BottomLeft", portrait, {10, 1210, 100, 50}},
        {"/Canvas/TopRight", portrait, {610, 20, 100, 50}},
        {"/Canvas/TopBar", portrait, {0, 0, 720, 80}},
        {"/Canvas/Panel/Close", portrait, {165, 545, 50, 50}},
        // Twice the reference: sizes and offsets double.
        {"/Canvas/TopRight", big, {2340, 40, 200, 100}},
        {"/Canvas/Inset", big, {20, 20, 2520, 1400}},
        {"/Canvas/Panel/Close", big, {890, 530, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " on " + std::to_string(int(c.screen.width)) + "x" +
                     std::to_string(int(c.screen.height)));
        const ScreenRect r = LayoutRect(*game_.FindAny(c.element), c.screen);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

// The expected scale is the smaller of shorter side / 720 and longer side / 1280, in either
// orientation. For 1024 by 768 the shorter side alone would give 1.07 and push the 1280 reference
// width off the screen, so 1024 / 1280 = 0.8 wins. For 1080 by 2400 it is 1080 / 720 = 1.5, below
// 1.875.
TEST_F(UiLayout, TheCanvasScaleMatchesTheShorterSideAndKeepsTheReferenceOnScreen) {
    struct Case {
        ScreenSize screen;
        float scale;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, 1},     {{720, 1280}, 1},   {{2560, 1440}, 2},  {{1080, 2400}, 1.5f},
        {{1024, 768}, 0.8f},  {{1920, 600}, 600.0f / 720}, {{640, 360}, 0.5f},
    };
    const Canvas& canvas = *game_.FindAny("/Canvas")->GetComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.width)) + "x" + std::to_string(int(c.screen.height)));
        EXPECT_FLOAT_EQ(CanvasScale(canvas, c.screen), c.scale);
    }
}

TEST_F(UiLayout, CollectsActiveElementsOfLiveCanvasesBySortingOrderThenTreeOrder) {
    // Overlay is created before Back but has the higher sorting order, 5 against -1, so creation
    // order alone would give the wrong list. The fixture's canvas has order 0 and falls between
    // them.
    GameObject& overlay = MakeCanvas(game_, "Overlay", 5);
    MakeElement(game_, "Banner", overlay, At(0.5f, 0.5f, {10, 10, 0}));
    GameObject& back = MakeCanvas(game_, "Back", -1);
    MakeElement(game_, "Sky", back, At(0.5f, 0.5f, {10, 10, 0}));
    GameObject& off = MakeCanvas(game_, "Off", 9);
    MakeElement(game_, "Hidden", off, At(0.5f, 0.5f, {10, 10, 0}));
    // Only the Canvas component is disabled and the object stays active, yet neither Off nor its
    // child may be collected.
    off.GetComponent<Canvas>()->SetEnabled(false);
    // Deactivating these two also takes out everything beneath them: Close, Fill and Dot, and
    // Rows.
    game_.FindAny("/Canvas/Panel")->SetActive(false);
    game_.FindAny("/Canvas/List")->SetActive(false);

    std::vector<std::string> names;
    for (const UiElement& e : CollectUi(game_, {1280, 720})) names.push_back(e.object->name);
    // Each canvas is an entry itself and comes before its children, which follow in the order they
    // were created.
    const std::vector<std::string> expected = {"Back",  "Sky",    "Canvas", "BottomLeft", "TopRight",
                                               "Inset", "TopBar", "Overlay", "Banner"};
    EXPECT_EQ(names, expected);
}

TEST_F(UiLayout, ScrolledContentIsClippedToItsView) {
    for (const UiElement& e : CollectUi(game_, {1280, 720})) {
        if (e.object->name != "Rows") continue;
        // The clip is the view's own rectangle, y 520 to 720, while the element's rectangle keeps
        // its full scrolled place from 420. Whoever draws or hit-tests the element has to combine
        // the two.
        EXPECT_FLOAT_EQ(e.clip.y, 520);
        EXPECT_FLOAT_EQ(e.clip.height, 200);
        EXPECT_FLOAT_EQ(e.rect.y, 420);
        return;
    }
    // Reached only when no element was named Rows. Without it the test would pass having checked
    // nothing.
    ADD_FAILURE() << "Rows not collected";
}

}  // namespace
}  // namespace ms
