#pragma once
// The input router's working state, shared by its pointer and device halves.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/input_router.hpp"
#include "engine/input/touch_controls.hpp"

namespace ms {

class InputField;

// What a pointer took when it went down; it keeps it until it goes up.
struct PointerGrab {
    enum class Kind { Nothing, Button, InputField, ScrollView, Joystick, TouchPad, TouchButton, Blocker, Scene };
    Kind kind = Kind::Nothing;
    Ref<Behaviour> target;
    float scale = 1;           // of the canvas the target is on
    float startX = 0, startY = 0;
    float lastX = 0, lastY = 0;
    float centreX = 0, centreY = 0;  // a joystick's centre
    bool inside = false;       // a button: the pointer is over it
    bool fire = false;         // the mouse's left button down on the scene: holds "Fire1"
};

struct RouterState {
    Game* game = nullptr;
    ScreenSize screen;
    std::map<int, PointerGrab> grabs;  // by pointer id

    // Mouse (pointer 0).
    bool haveMouse = false;
    float mouseX = 0, mouseY = 0;
    bool lookHeld = false;  // the right button
    float lookDX = 0, lookDY = 0;  // screen pixels moved with it this frame
    float wheel = 0;               // notches this frame, not taken by a scroll view

    // Keys held; a key that went down while a text field had the focus is swallowed until it goes up.
    std::map<std::string, bool> keys;
    float sticks[2][2] = {{0, 0}, {0, 0}};
    std::set<std::string> padButtons;

    std::vector<Ref<TouchPad>> pads;  // dragged or still settling
    AxisFeed axes;
    ButtonFeed buttons;
};

// The field that has the keyboard, if any.
InputField* FocusedField(Game& game);

// Pointer routing (pointer_routing.cpp).
void PointerDown(RouterState& s, const PointerEvent& e);
void PointerMove(RouterState& s, const PointerEvent& e);
void PointerUp(RouterState& s, const PointerEvent& e);
// Lets go of targets that were removed, hidden or disabled while held.
void DropLostGrabs(RouterState& s);
// The wheel over a scroll view scrolls it; returns whether one took it.
bool ScrollUnderMouse(RouterState& s, float notches);

}  // namespace ms
