// The UI pass over the scene: image fills, text, the pressed look of buttons,
// the caret, toasts and what OnGUI behaviours draw through the overlay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/overlay.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "render_fixture.hpp"

namespace ms::render_test {
namespace {

const Vec3 kBlack{0, 0, 0};

// Pixels of `area` (not its one-pixel border) for which `lit` holds, as a fraction.
double Fraction(const RgbaImage& image, ScreenRect area, const std::function<bool(RgbaPixel)>& lit) {
    int hits = 0, total = 0;
    for (int y = int(area.y) + 1; y < int(area.y + area.height) - 1; ++y)
        for (int x = int(area.x) + 1; x < int(area.x + area.width) - 1; ++x, ++total) hits += lit(image.At(x, y));
    return total ? double(hits) / total : 0;
}

bool Red(RgbaPixel p) { return p.r > 200 && p.g < 40; }
// One channel over 60 is enough, so the checks for 0 need a background that stays at or below 60
// in all three.
bool Bright(RgbaPixel p) { return p.r > 60 || p.g > 60 || p.b > 60; }

using UiRender = RenderTest;

TEST_F(UiRender, AnImageShowsTheFilledPartOfItsRectangle) {
    struct Case {
        FillMethod method;
        float amount;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    GameObject& canvas = AddCanvas();
    Image& image = AddElement(canvas, "Bar", {200, 100, 0}).AddComponent<Image>();
    image.color = {1, 0, 0};
    // The element is centred: 60..260 across, 40..140 down.
    const ScreenRect tl{60, 40, 100, 50}, tr{160, 40, 100, 50}, bl{60, 90, 100, 50}, br{160, 90, 100, 50};
    // The cases fix where each fill starts: horizontal at the left, vertical at the bottom, radial
    // at the top and then clockwise. So a radial 0.25 lights the top right quarter alone, and 0.75
    // leaves only the top left dark.
    for (const Case& c : {Case{FillMethod::Horizontal, 0.5f, true, false, true, false},
                          Case{FillMethod::Vertical, 0.5f, false, false, true, true},
                          Case{FillMethod::Radial360, 0.25f, false, true, false, false},
                          Case{FillMethod::Radial360, 0.75f, false, true, true, true},
                          Case{FillMethod::Horizontal, 1, true, true, true, true},
                          Case{FillMethod::Horizontal, 0, false, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " amount " << c.amount);
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        RgbaImage frame = Draw();
        // Each quarter must be wholly lit or wholly dark; 0.03 of its 4704 pixels allows about 141
        // stray ones along a fill's edge.
        EXPECT_NEAR(Fraction(frame, tl, Red), c.topLeft ? 1 : 0, 0.03);
        EXPECT_NEAR(Fraction(frame, tr, Red), c.topRight ? 1 : 0, 0.03);
        EXPECT_NEAR(Fraction(frame, bl, Red), c.bottomLeft ? 1 : 0, 0.03);
        EXPECT_NEAR(Fraction(frame, br, Red), c.bottomRight ? 1 : 0, 0.03);
        // The strip left of the element, read up to x 56, must hold no red at all, so a fill may
        // not spill over that side.
        EXPECT_EQ(Fraction(frame, {0, 0, 58, float(kHeight)}, Red), 0);
    }
}

TEST_F(UiRender, ARoundSpriteIsACircle) {
    GameObject& canvas = AddCanvas();
    Image& dot = AddElement(canvas, "Dot", {100, 100, 0}).AddComponent<Image>();
    dot.color = {1, 0, 0};
    dot.sprite = "round";
    RgbaImage frame = Draw();
    EXPECT_TRUE(Red(frame.At(kWidth / 2, kHeight / 2)));
    // This pixel is 46 from the centre both ways, about 65 along the diagonal, and so outside the
    // radius of 50 though inside the square.
    EXPECT_FALSE(Red(frame.At(kWidth / 2 - 46, kHeight / 2 - 46)));  // a corner of its square
    // A circle covers pi / 4 of its square, about 0.785. The border that Fraction skips lies
    // almost wholly outside the circle, which lifts the measured share to about 0.81; the 0.04 has
    // to take that up.
    EXPECT_NEAR(Fraction(frame, {110, 40, 100, 100}, Red), kPi / 4, 0.04);
}

TEST_F(UiRender, LaterElementsStayOnTopWhileLikeOnesShareADraw) {
    GameObject& canvas = AddCanvas();
    auto add = [&](const char* name, Vec3 size, Vec3 offset, Vec3 color, const char* sprite) {
        Image& image = AddElement(canvas, name, size, offset).AddComponent<Image>();
        image.color = color;
        image.sprite = sprite;
    };
    // Flat, a circle over it, then flat again over the circle: the last must not join the first's draw.
    add("Back", {120, 120, 0}, {}, {1, 0, 0}, "");
    add("Disc", {80, 80, 0}, {}, {0, 0, 1}, "round");
    add("Front", {20, 20, 0}, {}, {0, 1, 0}, "");
    // Apart from everything else: free to share the flat draw.
    add("Left", {20, 20, 0}, {-130, 0, 0}, {1, 1, 0}, "");
    add("Right", {20, 20, 0}, {130, 0, 0}, {1, 1, 0}, "");
    RgbaImage frame = Draw();
    // The samples step outwards through the stack: the centre is in the front square (10 each
    // way), 30 across is past it but in the disc (radius 40), and 55 both ways is past the disc
    // but in the back square (60 each way).
    EXPECT_TRUE(Near(frame.At(kWidth / 2, kHeight / 2), {0, 1, 0}));
    EXPECT_TRUE(Near(frame.At(kWidth / 2 + 30, kHeight / 2), {0, 0, 1}));
    EXPECT_TRUE(Near(frame.At(kWidth / 2 + 55, kHeight / 2 + 55), {1, 0, 0}));
    EXPECT_TRUE(Near(frame.At(kWidth / 2 - 130, kHeight / 2), {1, 1, 0}));
    EXPECT_TRUE(Near(frame.At(kWidth / 2 + 130, kHeight / 2), {1, 1, 0}));
    // Five images make three draws. The side squares are added last yet may join the first flat
    // draw, because they touch nothing drawn in between; the front square may not, as it would
    // then end up under the disc.
    EXPECT_EQ(renderer_->lastStats().overlayDraws, 3);  // back and both sides, the disc, the front
}

TEST_F(UiRender, TextDrawsInsideItsRectangleOnly) {
    GameObject& canvas = AddCanvas();
    Text& text = AddElement(canvas, "Label", {200, 60, 0}).AddComponent<Text>();
    text.text = "Hello, mechs";
    text.fontSize = 32;
    text.color = {1, 1, 1};
    RgbaImage frame = Draw();
    const ScreenRect box{60, 60, 200, 60};
    EXPECT_GT(Fraction(frame, box, Bright), 0.05);
    // The strips above and below the box must stay dark to the last pixel; the areas to its left
    // and right are not looked at.
    EXPECT_EQ(Fraction(frame, {0, 0, float(kWidth), 58}, Bright), 0);
    EXPECT_EQ(Fraction(frame, {0, 122, float(kWidth), 58}, Bright), 0);
    // Bigger type covers more of the box.
    const double small = Fraction(frame, box, Bright);
    // Ink grows roughly with the square of the size, (44 / 32)² or about 1.9 times, so 1.4 leaves
    // room for differences in how the glyphs land.
    text.fontSize = 44;
    EXPECT_GT(Fraction(Draw(), box, Bright), small * 1.4);
}

TEST_F(UiRender, AHeldButtonIsDarkerAndAnInactiveOneGreyedOut) {
    GameObject& canvas = AddCanvas();
    GameObject& element = AddElement(canvas, "Fire", {100, 60, 0});
    Image& image = element.AddComponent<Image>();
    image.color = {0.8f, 0.8f, 0.8f};
    Button& button = element.AddComponent<Button>();
    const int idle = Draw().At(kWidth / 2, kHeight / 2).r;
    // 0.8 of 255 is 204: an idle button leaves its image's colour as it is.
    EXPECT_NEAR(idle, 204, 2);
    button.pressed = true;
    const int held = Draw().At(kWidth / 2, kHeight / 2).r;
    // The press is undone first, so that the last frame shows the inactive look alone.
    button.pressed = false;
    button.interactable = false;
    const int inactive = Draw().At(kWidth / 2, kHeight / 2).r;
    EXPECT_LT(held, idle - 30);
    EXPECT_LT(inactive, held);
}

TEST_F(UiRender, AHeldTouchButtonIsDarker) {
    GameObject& canvas = AddCanvas();
    GameObject& element = AddElement(canvas, "Fire", {100, 100, 0});
    element.AddComponent<Image>().color = {0.8f, 0.8f, 0.8f};
    TouchButton& fire = element.AddComponent<TouchButton>();
    const int idle = Draw().At(kWidth / 2, kHeight / 2).r;
    // The flag is set directly, so this covers only the drawing and not how a touch comes to hold
    // the button.
    fire.held = true;
    EXPECT_LT(Draw().At(kWidth / 2, kHeight / 2).r, idle - 30);
}

TEST_F(UiRender, ARoundedImageCutsItsCornersAndKeepsItsEdges) {
    GameObject& canvas = AddCanvas();
    Image& image = AddElement(canvas, "Panel", {200, 100, 0}).AddComponent<Image>();
    image.color = {1, 1, 1};
    image.sprite = "rounded";
    // The element spans 60..260 across, 40..140 down; its corners round by a third of 100.
    const RgbaImage frame = Draw();
    // Fraction reads only the pixels 1 to 4 in from each corner. The innermost has its centre 4.5
    // in, 28.8 both ways from the centre of the rounding, so about 40.8 away and still outside the
    // radius of 33.3.
    for (const ScreenRect corner : {ScreenRect{60, 40, 6, 6}, ScreenRect{254, 40, 6, 6}, ScreenRect{60, 134, 6, 6},
                                    ScreenRect{254, 134, 6, 6}})
        EXPECT_EQ(Fraction(frame, corner, Bright), 0);
    // The first two areas lie on the straight stretches of the top and left edges, between the
    // roundings; the third is the middle of the panel.
    for (const ScreenRect edge : {ScreenRect{150, 40, 20, 4}, ScreenRect{60, 80, 4, 20}, ScreenRect{100, 70, 120, 40}})
        EXPECT_EQ(Fraction(frame, edge, Bright), 1);
}

// A whole rounded shape or circle is drawn as a flat inside and a smoothed
// edge; an image filled all but a hair is drawn with the shader alone. The two
// must look the same, opaque or see-through, over the scene or over other UI.
TEST_F(UiRender, WholeRoundedShapesAndCirclesLookAsTheirShaderDrawsThem) {
    AddCamera();
    GameObject& canvas = AddCanvas();
    Image& under = AddElement(canvas, "Under", {300, 60, 0}, {0, 40, 0}).AddComponent<Image>();
    under.color = {0.1f, 0.7f, 0.2f};
    struct Case {
        const char* sprite;
        Vec3 size, offset;
        float alpha;
    };
    // Fractional sizes put edges between pixels. The see-through cases show up a seam: where
    // inside and edge overlapped, the colour would blend twice, and a gap would let the background
    // through.
    for (const Case& c : {Case{"rounded", {200, 100, 0}, {0, 0, 0}, 1}, Case{"rounded", {90.5f, 41.25f, 0}, {-60, 30, 0}, 0.6f},
                          Case{"round", {120, 120, 0}, {30, -10, 0}, 1}, Case{"round", {67, 45, 0}, {-90, 20, 0}, 0.4f}}) {
        GameObject& element = AddElement(canvas, "Shape", c.size, c.offset);
        Image& image = element.AddComponent<Image>();
        image.sprite = c.sprite;
        image.color = {0.9f, 0.3f, 0.6f};
        image.alpha = c.alpha;
        image.fillAmount = 1;
        const RgbaImage split = Draw();
        image.fillAmount = 0.99999f;
        const RgbaImage whole = Draw();
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const RgbaPixel a = split.At(x, y), b = whole.At(x, y);
                // One step per channel is allowed for rounding; a single pixel further off fails
                // the case.
                differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
            }
        EXPECT_EQ(differing, 0) << c.sprite << " " << c.size.x << "x" << c.size.y << " alpha " << c.alpha;
        // Hidden, or this shape would still be drawn behind the next case's.
        element.SetActive(false);
    }
}

TEST_F(UiRender, AFocusedInputFieldShowsACaret) {
    GameObject& canvas = AddCanvas();
    GameObject& element = AddElement(canvas, "Name", {200, 40, 0});
    Text& label = element.AddComponent<Text>();
    label.color = {1, 1, 1};
    InputField& field = element.AddComponent<InputField>();
    field.textComponent = &label;
    const ScreenRect centreColumn{float(kWidth / 2 - 4), 60, 8, 60};
    // With no text and no focus the column is empty, so whatever lights up after Focus is the
    // caret.
    EXPECT_EQ(Fraction(Draw(), centreColumn, Bright), 0);
    field.Focus();
    EXPECT_GT(Fraction(Draw(), centreColumn, Bright), 0.05);
}

TEST_F(UiRender, AToastShowsAtTheBottomForTwoSeconds) {
    const ScreenRect bottom{float(kWidth / 4), float(kHeight / 2), float(kWidth / 2), float(kHeight / 2)};
    // This empty frame is the baseline that makes the later bright pixels the toast's own.
    EXPECT_EQ(Fraction(Draw(), bottom, Bright), 0);
    game_.ShowToast("Progress saved");
    EXPECT_GT(Fraction(Draw(), bottom, Bright), 0.005);
    EXPECT_EQ(Fraction(Draw(), {0, 0, float(kWidth), float(kHeight / 2)}, Bright), 0);
    // The 130 frames have to outlast the two seconds, which holds while kFrame is longer than 1/65
    // of a second.
    for (int i = 0; i < 130; ++i) game_.Frame(kFrame);
    EXPECT_EQ(Fraction(Draw(), bottom, Bright), 0);
}

class GuiProbe : public Behaviour {
public:
    // Overwritten on each OnGUI call, so it tells of the latest one.
    bool sawOverlay = false;
    void OnGUI() override {
        Overlay* overlay = Overlay::Current(game());
        sawOverlay = overlay != nullptr;
        if (overlay) overlay->FillRect({10, 10, 20, 20}, {0, 1, 0, 1});
    }
};

TEST_F(UiRender, OnGuiDrawsThroughTheOverlayDuringTheOverlayPassOnly) {
    AddCamera();
    GuiProbe& probe = game_.CreateObject("Probe").AddComponent<GuiProbe>();
    RgbaImage frame = Draw();
    EXPECT_TRUE(probe.sawOverlay);
    // The probe's square spans 10..30 both ways: 20,20 is inside it and 40,40 outside.
    EXPECT_TRUE(Near(frame.At(20, 20), {0, 1, 0}));
    EXPECT_TRUE(Near(frame.At(40, 40), kBackground));
    // Once the frame is done there is no current overlay, so code that asks for one outside OnGUI
    // must expect null.
    EXPECT_EQ(Overlay::Current(game_), nullptr);
}

}  // namespace
}  // namespace ms::render_test
