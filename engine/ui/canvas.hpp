#pragma once
// A UI root. Its UI elements are laid out in screen pixels of a reference
// resolution scaled to the real screen (keeping the shorter side's scale), and
// drawn over the 3D scene in `sortingOrder`. Its children are placed in the
// screen's safe area (see SafeAreaInsets in layout.hpp).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    Vec3 referenceResolution{1280, 720, 0};
};

// The rectangle of a UI element, relative to its parent's rectangle (or the
// screen for a canvas's direct children): anchors and pivot are fractions
// (x, y; y grows upward), `size` and `offset` are reference pixels. With both
// anchors equal, the element has `size` and sits with its pivot at the anchor
// point plus `offset`; with anchors apart it stretches between them, `size`
// adding to the stretched extent.
class RectPlacement : public Component {
public:
    Vec3 anchorMin{0.5f, 0.5f, 0};
    Vec3 anchorMax{0.5f, 0.5f, 0};
    Vec3 pivot{0.5f, 0.5f, 0};
    Vec3 size{160, 60, 0};
    Vec3 offset{0, 0, 0};
};

// The element's rectangle on any screen that has no PortraitRect for it.
class RectTransform : public RectPlacement {};

// The element's rectangle on a portrait screen (taller than wide), in place of
// its RectTransform's: the same fields, so a control can move to another edge
// when the phone turns.
class PortraitRect : public RectPlacement {};

}  // namespace ms
