// LayoutCheck: which controls a finger can reach, and the faults found in
// them: too small, outside the safe area, overlapping, under an ad placement
// or under an overlay drawn over the whole UI.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/touch_controls.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_alternative.hpp"
#include "engine/ui/layout_check.hpp"
#include "engine/ui/reserved_area.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ms {
namespace {

using Kind = LayoutProblem::Kind;
using ui_test::At;
using ui_test::MakeCanvas;
using ui_test::MakeElement;

// Adds a button that takes its size from rect. The checks below depend on creation order as well
// as on position, since a later sibling is drawn over an earlier one.
GameObject& AddButton(Game& game, GameObject& parent, const std::string& name, const ui_test::Rect& rect) {
    GameObject& o = MakeElement(game, name, parent, rect);
    o.AddComponent<Button>();
    return o;
}

// Runs the check and reduces each problem to its kind and the text "control other", so that whole
// results compare with ==. With no other party the text keeps its trailing space, as in "/C/A ",
// and the expected values must have it too. The order of CheckLayout's results is kept, so
// expected lists are order-sensitive.
std::vector<std::pair<Kind, std::string>> Found(const Game& game, ScreenSize screen,
                                                const std::vector<OverlayArea>& overlays = {}) {
    LayoutRules rules;
    rules.overlays = overlays;
    std::vector<std::pair<Kind, std::string>> found;
    for (const LayoutProblem& p : CheckLayout(game, screen, rules)) found.emplace_back(p.kind, p.control + " " + p.other);
    return found;
}

TEST(LayoutCheck, FindsEachFaultOfTheControlsAFingerCanReach) {
    struct Case {
        const char* name;
        std::function<void(Game&, GameObject&)> build;
        ScreenSize screen;
        std::vector<std::pair<Kind, std::string>> expected;
        // It comes last and has a default, so a row without overlays can leave it out.
        std::vector<OverlayArea> overlays = {};
    };
    // At a canvas scale of 1 on both screens, the sizes and offsets in the rows can be read as
    // pixels.
    const ScreenSize wide{1280, 720}, tall{720, 1280};
    const std::vector<Case> cases = {
        {"apart and large enough",
         [](Game& g, GameObject& c) {
             // At uses the anchor as the pivot too, so with (0, 0) the offset places the
             // bottom-left corner. A spans x 60 to 160 and B starts at 161, which leaves them just
             // apart.
             AddButton(g, c, "A", At(0, 0, {100, 100, 0}, {60, 60, 0}));
             AddButton(g, c, "B", At(0, 0, {100, 100, 0}, {161, 60, 0}));  // one pixel apart
         },
         wide, {}},
        {"overlapping",
         [](Game& g, GameObject& c) {
             // A spans x 60 to 160 and B 140 to 240, so they share 20 pixels. B is a TouchButton,
             // which shows that the two kinds of control are checked against each other.
             AddButton(g, c, "A", At(0, 0, {100, 100, 0}, {60, 60, 0}));
             MakeElement(g, "B", c, At(0, 0, {100, 100, 0}, {140, 60, 0})).AddComponent<TouchButton>();
         },
         wide, {{Kind::Overlaps, "/C/A /C/B"}}},
        {"too small on one side",
         [](Game& g, GameObject& c) { AddButton(g, c, "A", At(0.5f, 0.5f, {200, 40, 0})); },
         wide, {{Kind::TooSmall, "/C/A "}}},
        {"under an ad placement",
         [](Game& g, GameObject& c) {
             // Both hang from the top edge: the button starts 60 below it and the reserved area 50
             // below it, so the area reaches into the button once it is more than 10 high.
             AddButton(g, c, "A", At(0.5f, 1, {100, 100, 0}, {0, -60, 0}));
             MakeElement(g, "Ad", c, At(0.5f, 1, kBannerSize, {0, -50, 0})).AddComponent<ReservedArea>();
         },
         wide, {{Kind::UnderAd, "/C/A /C/Ad"}}},
        {"under an overlay, and one just clear of it",
         [](Game& g, GameObject& c) {
             // Overlay rectangles are in screen pixels with y running down from the top. The map
             // covers x 1080 to 1280 and y 0 to 160. A spans x 1120 to 1220 and y 60 to 160,
             // inside it, while B spans y 161 to 261.
             AddButton(g, c, "A", At(1, 1, {100, 100, 0}, {-60, -60, 0}));    // the top-right corner
             AddButton(g, c, "B", At(1, 1, {100, 100, 0}, {-60, -161, 0}));   // one pixel below the map
         },
         wide, {{Kind::UnderOverlay, "/C/A Map"}}, {{"Map", {1080, 0, 200, 160}}}},
        {"pushed past the screen's edge",
         [](Game& g, GameObject& c) { AddButton(g, c, "A", At(1, 0, {100, 100, 0}, {20, 60, 0})); },
         wide, {{Kind::OutsideSafeArea, "/C/A "}}},
        {"under a panel that takes touches: out of reach, so not checked",
         [](Game& g, GameObject& c) {
             // Without the panel this row would have faults to report: Small is only 20 by 20, and
             // it spans x 630 to 650 inside Other's 620 to 720.
             AddButton(g, c, "Small", At(0.5f, 0.5f, {20, 20, 0}));
             AddButton(g, c, "Other", At(0.5f, 0.5f, {100, 100, 0}, {30, 0, 0}));
             // Anchors from 0 to 1 with a zero size stretch the panel over the whole canvas. It is
             // created last, so it lies above both buttons.
             GameObject& panel = MakeElement(g, "Panel", c, {{0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, {0, 0, 0}, {}});
             panel.AddComponent<Image>().raycastTarget = true;
         },
         wide, {}},
        {"a button inside a larger one is part of it",
         [](Game& g, GameObject& c) {
             // Inner lies wholly within Outer, and as siblings the two would count as overlapping.
             // Being parent and child is what exempts them.
             GameObject& outer = AddButton(g, c, "Outer", At(0.5f, 0.5f, {300, 300, 0}));
             AddButton(g, outer, "Inner", At(0.5f, 0.5f, {100, 100, 0}));
         },
         wide, {}},
        {"hidden controls are not there",
         [](Game& g, GameObject& c) {
             // Both buttons have the same rectangle, so B would overlap A completely if its
             // inactive state were ignored.
             AddButton(g, c, "A", At(0.5f, 0.5f, {100, 100, 0}));
             AddButton(g, c, "B", At(0.5f, 0.5f, {100, 100, 0})).SetActive(false);
         },
         wide, {}},
        {"alternatives of a group are checked one at a time, each with the rest of the screen",
         [](Game& g, GameObject& c) {
             const ui_test::Rect whole{{0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, {0, 0, 0}, {}};
             GameObject& first = MakeElement(g, "S1", c, whole);
             first.AddComponent<LayoutAlternative>().group = "sections";
             // A is 40 high, hence too small, and spans x 60 to 160. O below spans 140 to 240 and
             // belongs to no alternative, so it is checked with each of them: it overlaps A in the
             // first pass and B in the second. A and B also cover each other, but no problem is
             // expected for that pair because they are never up together.
             AddButton(g, first, "A", At(0, 0, {100, 40, 0}, {60, 60, 0}));
             // The second's panel would take the touches meant for the first's button, were both up.
             GameObject& second = MakeElement(g, "S2", c, whole);
             second.AddComponent<LayoutAlternative>().group = "sections";
             second.AddComponent<Image>().raycastTarget = true;
             AddButton(g, second, "B", At(0, 0, {100, 100, 0}, {60, 60, 0}));
             AddButton(g, c, "O", At(0, 0, {100, 100, 0}, {140, 60, 0}));
         },
         wide,
         {{Kind::TooSmall, "/C/S1/A "}, {Kind::Overlaps, "/C/S1/A /C/O"}, {Kind::Overlaps, "/C/S2/B /C/O"}}},
        {"a portrait place replaces the landscape one",
         [](Game& g, GameObject& c) {
             AddButton(g, c, "A", At(0, 0, {100, 100, 0}, {60, 60, 0}));
             // At this landscape place B would span x 560 to 660 on the 720 wide screen, well
             // clear of A. The expected overlap can only come from the PortraitRect being used.
             GameObject& b = AddButton(g, c, "B", At(1, 0, {100, 100, 0}, {-60, 60, 0}));
             auto& turned = b.AddComponent<PortraitRect>();
             turned.anchorMin = turned.anchorMax = {0, 0, 0};
             turned.size = {100, 100, 0};
             turned.offset = {100, 60, 0};
         },
         tall, {{Kind::Overlaps, "/C/A /C/B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row keeps the controls of one row from affecting the next. The
        // canvas is named C, which is where the /C paths in the expected values come from.
        Game game;
        game.log().SetEcho(false);
        c.build(game, MakeCanvas(game, "C"));
        EXPECT_EQ(Found(game, c.screen, c.overlays), c.expected);
    }
}

TEST(LayoutCheck, TheSafeAreaPlacesTheCanvasAndBoundsItsControls) {
    Game game;
    game.log().SetEcho(false);
    GameObject& canvas = MakeCanvas(game, "C");
    // Corner sits exactly in the top-left corner of the safe area and must not be reported, so
    // touching the edge is allowed. Out is moved 10 units to the right, past the right edge.
    AddButton(game, canvas, "Corner", At(0, 1, {100, 100, 0}));
    AddButton(game, canvas, "Out", At(1, 1, {100, 100, 0}, {10, 0, 0}));
    // The first two insets are the left and the top one, as the corner's x of 40 and y of 30 show.
    // The area left over is 1240 by 690.
    game.Shared<SafeAreaInsets>() = {40, 30, 0, 0};
    // The canvas scales by the safe area's shorter side (690 of 720) and places its children in it.
    const ScreenRect corner = LayoutRect(*game.Find("Corner"), {1280, 720});
    EXPECT_FLOAT_EQ(corner.x, 40);
    EXPECT_NEAR(corner.y, 30, 1e-3);
    EXPECT_NEAR(corner.width, 100 * 690.0f / 720, 1e-3);
    const std::vector<std::pair<Kind, std::string>> expected = {{Kind::OutsideSafeArea, "/C/Out "}};
    EXPECT_EQ(Found(game, {1280, 720}), expected);
}

}  // namespace
}  // namespace ms
