#pragma once
// Turns device events into what the game sees. The window (GLFW natively, the
// browser's callbacks on the web) and scripts feed it; it hands pointers to
// the UI first (buttons, input fields, scroll views, on-screen controls) and
// then to scene objects through the active camera (OnPointerDown), and maps
// keys, mouse and gamepads to the named axes and buttons of Input.
#include <memory>
#include <string_view>

#include "engine/ui/layout.hpp"

namespace ms {

class Game;

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    int id = 0;  // 0 for the mouse, touch identifiers otherwise
    float x = 0, y = 0;  // screen pixels, (0, 0) top-left
    Phase phase = Phase::Down;
    // The mouse's button for Down and Up: 0 left (or a touch), 1 right (looks
    // around while held), 2 middle (ignored). Moves carry no button.
    int button = 0;
};

class InputRouter {
public:
    explicit InputRouter(Game& game);
    ~InputRouter();

    void SetScreen(ScreenSize screen);
    ScreenSize screen() const;

    void Pointer(const PointerEvent& event);
    // Key names as Input knows them: "A".."Z", "0".."9", "Space", "Return",
    // "Escape", "Backspace", "Tab", "LeftArrow", "RightArrow", "UpArrow",
    // "DownArrow", "LeftShift", "F11", ...
    void Key(std::string_view name, bool down);
    void TextInput(std::string_view utf8);
    void Scroll(float delta);
    // Gamepad: stick axes in -1..1 and buttons by name ("South", "East", "Start", ...).
    void GamepadAxis(int stick, float x, float y);
    void GamepadButton(std::string_view name, bool down);

    // Once per frame before the game's frame: turns held keys, sticks and
    // on-screen controls into axis values.
    void BeginFrame(float realDeltaSeconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ms
