#include "engine/ui/layout.hpp"

#include <algorithm>

#include "engine/core/game.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"

namespace ms {

namespace {

// Where the walk down the tree stands: the parent's rectangle, the canvas
// scale and the rectangle that scroll views above leave visible.
struct Frame {
    ScreenRect parent;
    float scale = 1;
    ScreenRect clip;
    bool portrait = false;
};

ScreenRect FullScreen(ScreenSize screen) { return {0, 0, screen.width, screen.height}; }

// Anchors and pivot have y growing upward from the parent's bottom edge; the
// result is in screen pixels with y growing downward.
ScreenRect Place(const RectPlacement& rt, const ScreenRect& parent, float scale) {
    const float parentBottom = parent.y + parent.height;
    const float minX = parent.x + rt.anchorMin.x * parent.width;
    const float maxX = parent.x + rt.anchorMax.x * parent.width;
    const float minUp = rt.anchorMin.y * parent.height;  // up from the parent's bottom
    const float maxUp = rt.anchorMax.y * parent.height;

    const float width = (maxX - minX) + rt.size.x * scale;
    const float height = (maxUp - minUp) + rt.size.y * scale;
    const float pivotX = minX + (maxX - minX) * rt.pivot.x + rt.offset.x * scale;
    const float pivotUp = minUp + (maxUp - minUp) * rt.pivot.y + rt.offset.y * scale;

    const float left = pivotX - rt.pivot.x * width;
    const float bottomUp = pivotUp - rt.pivot.y * height;
    return {left, parentBottom - bottomUp - height, width, height};
}

// A scroll view's content is laid out at its start position, then moved by
// `position` of the length by which it exceeds the view.
ScreenRect Scrolled(ScreenRect content, const ScreenRect& view, const ScrollView& scroll) {
    if (scroll.vertical)
        content.y -= scroll.position * std::max(0.0f, content.height - view.height);
    else if (scroll.horizontal)
        content.x -= scroll.position * std::max(0.0f, content.width - view.width);
    return content;
}

const ScrollView* ScrollingAbove(const GameObject& object, ScreenRect& viewRect,
                                 const std::vector<std::pair<const ScrollView*, ScreenRect>>& views) {
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (it->first->content.get() == &object) {
            viewRect = it->second;
            return it->first;
        }
    return nullptr;
}

// Lays out one object below `frame`; `views` holds the scroll views above it.
ScreenRect LayOut(const GameObject& object, const Frame& frame,
                  const std::vector<std::pair<const ScrollView*, ScreenRect>>& views) {
    ScreenRect rect = frame.parent;
    const PortraitRect* turned = frame.portrait ? object.GetComponent<PortraitRect>() : nullptr;
    if (turned)
        rect = Place(*turned, frame.parent, frame.scale);
    else if (const auto* rt = object.GetComponent<RectTransform>())
        rect = Place(*rt, frame.parent, frame.scale);
    ScreenRect viewRect;
    if (const ScrollView* scroll = ScrollingAbove(object, viewRect, views)) rect = Scrolled(rect, viewRect, *scroll);
    return rect;
}

const Canvas* LiveCanvas(const GameObject& object) {
    for (const Canvas* c : object.GetComponents<Canvas>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

class Collector {
public:
    Collector(std::vector<UiElement>& out, ScreenRect safe) : out_(out), safe_(safe) {}

    void Walk(const GameObject& object, const Frame& frame, bool isCanvas) {
        if (!object.activeInHierarchy()) return;
        const ScreenRect rect = isCanvas ? frame.parent : LayOut(object, frame, views_);
        out_.push_back({const_cast<GameObject*>(&object), rect, frame.scale, frame.clip});

        Frame inner{isCanvas ? safe_ : rect, frame.scale, frame.clip, frame.portrait};
        const auto* scroll = object.GetComponent<ScrollView>();
        const bool scrolls = scroll && scroll->isActiveAndEnabled();
        if (scrolls) {
            views_.emplace_back(scroll, rect);
            inner.clip = Intersect(frame.clip, rect);
        }
        for (const Transform* child : object.transform().children()) Walk(child->gameObject(), inner, false);
        if (scrolls) views_.pop_back();
    }

    // Canvases in tree order; a canvas below another canvas is part of it.
    void FindCanvases(const GameObject& object, std::vector<std::pair<const Canvas*, const GameObject*>>& found) {
        if (!object.activeInHierarchy()) return;
        if (const Canvas* c = LiveCanvas(object)) {
            found.emplace_back(c, &object);
            return;
        }
        for (const Transform* child : object.transform().children()) FindCanvases(child->gameObject(), found);
    }

private:
    std::vector<UiElement>& out_;
    ScreenRect safe_;
    std::vector<std::pair<const ScrollView*, ScreenRect>> views_;
};

}  // namespace

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Match the shorter side: the reference resolution is turned to the screen's
// orientation and scaled by the shorter side's ratio, unless the longer side
// would then overflow, so portrait and landscape phones show the same sizes.
float CanvasScale(const Canvas& canvas, ScreenSize screen) {
    const float refShort = std::min(canvas.referenceResolution.x, canvas.referenceResolution.y);
    const float refLong = std::max(canvas.referenceResolution.x, canvas.referenceResolution.y);
    if (refShort <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    const float screenShort = std::min(screen.width, screen.height);
    const float screenLong = std::max(screen.width, screen.height);
    return std::min(screenShort / refShort, screenLong / refLong);
}

ScreenRect SafeRect(const SafeAreaInsets& insets, ScreenSize screen) {
    const float left = std::clamp(insets.left, 0.0f, screen.width);
    const float top = std::clamp(insets.top, 0.0f, screen.height);
    const float right = std::clamp(insets.right, 0.0f, screen.width - left);
    const float bottom = std::clamp(insets.bottom, 0.0f, screen.height - top);
    return {left, top, screen.width - left - right, screen.height - top - bottom};
}

ScreenRect LayoutRect(const GameObject& element, ScreenSize screen) {
    // The chain from the outermost canvas (or the root) down to the element.
    std::vector<const GameObject*> chain;
    std::size_t canvasIndex = 0;
    bool underCanvas = false;
    for (const Transform* t = &element.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (t->gameObject().GetComponent<Canvas>()) {
            canvasIndex = chain.size() - 1;
            underCanvas = true;
        }
    }
    if (underCanvas) chain.resize(canvasIndex + 1);
    std::reverse(chain.begin(), chain.end());

    Frame frame{FullScreen(screen), 1, FullScreen(screen), IsPortrait(screen)};
    std::vector<std::pair<const ScrollView*, ScreenRect>> views;
    ScreenRect rect = frame.parent;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const GameObject& object = *chain[i];
        if (underCanvas && i == 0) {
            const ScreenRect safe = SafeRect(object.game().Shared<SafeAreaInsets>(), screen);
            frame.scale = CanvasScale(*object.GetComponent<Canvas>(), {safe.width, safe.height});
            rect = frame.parent;
            frame.parent = safe;
            continue;
        }
        rect = LayOut(object, frame, views);
        if (const auto* scroll = object.GetComponent<ScrollView>(); scroll && scroll->isActiveAndEnabled())
            views.emplace_back(scroll, rect);
        frame.parent = rect;
    }
    return rect;
}

std::vector<UiElement> CollectUi(const Game& game, ScreenSize screen) {
    std::vector<UiElement> out;
    if (game.roots().empty()) return out;
    // The per-run insets live in the game; the roots reach it without casting its constness away.
    const ScreenRect safe = SafeRect(game.roots().front()->game().Shared<SafeAreaInsets>(), screen);
    Collector collector(out, safe);
    std::vector<std::pair<const Canvas*, const GameObject*>> canvases;
    for (const GameObject* root : game.roots()) collector.FindCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    for (const auto& [canvas, object] : canvases)
        collector.Walk(*object,
                       Frame{FullScreen(screen), CanvasScale(*canvas, {safe.width, safe.height}), FullScreen(screen),
                             IsPortrait(screen)},
                       true);
    return out;
}

}  // namespace ms
