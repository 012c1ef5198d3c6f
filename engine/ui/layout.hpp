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

// The canvas's scale from reference pixels to screen pixels.
float CanvasScale(const Canvas& canvas, ScreenSize screen);
// The rectangle of an element; an object without a RectTransform fills its parent's rectangle.
ScreenRect LayoutRect(const GameObject& element, ScreenSize screen);

// Every element of the active canvases in drawing order (canvases by sortingOrder, then tree order;
// later entries are drawn on top and take touches first).
struct UiElement {
    GameObject* object;
    ScreenRect rect;
    float scale;  // reference pixels to screen pixels
};
std::vector<UiElement> CollectUi(const Game& game, ScreenSize screen);

}  // namespace ms
