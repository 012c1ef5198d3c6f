/*
 * Turns browser events into router calls. Listen registers the callbacks with the WebInput as
 * their user data, and each callback casts it back to reach the router and the canvas scale. Touch
 * and mouse positions arrive in CSS pixels and are scaled to drawing-buffer pixels before they are
 * passed on. A callback's result tells the browser whether the event was used up.
 */
#include "engine/platform/web/web_input.hpp"

#include <emscripten/html5.h>

#include <cstring>
#include <string>

#include "engine/platform/web/web_canvas.hpp"
#include "engine/platform/web/web_keys.hpp"

namespace ms {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// Touch identifiers start at 1: pointer 0 is the mouse.
int TouchPointerId(const EmscriptenTouchPoint& touch) { return static_cast<int>(touch.identifier) + 1; }

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    PointerEvent::Phase phase = PointerEvent::Phase::Move;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) phase = PointerEvent::Phase::Down;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHEND || eventType == EMSCRIPTEN_EVENT_TOUCHCANCEL)
        phase = PointerEvent::Phase::Up;
    const float scale = input.canvas().pixelsPerCssPixel();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that did not change. Without this check, lifting one finger
        // would send Up for the others still on the canvas.
        if (!touch.isChanged) continue;
        input.router().Pointer({TouchPointerId(touch), static_cast<float>(touch.targetX) * scale,
                                static_cast<float>(touch.targetY) * scale, phase});
    }
    // Handled: the browser neither scrolls nor zooms, nor makes mouse events of it.
    return EM_TRUE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    // Only the left button presses and releases. Moves pass whatever `button` holds, since it has
    // no meaning for them.
    if (event->button != 0 && eventType != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    PointerEvent::Phase phase = PointerEvent::Phase::Move;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) phase = PointerEvent::Phase::Down;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) phase = PointerEvent::Phase::Up;
    const float scale = input.canvas().pixelsPerCssPixel();
    input.router().Pointer(
        {0, static_cast<float>(event->targetX) * scale, static_cast<float>(event->targetY) * scale, phase});
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* user) {
    // Browsers scroll down with positive deltas; the game's wheel axis grows upward.
    float notches = static_cast<float>(event->deltaY);
    // A pixel delta of 100 counts as one notch, so 100 down the page becomes Scroll(-1). Deltas in
    // other modes are passed on undivided.
    if (event->deltaMode == DOM_DELTA_PIXEL) notches /= 100.0f;
    static_cast<WebInput*>(user)->router().Scroll(-notches);
    return EM_TRUE;
}

// A key event's printable text: one character, in UTF-8 (what `key` holds then).
bool IsPrintable(const char* key) {
    const std::size_t length = std::strlen(key);
    if (length == 0 || length > 4) return false;
    const auto first = static_cast<unsigned char>(key[0]);
    if (length == 1) return first >= 0x20 && first != 0x7f;
    // The first byte of a UTF-8 character tells its length. An accented letter stored as C3 A9
    // expects 2 bytes and has 2, so it passes; the key name "F1" also has 2 bytes, but its first
    // is plain ASCII, which gives 0 and is refused.
    const std::size_t expected = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 0;
    return expected == length;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    // Browser shortcuts stay the browser's.
    if (event->ctrlKey || event->metaKey) return EM_FALSE;
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    const std::string name = KeyNameFromBrowserCode(event->code);
    // Auto-repeat sends no further key presses, but the text below is still sent, so holding a
    // letter types it repeatedly.
    if (!name.empty() && !(down && event->repeat)) input.router().Key(name, down);
    if (down && IsPrintable(event->key)) input.router().TextInput(event->key);
    // A named key is kept from the browser, so that Space or the arrows do not scroll the page.
    return name.empty() ? EM_FALSE : EM_TRUE;
}

// Routes the page's events to `input`; with null, stops routing them.
void Listen(WebInput* input) {
    const char* target = WebCanvas::kSelector;
    const bool on = input != nullptr;
    emscripten_set_touchstart_callback(target, input, EM_TRUE, on ? &OnTouch : nullptr);
    emscripten_set_touchmove_callback(target, input, EM_TRUE, on ? &OnTouch : nullptr);
    emscripten_set_touchend_callback(target, input, EM_TRUE, on ? &OnTouch : nullptr);
    emscripten_set_touchcancel_callback(target, input, EM_TRUE, on ? &OnTouch : nullptr);
    emscripten_set_mousedown_callback(target, input, EM_TRUE, on ? &OnMouse : nullptr);
    emscripten_set_mousemove_callback(target, input, EM_TRUE, on ? &OnMouse : nullptr);
    emscripten_set_mouseup_callback(target, input, EM_TRUE, on ? &OnMouse : nullptr);
    emscripten_set_wheel_callback(target, input, EM_TRUE, on ? &OnWheel : nullptr);
    // Keys are taken from the window because a canvas gets key events only while it has the focus.
    emscripten_set_keydown_callback(kWindow, input, EM_TRUE, on ? &OnKey : nullptr);
    emscripten_set_keyup_callback(kWindow, input, EM_TRUE, on ? &OnKey : nullptr);
}

}  // namespace

// The browser side now holds this object's address, so it must stay in place until the destructor
// removes the callbacks.
WebInput::WebInput(InputRouter& router, const WebCanvas& canvas) : router_(router), canvas_(canvas) { Listen(this); }

WebInput::~WebInput() { Listen(nullptr); }

}  // namespace ms
