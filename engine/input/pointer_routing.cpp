// Pointers: the topmost UI element that takes input gets the pointer until it
// goes up; a pointer that no element takes touches the scene object under it.
#include <algorithm>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/input/router_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace ms {

namespace {

using Kind = PointerGrab::Kind;

// Reference pixels a finger moves on a button inside a scroll view before the drag scrolls instead.
constexpr float kScrollSlop = 12;
// Reference pixels one wheel notch scrolls.
constexpr float kWheelStep = 60;

void NoteMouse(RouterState& s, float x, float y) {
    // Before the first mouse event the stored position is just (0, 0). The flag keeps the first
    // move from counting as a long look drag, and the wheel from scrolling whatever lies in the
    // corner.
    s.haveMouse = true;
    s.mouseX = x;
    s.mouseY = y;
}

// Joysticks and touch pads follow one pointer at a time. A second finger on one of them falls
// through to the later tests in TakerOn, or to the elements below.
bool GrabbedByAnother(const RouterState& s, const Behaviour* target) {
    for (const auto& [id, grab] : s.grabs)
        if (grab.target.get() == target) return true;
    return false;
}

// What on `object` takes a pointer, if anything.
PointerGrab TakerOn(const RouterState& s, GameObject& object) {
    // The order of the tests decides which component wins when an object has several. A Button
    // with an Image is taken as a button, but once it is not interactable its raycast-target Image
    // takes the pointer as a Blocker, so the tap does not fall through to the scene.
    PointerGrab g;
    if (auto* b = object.GetComponent<Button>(); b && b->isActiveAndEnabled() && b->interactable)
        g.kind = Kind::Button, g.target = b;
    else if (auto* f = object.GetComponent<InputField>(); f && f->isActiveAndEnabled() && f->interactable)
        g.kind = Kind::InputField, g.target = f;
    else if (auto* v = object.GetComponent<ScrollView>(); v && v->isActiveAndEnabled())
        g.kind = Kind::ScrollView, g.target = v;
    else if (auto* j = object.GetComponent<Joystick>(); j && j->isActiveAndEnabled() && !GrabbedByAnother(s, j))
        g.kind = Kind::Joystick, g.target = j;
    else if (auto* p = object.GetComponent<TouchPad>(); p && p->isActiveAndEnabled() && !GrabbedByAnother(s, p))
        g.kind = Kind::TouchPad, g.target = p;
    else if (auto* t = object.GetComponent<TouchButton>(); t && t->isActiveAndEnabled())
        g.kind = Kind::TouchButton, g.target = t;
    else if (auto* i = object.GetComponent<Image>(); i && i->isActiveAndEnabled() && i->raycastTarget)
        g.kind = Kind::Blocker, g.target = i;
    return g;
}

// The cast is unchecked, so T must match the grab's kind. A lost target gives null.
template <class T>
T* As(const PointerGrab& g) {
    return static_cast<T*>(g.target.get());
}

bool AnyGrabOn(const RouterState& s, const Behaviour* target, bool (*still)(const PointerGrab&)) {
    for (const auto& [id, grab] : s.grabs)
        if (grab.target.get() == target && still(grab)) return true;
    return false;
}

// Worked out from all the grabs, not from the one that changed, so a button under two fingers
// stays pressed when one lifts. Change or store the grab before calling this, or the result is out
// of date.
void RefreshPressed(RouterState& s, Button& button) {
    button.pressed = button.isActiveAndEnabled() && button.interactable &&
                     AnyGrabOn(s, &button, [](const PointerGrab& g) { return g.kind == Kind::Button && g.inside; });
}

void RefreshHeld(RouterState& s, TouchButton& control) {
    control.held = control.isActiveAndEnabled() &&
                   AnyGrabOn(s, &control, [](const PointerGrab& g) { return g.kind == Kind::TouchButton; });
}

// Passing null ends the edit in every focused field.
void FocusOnly(Game& game, const InputField* keep) {
    for (const auto& o : game.objects())
        if (o)
            for (InputField* f : o->GetComponents<InputField>())
                if (f != keep && f->focused) f->EndEdit();
}

void DeflectJoystick(PointerGrab& g, float x, float y) {
    // Turns screen pixels into reference pixels and flips y to point up. At scale 2, a pointer 90
    // pixels right of the centre gives 45, which is half deflection for a radius of 90.
    As<Joystick>(g)->Deflect((x - g.centreX) / g.scale, (g.centreY - y) / g.scale);
}

// A floating stick centres where the thumb lands, as near as its base fits in its zone.
void FloatJoystick(PointerGrab& g, float x, float y, ScreenSize screen) {
    Joystick& stick = *As<Joystick>(g);
    if (!stick.floating || !stick.stick) return;
    const ScreenRect zone = LayoutRect(stick.gameObject(), screen);
    const ScreenRect base = LayoutRect(*stick.stick, screen);
    const auto fit = [](float at, float from, float length, float half) {
        // Keeps the base inside the zone: in a zone from 0 to 300 with a base 100 wide, a touch at
        // 20 centres the stick at 50. If the zone is narrower than the base, the stick goes to the
        // middle of the zone.
        return length < 2 * half ? from + length / 2 : std::clamp(at, from + half, from + length - half);
    };
    const float cx = fit(x, zone.x, zone.width, base.width / 2);
    const float cy = fit(y, zone.y, zone.height, base.height / 2);
    stick.Hold((cx - (base.x + base.width / 2)) / g.scale, ((base.y + base.height / 2) - cy) / g.scale);
    // The deflection is measured from the fitted centre, so a touch close to the zone's edge
    // deflects the stick at once.
    g.centreX = cx;
    g.centreY = cy;
}

// How far a view's content can scroll, in screen pixels along its axis.
float ScrollableLength(const ScrollView& view, ScreenSize screen) {
    if (!view.content) return 0;
    const ScreenRect viewRect = LayoutRect(view.gameObject(), screen);
    const ScreenRect content = LayoutRect(*view.content, screen);
    // A view with both directions set counts as vertical. The result is zero or negative when the
    // content fits, so callers check it before dividing by it.
    return view.vertical ? content.height - viewRect.height
                         : view.horizontal ? content.width - viewRect.width : 0;
}

// A finger moving up (or left) brings the end of the content into view.
void ScrollByPixels(ScrollView& view, float dx, float dy, ScreenSize screen) {
    const float length = ScrollableLength(view, screen);
    if (length <= 0) return;
    // ScrollBy gets a share of the scrollable length. With content 1000 high in a view 400 high, a
    // finger moving up 60 pixels scrolls by 60 / 600 = 0.1.
    view.ScrollBy((view.vertical ? -dy : -dx) / length);
}

void TouchScene(RouterState& s, float x, float y) {
    Game& game = *s.game;
    Camera* camera = Camera::Active(game);
    if (!camera) return;
    const Ray ray = ScreenPointToRay(*camera, x, y, s.screen.width, s.screen.height);
    game.physics().SyncTransforms();
    // Triggers count: a pickup is often only a trigger, and the player still taps it.
    if (auto hit = game.physics().Raycast(ray.origin, ray.direction, camera->farClip, true); hit && hit->gameObject)
        game.Touch(*hit->gameObject);
}

// Ends what the grab does; the pointer is up or its target is lost.
void Let(RouterState& s, PointerGrab& g) {
    const Kind kind = g.kind;
    // Cleared before the refreshes below, because DropLostGrabs calls this while the grab is still
    // in the map and it must no longer count as a press.
    g.kind = Kind::Nothing;
    g.fire = false;
    switch (kind) {
        case Kind::Button:
            if (auto* b = As<Button>(g)) RefreshPressed(s, *b);
            break;
        case Kind::Joystick:
            if (auto* j = As<Joystick>(g)) j->Release();
            break;
        case Kind::TouchButton:
            if (auto* t = As<TouchButton>(g)) RefreshHeld(s, *t);
            break;
        default:
            break;
    }
    // Comes last because the cases above still need the target.
    g.target = nullptr;
}

// Says whether the target still exists, is active and, for buttons and input fields, is
// interactable. It can change at any time during a grab, so moves and releases check it again.
bool TakesInput(const PointerGrab& g) {
    Behaviour* b = g.target.get();
    if (!b || !b->isActiveAndEnabled()) return false;
    if (g.kind == Kind::Button) return static_cast<Button*>(b)->interactable;
    if (g.kind == Kind::InputField) return static_cast<InputField*>(b)->interactable;
    return true;
}

}  // namespace

InputField* FocusedField(Game& game) {
    for (const auto& o : game.objects())
        if (o && o->activeInHierarchy())
            for (InputField* f : o->GetComponents<InputField>())
                if (f->focused && f->isActiveAndEnabled()) return f;
    return nullptr;
}

void PointerDown(RouterState& s, const PointerEvent& e) {
    if (e.id == 0) NoteMouse(s, e.x, e.y);
    if (e.id == 0 && e.button == 1) {
        s.lookHeld = true;
        return;
    }
    if (e.id == 0 && e.button != 0) return;
    if (auto old = s.grabs.find(e.id); old != s.grabs.end()) {  // its Up was lost
        // The old grab leaves the map before the search below; otherwise a joystick it held would
        // look taken and refuse this same pointer.
        PointerGrab lost = old->second;
        s.grabs.erase(old);
        Let(s, lost);
    }

    PointerGrab grab;
    const std::vector<UiElement> ui = CollectUi(*s.game, s.screen);
    // Goes backwards because the topmost element is last. The clip test skips the parts of an
    // element that are cut off from view.
    for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
        if (!it->rect.Contains(e.x, e.y) || !it->clip.Contains(e.x, e.y)) continue;
        grab = TakerOn(s, *it->object);
        if (grab.kind == Kind::Nothing) continue;
        // Later moves divide by the scale, so a scale of zero or less is replaced by 1.
        grab.scale = it->scale > 0 ? it->scale : 1;
        grab.centreX = it->rect.x + it->rect.width / 2;
        grab.centreY = it->rect.y + it->rect.height / 2;
        break;
    }
    grab.startX = grab.lastX = e.x;
    grab.startY = grab.lastY = e.y;
    // Pressing anywhere but on an input field ends the current edit; pressing on a field ends the
    // edit in the others before it takes the focus.
    FocusOnly(*s.game, grab.kind == Kind::InputField ? As<InputField>(grab) : nullptr);

    switch (grab.kind) {
        case Kind::Button: grab.inside = true; break;
        case Kind::InputField: As<InputField>(grab)->Focus(); break;
        case Kind::Joystick:
            FloatJoystick(grab, e.x, e.y, s.screen);
            DeflectJoystick(grab, e.x, e.y);
            break;
        case Kind::TouchPad:
            if (std::find(s.pads.begin(), s.pads.end(), As<TouchPad>(grab)) == s.pads.end())
                s.pads.push_back(Ref<TouchPad>(As<TouchPad>(grab)));
            break;
        case Kind::Nothing:
            // No element took the pointer, so it belongs to the scene until it goes up. Only the
            // mouse holds "Fire1" this way; a finger on the scene looks around when it moves.
            grab.kind = Kind::Scene;
            grab.fire = e.id == 0;
            TouchScene(s, e.x, e.y);
            break;
        default: break;
    }
    // Stored before the refreshes, since they look for grabs in the map.
    PointerGrab& stored = s.grabs[e.id] = grab;
    if (stored.kind == Kind::Button) RefreshPressed(s, *As<Button>(stored));
    if (stored.kind == Kind::TouchButton) RefreshHeld(s, *As<TouchButton>(stored));
}

void PointerMove(RouterState& s, const PointerEvent& e) {
    if (e.id == 0) {
        if (s.haveMouse && s.lookHeld) {
            // Adds up over all moves until OfferAxes uses the sum, so several events in one frame
            // are not lost.
            s.lookDX += e.x - s.mouseX;
            s.lookDY += e.y - s.mouseY;
        }
        NoteMouse(s, e.x, e.y);
    }
    auto it = s.grabs.find(e.id);
    if (it == s.grabs.end()) return;
    PointerGrab& g = it->second;
    const float dx = e.x - g.lastX, dy = e.y - g.lastY;
    g.lastX = e.x, g.lastY = e.y;
    if (g.kind == Kind::Scene) {
        // A finger dragged over the scene looks around as the mouse does with its right button held.
        if (e.id != 0) {
            s.lookDX += dx;
            s.lookDY += dy;
        }
        return;
    }
    // The target may have been removed or disabled since the last frame, before DropLostGrabs has
    // had a chance to end the grab.
    if (!TakesInput(g)) return;

    switch (g.kind) {
        case Kind::Button: {
            auto* button = As<Button>(g);
            auto* view = button->gameObject().GetComponentInParent<ScrollView>();
            // Measured in a straight line from where the finger went down. At scale 2 the finger
            // has to move more than 24 screen pixels before the drag scrolls.
            const float moved = std::hypot(e.x - g.startX, e.y - g.startY) / g.scale;
            if (view && view->isActiveAndEnabled() && moved > kScrollSlop) {
                // The finger is scrolling the list, not pressing the button.
                g.kind = Kind::ScrollView;
                // The kind and target change before the refresh, so the button no longer counts
                // this pointer and shows as released. From here on the grab is a scroll, and
                // lifting the finger does not press the button.
                g.target = view;
                RefreshPressed(s, *button);
                // Uses the whole distance from the start, so the content catches up with the
                // finger; later moves add just their own step.
                ScrollByPixels(*view, e.x - g.startX, e.y - g.startY, s.screen);
                break;
            }
            // Sliding off the button releases its look, and sliding back presses it again while
            // the pointer stays down.
            g.inside = LayoutRect(button->gameObject(), s.screen).Contains(e.x, e.y);
            RefreshPressed(s, *button);
            break;
        }
        case Kind::ScrollView: ScrollByPixels(*As<ScrollView>(g), dx, dy, s.screen); break;
        case Kind::Joystick: DeflectJoystick(g, e.x, e.y); break;
        case Kind::TouchPad: As<TouchPad>(g)->Drag(dx / g.scale, -dy / g.scale); break;
        default: break;
    }
}

void PointerUp(RouterState& s, const PointerEvent& e) {
    if (e.id == 0) NoteMouse(s, e.x, e.y);
    if (e.id == 0 && e.button == 1) {
        s.lookHeld = false;
        return;
    }
    if (e.id == 0 && e.button != 0) return;
    auto it = s.grabs.find(e.id);
    if (it == s.grabs.end()) return;
    // Copied because the erase destroys the stored grab. With the entry gone, the refresh in Let
    // sees just the other pointers.
    PointerGrab g = it->second;
    s.grabs.erase(it);
    // A click needs the release to be over the button, tested at the position of this event and
    // not with the `inside` flag of the last move.
    if (g.kind == Kind::Button && TakesInput(g) &&
        LayoutRect(As<Button>(g)->gameObject(), s.screen).Contains(e.x, e.y))
        As<Button>(g)->Press();
    Let(s, g);
}

void DropLostGrabs(RouterState& s) {
    // The entry stays in the map with nothing to do, so the pointer still holds "Pointer" and
    // takes no new target until it goes down again.
    for (auto& [id, grab] : s.grabs)
        if (grab.kind != Kind::Nothing && grab.kind != Kind::Scene && !TakesInput(grab)) Let(s, grab);
}

bool ScrollUnderMouse(RouterState& s, float notches) {
    if (!s.haveMouse) return false;
    const std::vector<UiElement> ui = CollectUi(*s.game, s.screen);
    for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
        if (!it->rect.Contains(s.mouseX, s.mouseY) || !it->clip.Contains(s.mouseX, s.mouseY)) continue;
        auto* view = it->object->GetComponent<ScrollView>();
        // Elements without a scroll view do not block the wheel, so a view is found beneath the
        // buttons and images drawn over it.
        if (!view || !view->isActiveAndEnabled()) continue;
        const float length = ScrollableLength(*view, s.screen);
        // One notch at scale 1 over a scrollable length of 600 gives -60 / 600 = -0.1. A view
        // whose content fits does not move but still takes the wheel, so the game does not see it.
        if (length > 0) view->ScrollBy(-notches * kWheelStep * it->scale / length);
        return true;
    }
    return false;
}

}  // namespace ms
