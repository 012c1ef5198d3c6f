/*
 * Keeps the named axis values and button states, and turns changes of a button into edges that
 * last one frame. SetButton marks an edge as pending, and BeginFrame publishes pending edges as
 * down and up, then clears them.
 */
#include "engine/input/input.hpp"

namespace ms {

namespace {
template <class Map>
auto* Lookup(const Map& map, std::string_view name) {
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

float Input::GetAxis(std::string_view axis) const {
    auto* v = Lookup(axes_, axis);
    return v ? *v : 0.0f;
}

// A tap that is pressed and released between two frames still reads as held
// for the frame that sees it go down.
bool Input::GetButton(std::string_view button) const {
    auto* s = Lookup(buttons_, button);
    return s && (s->held || s->down);
}

bool Input::GetButtonDown(std::string_view button) const {
    auto* s = Lookup(buttons_, button);
    return s && s->down;
}

bool Input::GetButtonUp(std::string_view button) const {
    auto* s = Lookup(buttons_, button);
    return s && s->up;
}

void Input::SetAxis(std::string_view axis, float value) { axes_[std::string(axis)] = value; }

void Input::SetButton(std::string_view button, bool held) {
    ButtonState& s = buttons_[std::string(button)];
    // Repeating the current state leaves no edge, so a repeated key-down does not read as a new
    // press.
    if (held == s.held) return;
    s.held = held;
    (held ? s.pressPending : s.releasePending) = true;
}

void Input::BeginFrame() {
    for (auto& entry : buttons_) {
        ButtonState& s = entry.second;
        // After a press and a release between two frames, down and up are both true for one frame.
        s.down = s.pressPending;
        s.up = s.releasePending;
        s.pressPending = s.releasePending = false;
    }
}

}  // namespace ms
