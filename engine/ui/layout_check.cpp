#include "engine/ui/layout_check.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/touch_controls.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/reserved_area.hpp"

namespace ms {

namespace {

template <class T>
bool Live(const GameObject& object) {
    const T* c = object.GetComponent<T>();
    return c && c->isActiveAndEnabled();
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool Meets(const ScreenRect& a, const ScreenRect& b, float tolerance) {
    const ScreenRect common = Intersect(a, b);
    return common.width > tolerance && common.height > tolerance;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.width <= outer.x + outer.width + tolerance &&
           inner.y + inner.height <= outer.y + outer.height + tolerance;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// A panel that takes touches itself, so the controls drawn before it and under it get none.
bool Blocks(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    return image && image->isActiveAndEnabled() && image->raycastTarget && !Live<ReservedArea>(object);
}

struct Placed {
    const GameObject* object;
    ScreenRect rect;     // the whole control
    ScreenRect visible;  // the part its scroll views leave visible; all of it outside scroll views
};

const char* KindName(LayoutProblem::Kind kind) {
    switch (kind) {
        case LayoutProblem::Kind::TooSmall: return "too small";
        case LayoutProblem::Kind::OutsideSafeArea: return "outside the safe area";
        case LayoutProblem::Kind::Overlaps: return "overlaps";
        case LayoutProblem::Kind::UnderAd: return "under the ad placement";
    }
    return "?";
}

}  // namespace

bool IsControl(const GameObject& object) {
    return Live<Button>(object) || Live<InputField>(object) || Live<Joystick>(object) || Live<TouchButton>(object);
}

std::vector<LayoutProblem> CheckLayout(const Game& game, ScreenSize screen, const LayoutRules& rules) {
    const std::vector<UiElement> ui = CollectUi(game, screen);
    std::vector<Placed> controls;
    std::vector<const UiElement*> ads;
    for (std::size_t i = 0; i < ui.size(); ++i) {
        const UiElement& element = ui[i];
        if (Live<ReservedArea>(*element.object)) ads.push_back(&element);
        if (!IsControl(*element.object)) continue;
        const ScreenRect visible = Intersect(element.rect, element.clip);
        if (visible.width <= 0 || visible.height <= 0) continue;
        const float cx = visible.x + visible.width / 2, cy = visible.y + visible.height / 2;
        bool covered = false;
        for (std::size_t j = i + 1; j < ui.size() && !covered; ++j)
            covered = Blocks(*ui[j].object) && !IsBelow(*ui[j].object, *element.object) &&
                      ui[j].rect.Contains(cx, cy) && ui[j].clip.Contains(cx, cy);
        // Outside scroll views the clip is the screen, which must not hide a control past its edge.
        const bool scrolled = element.clip.x > 0 || element.clip.y > 0 || element.clip.width < screen.width ||
                              element.clip.height < screen.height;
        if (!covered) controls.push_back({element.object, element.rect, scrolled ? visible : element.rect});
    }

    std::vector<LayoutProblem> problems;
    const auto report = [&](LayoutProblem::Kind kind, const Placed& c, const GameObject* other, ScreenRect otherRect) {
        problems.push_back({kind, c.object->Path(), c.rect, other ? other->Path() : std::string(), otherRect});
    };
    const ScreenRect safe = game.roots().empty()
                                ? ScreenRect{0, 0, screen.width, screen.height}
                                : SafeRect(game.roots().front()->game().Shared<SafeAreaInsets>(), screen);
    const float minSide = rules.minTargetCss * rules.cssPixel - rules.tolerance;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Placed& c = controls[i];
        if (std::min(c.rect.width, c.rect.height) < minSide)
            report(LayoutProblem::Kind::TooSmall, c, nullptr, {});
        if (!Inside(c.visible, safe, rules.tolerance)) report(LayoutProblem::Kind::OutsideSafeArea, c, nullptr, safe);
        for (const UiElement* ad : ads)
            if (Meets(c.visible, ad->rect, rules.tolerance))
                report(LayoutProblem::Kind::UnderAd, c, ad->object, ad->rect);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& d = controls[j];
            if (IsBelow(*d.object, *c.object) || IsBelow(*c.object, *d.object)) continue;
            if (Meets(c.visible, d.visible, rules.tolerance))
                report(LayoutProblem::Kind::Overlaps, c, d.object, d.visible);
        }
    }
    return problems;
}

std::string Describe(const LayoutProblem& p) {
    std::string line = fmt::format("{} [{:.0f} {:.0f} {:.0f}x{:.0f}] {}", p.control, p.rect.x, p.rect.y, p.rect.width,
                                   p.rect.height, KindName(p.kind));
    if (!p.other.empty() || p.kind == LayoutProblem::Kind::OutsideSafeArea)
        line += fmt::format(" {} [{:.0f} {:.0f} {:.0f}x{:.0f}]", p.other, p.otherRect.x, p.otherRect.y,
                            p.otherRect.width, p.otherRect.height);
    return line;
}

}  // namespace ms
