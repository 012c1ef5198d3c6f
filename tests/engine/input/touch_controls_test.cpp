// TouchControls: the on-screen joystick, touch pad and held buttons feed the
// named axes and buttons, each finger keeping the control it landed on.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/touch_controls.hpp"
#include "engine/ui/layout.hpp"
#include "tests/engine/input/router_fixture.hpp"

namespace ms {
namespace {

using input_test::RouterTest;
using ui_test::At;

class TouchControls : public RouterTest {
protected:
    TouchControls() {
        // Centre (200, 520), 90 reference pixels for full deflection.
        stick_ = &ui_test::MakeElement(game_, "Stick", *canvas_, At(0, 0, {200, 200, 0}, {100, 100, 0}))
                      .AddComponent<Joystick>();
        fire_ = &ui_test::MakeElement(game_, "Fire", *canvas_, At(1, 0, {150, 150, 0}, {-50, 50, 0}))
                     .AddComponent<TouchButton>();
        // Spans x 1080..1230, y 520..670.
    }
    Joystick* stick_ = nullptr;
    TouchButton* fire_ = nullptr;
};

TEST_F(TouchControls, TheJoystickFollowsTheDragFromItsCentreWithinTheUnitCircle) {
    struct Case {
        float x, y;  // where the finger is
        float h, v;
    };
    const std::vector<Case> cases = {
        {200, 520, 0, 0},
        {245, 520, 0.5f, 0},
        {200, 430, 0, 1},
        {200, 700, 0, -1},                                   // beyond the rim: clamped
        {400, 320, std::sqrt(0.5f), std::sqrt(0.5f)},        // diagonal, beyond the rim
        {155, 565, -0.5f, -0.5f},
    };
    Down(210, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Move(c.x, c.y);
        Frame();
        EXPECT_NEAR(stick_->x, c.h, 1e-5);
        EXPECT_NEAR(stick_->y, c.v, 1e-5);
        EXPECT_NEAR(input().GetAxis("Horizontal"), c.h, 1e-5);
        EXPECT_NEAR(input().GetAxis("Vertical"), c.v, 1e-5);
    }
    Move(245, 520);
    Up(245, 520);
    Frame();
    EXPECT_EQ(stick_->x, 0);
    EXPECT_EQ(input().GetAxis("Horizontal"), 0);
    EXPECT_EQ(input().GetAxis("Vertical"), 0);
}

TEST_F(TouchControls, AFloatingStickCentresWhereTheThumbLandsAndItsKnobFollows) {
    // A zone over x 0..400, y 320..720; its base (200 across) rests centred at (150, 570).
    GameObject& zone = ui_test::MakeElement(game_, "Zone", *canvas_, At(0, 0, {400, 400, 0}));
    GameObject& base = ui_test::MakeElement(game_, "Base", zone, At(0, 0, {200, 200, 0}, {50, 50, 0}));
    GameObject& knob = ui_test::MakeElement(game_, "Knob", base, At(0.5f, 0.5f, {90, 90, 0}));
    auto& stick = zone.AddComponent<Joystick>();
    stick.radius = 80;
    stick.floating = true;
    stick.stick = &base;
    stick.knob = &knob;
    const auto centre = [&](const GameObject& o) {
        const ScreenRect r = LayoutRect(o, {1280, 720});
        return std::pair<float, float>(r.x + r.width / 2, r.y + r.height / 2);
    };

    Down(250, 450, 3);
    Frame();
    EXPECT_EQ(centre(base), std::make_pair(250.0f, 450.0f));
    EXPECT_EQ(input().GetAxis("Horizontal"), 0);
    Move(290, 450, 3);
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(centre(knob), std::make_pair(290.0f, 450.0f));
    Move(250, 250, 3);  // beyond the rim: the knob stays on it
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), 1);
    EXPECT_EQ(centre(knob), std::make_pair(250.0f, 370.0f));
    Up(250, 250, 3);
    Frame();
    EXPECT_EQ(centre(base), std::make_pair(150.0f, 570.0f));
    EXPECT_EQ(centre(knob), centre(base));
    EXPECT_EQ(input().GetAxis("Vertical"), 0);

    // Landing in the zone's corner: the base stays whole inside the zone and the thumb already pushes.
    Down(10, 710, 3);
    Frame();
    EXPECT_EQ(centre(base), std::make_pair(100.0f, 620.0f));
    EXPECT_NEAR(input().GetAxis("Horizontal"), -std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(input().GetAxis("Vertical"), -std::sqrt(0.5f), 1e-5);
}

TEST_F(TouchControls, TwoFingersKeepTheirOwnControls) {
    Down(200, 520, 1);
    Down(1150, 600, 2);
    Move(290, 520, 1);
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 1);
    EXPECT_TRUE(input().GetButtonDown("Fire1"));
    EXPECT_TRUE(fire_->held);

    Move(200, 520, 2);  // the fire finger slides onto the stick: it still holds fire
    Move(200, 610, 1);
    Frame();
    EXPECT_TRUE(input().GetButton("Fire1"));
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), -1);

    Up(200, 520, 2);
    Frame();
    EXPECT_TRUE(input().GetButtonUp("Fire1"));
    EXPECT_FALSE(fire_->held);
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), -1);

    Up(200, 610, 1);
    Frame();
    EXPECT_EQ(input().GetAxis("Vertical"), 0);
}

TEST_F(TouchControls, AControlHiddenWhileHeldLetsGo) {
    Down(290, 520, 1);
    Down(1150, 600, 2);
    Frame();
    stick_->gameObject().SetActive(false);
    fire_->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(input().GetAxis("Horizontal"), 0);
    EXPECT_FALSE(input().GetButton("Fire1"));
    stick_->gameObject().SetActive(true);
    Move(200, 430, 1);  // the finger no longer holds the stick
    Frame();
    EXPECT_EQ(input().GetAxis("Vertical"), 0);
}

TEST_F(TouchControls, ThePadMovesItsAxesTowardTheDragSpeedBySmoothing) {
    auto& pad = ui_test::MakeElement(game_, "Look", *canvas_, At(0.5f, 0.5f, {400, 400, 0})).AddComponent<TouchPad>();
    pad.smoothing = 0.5f;
    pad.sensitivity = 0.1f;
    Down(640, 360);
    const std::vector<float> expected = {0.5f, 0.75f, 0.875f};  // toward 1 (10 pixels a frame)
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Move(640 + 10 * float(i + 1), 360);
        Frame();
        EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), expected[i]);
    }
    EXPECT_EQ(input().GetAxis("Mouse Y"), 0);
    Up(670, 360);
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 0.4375f);  // settles toward 0
    Down(640, 360);  // caught again while settling
    Move(650, 360);
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 0.71875f);
    Up(650, 360);
    Frame(40);
    EXPECT_EQ(input().GetAxis("Mouse X"), 0);
}

}  // namespace
}  // namespace ms
