/*
 * Collects device events in RouterState and writes the outcome to Input through the axis and
 * button feeds. Button changes are committed as soon as most events arrive, while axis sources are
 * stored and offered once per frame in BeginFrame. A focused input field gets key presses and text
 * ahead of the game, and a scroll view under the mouse gets the wheel first.
 */
#include "engine/input/input_router.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/input/device_bindings.hpp"
#include "engine/input/input.hpp"
#include "engine/input/router_state.hpp"
#include "engine/ui/input_field.hpp"

namespace ms {

namespace {

// Mouse axes per screen pixel moved, and "Mouse ScrollWheel" per wheel notch.
constexpr float kMouseSensitivity = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;
// Stick travel below this reads as centred: worn sticks rest a little off.
constexpr float kStickDeadZone = 0.15f;

// Values past the dead zone are not rescaled: 0.14 gives 0, but 0.2 stays 0.2.
float DeadZoned(float v) { return std::abs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f); }

}  // namespace

struct InputRouter::State : RouterState {};

InputRouter::InputRouter(Game& game) : state_(std::make_unique<State>()) { state_->game = &game; }

InputRouter::~InputRouter() = default;

void InputRouter::SetScreen(ScreenSize screen) { state_->screen = screen; }

ScreenSize InputRouter::screen() const { return state_->screen; }

namespace {

// Every name the router's sources hold right now.
std::set<std::string> HeldNames(RouterState& s) {
    // Several sources can hold one name. The set is rebuilt from all of them, so letting go of one
    // does not release a name that another still holds.
    std::set<std::string> held;
    for (const auto& [key, swallowed] : s.keys) {
        if (swallowed) continue;
        held.insert(key);
        for (std::string_view name : ButtonsOfKey(key)) held.emplace(name);
    }
    for (const std::string& button : s.padButtons)
        for (std::string_view name : ButtonsOfGamepad(button)) held.emplace(name);
    if (!s.grabs.empty()) held.emplace("Pointer");
    for (const auto& [id, grab] : s.grabs) {
        if (grab.fire) held.emplace("Fire1");
        if (grab.kind == PointerGrab::Kind::TouchButton)
            if (auto* t = static_cast<TouchButton*>(grab.target.get()); t && t->held) held.insert(t->button);
    }
    return held;
}

void SyncButtons(RouterState& s) { s.buttons.Commit(s.game->input(), HeldNames(s)); }

void OfferAxes(RouterState& s) {
    for (const AxisKey& k : AxisKeys())
        if (auto it = s.keys.find(std::string(k.key)); it != s.keys.end() && !it->second) {
            // Opposite keys cancel out, so sum the keys of one axis before offering.
            float sum = 0;
            // Two held keys of one axis offer the same sum twice, which changes nothing because
            // the feed keeps the larger magnitude. Opposite keys sum to 0 and make no offer; two
            // keys of the same direction sum to 2 and are clamped to 1.
            for (const AxisKey& other : AxisKeys())
                if (other.axis == k.axis)
                    if (auto o = s.keys.find(std::string(other.key)); o != s.keys.end() && !o->second)
                        sum += other.direction;
            s.axes.Offer(std::string(k.axis), std::clamp(sum, -1.0f, 1.0f));
        }

    s.axes.Offer("Horizontal", DeadZoned(s.sticks[0][0]));
    s.axes.Offer("Vertical", DeadZoned(s.sticks[0][1]));
    s.axes.Offer("Mouse X", DeadZoned(s.sticks[1][0]));
    s.axes.Offer("Mouse Y", DeadZoned(s.sticks[1][1]));

    // Screen y grows downward; "Mouse Y" is positive when the mouse moves up.
    s.axes.Offer("Mouse X", s.lookDX * kMouseSensitivity);
    s.axes.Offer("Mouse Y", -s.lookDY * kMouseSensitivity);
    // The movement and the wheel count are used up once offered; otherwise a mouse at rest would
    // keep turning the view.
    s.lookDX = s.lookDY = 0;
    s.axes.Offer("Mouse ScrollWheel", s.wheel * kWheelAxisPerNotch);
    s.wheel = 0;

    for (const auto& [id, grab] : s.grabs)
        if (grab.kind == PointerGrab::Kind::Joystick)
            if (auto* j = static_cast<Joystick*>(grab.target.get())) {
                s.axes.Offer(j->horizontalAxis, j->x);
                s.axes.Offer(j->verticalAxis, j->y);
            }

    // A pad stays listed after the finger lifts, so its smoothed values can run down to 0. Once it
    // is dropped it offers nothing, and the next Commit writes 0 to its axes unless another source
    // drives them.
    std::erase_if(s.pads, [&s](const Ref<TouchPad>& pad) {
        if (!pad || !pad->isActiveAndEnabled()) return true;
        pad->Step();
        s.axes.Offer(pad->horizontalAxis, pad->x);
        s.axes.Offer(pad->verticalAxis, pad->y);
        const bool dragged = std::any_of(s.grabs.begin(), s.grabs.end(),
                                         [&](const auto& g) { return g.second.target.get() == pad.get(); });
        return !dragged && pad->x == 0 && pad->y == 0;
    });
}

}  // namespace

void InputRouter::Pointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerEvent::Phase::Down: PointerDown(*state_, event); break;
        case PointerEvent::Phase::Move: PointerMove(*state_, event); break;
        case PointerEvent::Phase::Up: PointerUp(*state_, event); break;
    }
    SyncButtons(*state_);
}

void InputRouter::Key(std::string_view name, bool down) {
    RouterState& s = *state_;
    const std::string key(name);
    if (!down) {
        s.keys.erase(key);
        SyncButtons(s);
        return;
    }
    if (InputField* field = FocusedField(*s.game)) {
        // Typing belongs to the field: the game does not see these keys.
        if (key == "Backspace") field->Backspace();
        if (key == "Return" || key == "Escape") field->EndEdit();
        // Marked even for the Return or Escape that has just ended the edit, so that press does
        // not reach the game as well. A key already held before the field got the focus turns
        // swallowed on a repeated down event.
        s.keys[key] = true;
        return;
    }
    // Leaves an existing entry as it is, so a swallowed key that repeats after the edit ended
    // stays swallowed until it goes up.
    s.keys.emplace(key, false);
    SyncButtons(s);
}

void InputRouter::TextInput(std::string_view utf8) {
    if (InputField* field = FocusedField(*state_->game)) field->Type(std::string(utf8));
}

void InputRouter::Scroll(float delta) {
    if (!ScrollUnderMouse(*state_, delta)) state_->wheel += delta;
}

void InputRouter::GamepadAxis(int stick, float x, float y) {
    if (stick < 0 || stick > 1) return;
    state_->sticks[stick][0] = x;
    state_->sticks[stick][1] = y;
}

void InputRouter::GamepadButton(std::string_view name, bool down) {
    if (down)
        state_->padButtons.emplace(name);
    else
        state_->padButtons.erase(std::string(name));
    SyncButtons(*state_);
}

void InputRouter::BeginFrame(float /*realDeltaSeconds*/) {
    RouterState& s = *state_;
    // Lost grabs go first, so a control that was disabled offers no axis value. The buttons are
    // synced again at the end to release names whose source vanished without a device event.
    DropLostGrabs(s);
    OfferAxes(s);
    s.axes.Commit(s.game->input());
    SyncButtons(s);
}

}  // namespace ms
