#pragma once
// Building UI trees in code for the layout and input tests.
#include <string>

#include "engine/core/game.hpp"
#include "engine/ui/canvas.hpp"

namespace ms::ui_test {

struct Rect {
    Vec3 anchorMin{0.5f, 0.5f, 0}, anchorMax{0.5f, 0.5f, 0};
    Vec3 pivot{0.5f, 0.5f, 0};
    Vec3 size{160, 60, 0};
    Vec3 offset{0, 0, 0};
};

// An anchor, pivot and anchor again for the common case of one corner or point.
inline Rect At(float ax, float ay, Vec3 size, Vec3 offset = {}) {
    return Rect{{ax, ay, 0}, {ax, ay, 0}, {ax, ay, 0}, size, offset};
}

inline GameObject& MakeCanvas(Game& game, const std::string& name, int sortingOrder = 0) {
    GameObject& o = game.CreateObject(name);
    auto& canvas = o.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return o;
}

inline GameObject& MakeElement(Game& game, const std::string& name, GameObject& parent, const Rect& r) {
    GameObject& o = game.CreateObject(name, &parent.transform());
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = r.anchorMin;
    rt.anchorMax = r.anchorMax;
    rt.pivot = r.pivot;
    rt.size = r.size;
    rt.offset = r.offset;
    return o;
}

}  // namespace ms::ui_test
