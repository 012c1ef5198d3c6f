#pragma once
// Where UI elements are on the screen. Elements are objects with a
// RectTransform below an object with a Canvas; screen pixels have (0, 0) at
// the top-left corner.
#include <vector>

#include "engine/core/game_object.hpp"

namespace ms {

class Canvas;
class Game;

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; x, y is the top-left corner
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct ScreenSize {
    float width = 1280, height = 720;
};

// The part of `a` that is also in `b`; empty (zero width or height) where they do not meet.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

inline bool IsPortrait(ScreenSize screen) { return screen.height > screen.width; }

// The parts of the screen that notches, rounded corners and the home bar take,
// in screen pixels from each edge (the browser's safe-area insets on the web).
// Per-run state, zero until the platform reports them.
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};
// The screen less its insets: where every canvas places its children.
ScreenRect SafeRect(const SafeAreaInsets& insets, ScreenSize screen);

// The canvas's scale from reference pixels to screen pixels: "match the
// shorter side". The reference resolution is turned to the screen's
// orientation and scaled by the ratio of the shorter sides, or less when the
// longer side would not fit: min(short / refShort, long / refLong). A 1280x720
// reference gives 1 on a 1280x720 landscape and on a 720x1280 portrait screen.
// Canvases pass the safe area's size.
float CanvasScale(const Canvas& canvas, ScreenSize screen);
// The rectangle of an element; an object without a RectTransform fills its
// parent's rectangle, an object with a Canvas fills the screen (its children
// are placed in the safe area), a PortraitRect takes the RectTransform's place
// on a portrait screen, and a scroll view's content is moved by the view's
// position.
ScreenRect LayoutRect(const GameObject& element, ScreenSize screen);

// Every element of the active canvases in drawing order (canvases by sortingOrder, then tree order;
// later entries are drawn on top and take touches first). Each canvas object comes first, with the
// screen's rectangle; a canvas below another canvas is an element of the outer one.
struct UiElement {
    GameObject* object;
    ScreenRect rect;
    float scale;      // reference pixels to screen pixels
    ScreenRect clip;  // the part left visible by the scroll views above (the screen when none)
};
std::vector<UiElement> CollectUi(const Game& game, ScreenSize screen);

}  // namespace ms
