// DeviceInput: keys, mouse and gamepads turned into the named axes and
// buttons; typing into the focused field; scripted values left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/touch_controls.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/input_field.hpp"
#include "tests/engine/input/router_fixture.hpp"

namespace ms {
namespace {

using input_test::RouterTest;
using ui_test::At;

// Turns raw key, mouse, finger and gamepad events into named axes and buttons and checks the
// values a game would read. Tests send events to router_ between frames, then call Frame(), which
// runs the router before the game, and read the result through input(). Text and focus changes
// reach a field at once, without a frame. The table tests release what they pressed after each
// case, so the next one starts from rest. The last test builds its own router to mix scripted
// values with device input.
class DeviceInput : public RouterTest {};

TEST_F(DeviceInput, KeysAndGamepadButtonsHoldTheirNamedButtons) {
    struct Case {
        const char* what;
        std::vector<std::string> keys, pad;
        std::vector<std::string> held;
        std::vector<std::string> notHeld;
    };
    // A key holds a button with its own name as well as the action mapped to it. A gamepad button
    // holds the action alone: South gives Jump but no button called "South".
    const std::vector<Case> cases = {
        {"a letter holds itself", {"E"}, {}, {"E"}, {"Jump", "Fire1"}},
        {"space jumps", {"Space"}, {}, {"Space", "Jump"}, {"Fire1"}},
        {"left ctrl fires", {"LeftCtrl"}, {}, {"LeftCtrl", "Fire1"}, {"Jump"}},
        {"south jumps", {}, {"South"}, {"Jump"}, {"Fire1", "South"}},
        {"west fires", {}, {"West"}, {"Fire1"}, {"Jump"}},
        {"right trigger fires", {}, {"RightTrigger"}, {"Fire1"}, {"Jump"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& k : c.keys) router_.Key(k, true);
        for (const auto& b : c.pad) router_.GamepadButton(b, true);
        Frame();
        // GetButtonDown is true just in the frame where the press arrives, so this must follow the
        // first Frame() after it.
        for (const auto& name : c.held) EXPECT_TRUE(input().GetButtonDown(name)) << name;
        for (const auto& name : c.notHeld) EXPECT_FALSE(input().GetButton(name)) << name;
        for (const auto& k : c.keys) router_.Key(k, false);
        for (const auto& b : c.pad) router_.GamepadButton(b, false);
        Frame();
        for (const auto& name : c.held) EXPECT_FALSE(input().GetButton(name)) << name;
    }
}

TEST_F(DeviceInput, AKeyTappedBetweenFramesStillReadsAsDownForOneFrame) {
    // Press and release both arrive before the frame, so looking at the key's final state alone
    // would miss the tap.
    router_.Key("Space", true);
    router_.Key("Space", false);
    Frame();
    EXPECT_TRUE(input().GetButtonDown("Jump"));
    Frame();
    EXPECT_FALSE(input().GetButton("Jump"));
}

TEST_F(DeviceInput, MoveAxesTakeTheLargestOfKeysStickAndJoystick) {
    auto& stick = ui_test::MakeElement(game_, "Stick", *canvas_, At(0.5f, 0.5f, {200, 200, 0})).AddComponent<Joystick>();
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        float padX, padY;
        float stickDx;  // joystick finger offset from its centre, screen pixels (none when 0)
        float horizontal, vertical;
    };
    // Opposite keys cancel and two keys for the same direction still give 1. Between sources the
    // larger size wins whatever its sign: -0.5 from the joystick beats 0.3 from the stick, and 1
    // from a key beats -0.5.
    const std::vector<Case> cases = {
        {"D", {"D"}, 0, 0, 0, 1, 0},
        {"left arrow and W", {"LeftArrow", "W"}, 0, 0, 0, -1, 1},
        {"A and D cancel", {"A", "D"}, 0, 0, 0, 0, 0},
        {"S and down arrow", {"S", "DownArrow"}, 0, 0, 0, 0, -1},
        {"left stick", {}, 0.4f, -0.6f, 0, 0.4f, -0.6f},
        {"stick inside its dead zone", {}, 0.1f, 0.05f, 0, 0, 0},
        {"joystick half left", {}, 0, 0, -45, -0.5f, 0},
        {"key beats a smaller joystick", {"D"}, 0, 0, -45, 1, 0},
        {"joystick beats a smaller stick", {}, 0.3f, 0, -45, -0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& k : c.keys) router_.Key(k, true);
        router_.GamepadAxis(0, c.padX, c.padY);
        // The joystick measures from its centre, not from where the finger lands, so a press 45
        // pixels to the left already reads -0.5 without a move.
        if (c.stickDx != 0) Down(640 + c.stickDx, 360, 3);
        Frame();
        EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), c.vertical);
        for (const auto& k : c.keys) router_.Key(k, false);
        router_.GamepadAxis(0, 0, 0);
        if (c.stickDx != 0) Up(640 + c.stickDx, 360, 3);
        Frame();
        EXPECT_EQ(input().GetAxis("Horizontal"), 0);
        EXPECT_EQ(input().GetAxis("Vertical"), 0);
    }
    // The last case used the joystick, so this shows that lifting the finger recentres the control
    // itself and not just the axis.
    EXPECT_EQ(stick.x, 0);
}

TEST_F(DeviceInput, MouseLooksWhileTheRightButtonIsHeldAndTheWheelLastsOneFrame) {
    // Gives the pointer a known position first, so that the next move is a real 50 pixel step.
    PointerEvent move{0, 100, 100, PointerEvent::Phase::Move};
    router_.Pointer(move);
    move.x = 150;  // no button held: no look
    router_.Pointer(move);
    Frame();
    EXPECT_EQ(input().GetAxis("Mouse X"), 0);

    // Button 1 is the right one. From here the mouse goes 20 pixels right and 10 up, which at 0.1
    // a pixel gives 2 and 1. Screen y grows downward, so a smaller y looks up.
    Down(150, 100, 0, 1);
    move.x = 170;
    move.y = 90;
    router_.Pointer(move);
    router_.Scroll(2);
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), 1);
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_FALSE(input().GetButton("Fire1"));
    Frame();
    EXPECT_EQ(input().GetAxis("Mouse X"), 0);
    EXPECT_EQ(input().GetAxis("Mouse ScrollWheel"), 0);

    // Stick 1 feeds the look axes, where stick 0 feeds the move axes, and its value is used
    // without the per-pixel scale.
    router_.GamepadAxis(1, -0.8f, 0);
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), -0.8f);
}

TEST_F(DeviceInput, AFingerDraggedOverTheSceneLooksAndOneOnAControlDoesNot) {
    auto& stick = ui_test::MakeElement(game_, "Stick", *canvas_, At(0.1f, 0.2f, {200, 200, 0})).AddComponent<Joystick>();
    (void)stick;
    // The anchor (0.1, 0.2) on a 1280x720 screen is at x 128 and y 576, since anchors count y from
    // the bottom and pointers from the top.
    Down(128, 576, 1);  // on the stick
    Move(168, 546, 1);
    Down(900, 300, 2);  // on the scene
    Move(930, 320, 2);
    Move(950, 310, 2);
    // Both moves of the scene finger add up within the frame: 30 + 20 pixels across, and 20 down
    // less 10 up. The stick finger's own move adds nothing to the look.
    Frame();
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 5);    // 50 px
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), -1);   // 10 px down
    EXPECT_FALSE(input().GetButton("Fire1"));          // a finger on the scene does not fire
    EXPECT_TRUE(input().GetButton("Pointer"));
    Frame();
    EXPECT_EQ(input().GetAxis("Mouse X"), 0);          // held still: no look
    Up(950, 310, 2);
    Move(980, 310, 2);                                 // lifted: its moves are nobody's
    Frame();
    EXPECT_EQ(input().GetAxis("Mouse X"), 0);
    EXPECT_TRUE(input().GetButton("Pointer"));         // the stick's finger is still down
    Up(168, 546, 1);
    Frame();
    // "Pointer" stays held until the last finger lifts.
    EXPECT_TRUE(input().GetButtonUp("Pointer"));
}

TEST_F(DeviceInput, TypingGoesToTheTappedFieldWithinItsLimit) {
    auto& name = ui_test::MakeElement(game_, "Name", *canvas_, At(0.5f, 0.5f, {300, 60, 0})).AddComponent<InputField>();
    auto& other = ui_test::MakeElement(game_, "Other", *canvas_, At(0.5f, 1, {300, 60, 0})).AddComponent<InputField>();
    // The limit counts characters, not bytes: the five characters kept below take 8 bytes in
    // UTF-8.
    name.characterLimit = 5;
    // Starts with the focus elsewhere, so the tap has to move it and not just set it.
    other.Focus();

    Tap(640, 360);
    EXPECT_TRUE(name.focused);
    EXPECT_FALSE(other.focused);
    router_.TextInput("h\xC3\xA9");          // "hé"
    router_.TextInput("ll\xE2\x9C\x93w!");  // "ll✓w!": the fifth character fills the limit
    EXPECT_EQ(name.text, "h\xC3\xA9ll\xE2\x9C\x93");
    router_.Key("Backspace", true);
    router_.Key("Backspace", false);
    // Backspace removes a whole character, here all three bytes of the tick mark.
    EXPECT_EQ(name.text, "h\xC3\xA9ll");
    router_.Key("E", true);  // typed, not a game key
    Frame();
    EXPECT_FALSE(input().GetButton("E"));
    router_.Key("E", false);

    router_.Key("Return", true);
    EXPECT_FALSE(name.focused);
    Frame();
    EXPECT_FALSE(input().GetButton("Return")) << "the Return that ended the edit is not the game's";
    router_.Key("Return", false);
    // With no field focused the text goes nowhere. It does not return to the field edited last.
    router_.TextInput("x");
    EXPECT_EQ(name.text, "h\xC3\xA9ll");
    EXPECT_EQ(other.text, "");

    name.Focus();
    Tap(10, 10);  // elsewhere
    EXPECT_FALSE(name.focused);
}

TEST(ScriptedInput, ARouterWithNoDeviceInputLeavesScriptedValuesAlone) {
    TestGame t;
    t.game().log().SetEcho(false);
    InputRouter router(t.game());
    auto frame = [&] {
        router.BeginFrame(1.0f / 60);
        t.Frames(1);
    };
    t.Input("Horizontal", 1);
    t.Input("Fire1", 1);
    // Several frames show that an idle router does not write zeros over scripted values.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(t.game().input().GetAxis("Horizontal"), 1);
    EXPECT_TRUE(t.game().input().GetButton("Fire1"));

    // A device takes over while it gives input and lets the axis go to 0 afterwards.
    router.Key("A", true);
    frame();
    EXPECT_EQ(t.game().input().GetAxis("Horizontal"), -1);
    router.Key("A", false);
    frame();
    // Once a device has driven the axis, letting go leaves 0 and does not bring back the scripted
    // 1.
    EXPECT_EQ(t.game().input().GetAxis("Horizontal"), 0);

    auto run = t.Run("input Horizontal 0.5\n");
    // Stops here if the script fails, so that a script error is not mistaken for a wrong axis
    // value.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The router has finished with the axis after the key's release, so a newly scripted value
    // lasts again.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FLOAT_EQ(t.game().input().GetAxis("Horizontal"), 0.5f);
}

}  // namespace
}  // namespace ms
