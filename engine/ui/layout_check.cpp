/*
 * Finds the controls a touch can reach on a screen and lists what is wrong with their places.
 * CheckLayout collects the UI elements once, works out which alternatives each lies in, and calls
 * CheckShown for one choice of members after another with just the elements that choice shows.
 * CheckShown first gathers the reachable controls and the ad placements, then measures the
 * controls against the rules. The calls share one problem list, which is also what keeps a problem
 * from being listed twice.
 */
#include "engine/ui/layout_check.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/input/touch_controls.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_alternative.hpp"
#include "engine/ui/reserved_area.hpp"

namespace ms {

namespace {

template <class T>
bool Live(const GameObject& object) {
    const T* c = object.GetComponent<T>();
    return c && c->isActiveAndEnabled();
}

// The shared part must exceed the tolerance both across and down: at 0.5, buttons that touch or
// share a strip 0.4 pixels wide do not meet.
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
    // An ad placement does not count as cover, so a control under one stays in the list and is
    // reported as UnderAd instead of being dropped.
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
        case LayoutProblem::Kind::UnderOverlay: return "under the overlay";
    }
    return "?";
}

}  // namespace

bool IsControl(const GameObject& object) {
    return Live<Button>(object) || Live<InputField>(object) || Live<Joystick>(object) || Live<TouchButton>(object);
}

namespace {

// One state of the screen: the elements of `ui` it shows.
void CheckShown(const Game& game, ScreenSize screen, const LayoutRules& rules, const std::vector<UiElement>& ui,
                std::vector<LayoutProblem>& problems) {
    std::vector<Placed> controls;
    std::vector<const UiElement*> ads;
    for (std::size_t i = 0; i < ui.size(); ++i) {
        const UiElement& element = ui[i];
        if (Live<ReservedArea>(*element.object)) ads.push_back(&element);
        if (!IsControl(*element.object)) continue;
        const ScreenRect visible = Intersect(element.rect, element.clip);
        // Scrolled fully out of view: no touch reaches it, so no rule applies.
        if (visible.width <= 0 || visible.height <= 0) continue;
        const float cx = visible.x + visible.width / 2, cy = visible.y + visible.height / 2;
        bool covered = false;
        // Later elements are drawn on top, so the search starts after this one. What lies below
        // the control in the tree, such as an image on a button, does not cover it. The centre
        // alone is tested: on a control 100 wide, a full-height panel over the left 40 leaves it
        // reachable, one over the left 60 covers it.
        for (std::size_t j = i + 1; j < ui.size() && !covered; ++j)
            covered = Blocks(*ui[j].object) && !IsBelow(*ui[j].object, *element.object) &&
                      ui[j].rect.Contains(cx, cy) && ui[j].clip.Contains(cx, cy);
        // Outside scroll views the clip is the screen, which must not hide a control past its edge.
        const bool scrolled = element.clip.x > 0 || element.clip.y > 0 || element.clip.width < screen.width ||
                              element.clip.height < screen.height;
        if (!covered) controls.push_back({element.object, element.rect, scrolled ? visible : element.rect});
    }

    // CheckShown runs once per choice of alternatives, so the same finding can come up again. Its
    // kind and the two paths identify it, and the rectangles of the first finding stay.
    const auto report = [&](LayoutProblem::Kind kind, const Placed& c, std::string other, ScreenRect otherRect) {
        LayoutProblem p{kind, c.object->Path(), c.rect, std::move(other), otherRect};
        const bool known = std::any_of(problems.begin(), problems.end(), [&](const LayoutProblem& q) {
            return q.kind == p.kind && q.control == p.control && q.other == p.other;
        });
        if (!known) problems.push_back(std::move(p));
    };
    const ScreenRect safe = game.roots().empty()
                                ? ScreenRect{0, 0, screen.width, screen.height}
                                : SafeRect(game.roots().front()->game().Shared<SafeAreaInsets>(), screen);
    // With the default rules this is 48 * 1 - 0.5 = 47.5, so a side of 47.6 passes and 47 does
    // not.
    const float minSide = rules.minTargetCss * rules.cssPixel - rules.tolerance;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Placed& c = controls[i];
        // Size goes by the whole control, so a button half scrolled out of view is not called too
        // small; the checks below use the visible part.
        if (std::min(c.rect.width, c.rect.height) < minSide)
            report(LayoutProblem::Kind::TooSmall, c, {}, {});
        if (!Inside(c.visible, safe, rules.tolerance)) report(LayoutProblem::Kind::OutsideSafeArea, c, {}, safe);
        for (const UiElement* ad : ads)
            if (Meets(c.visible, ad->rect, rules.tolerance))
                report(LayoutProblem::Kind::UnderAd, c, ad->object->Path(), ad->rect);
        for (const OverlayArea& overlay : rules.overlays)
            if (Meets(c.visible, overlay.rect, rules.tolerance))
                report(LayoutProblem::Kind::UnderOverlay, c, overlay.name, overlay.rect);
        // Starting at i + 1 takes each pair once: the control drawn first is reported and the
        // later one is named as the other.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& d = controls[j];
            if (IsBelow(*d.object, *c.object) || IsBelow(*c.object, *d.object)) continue;
            if (Meets(c.visible, d.visible, rules.tolerance))
                report(LayoutProblem::Kind::Overlaps, c, d.object->Path(), d.visible);
        }
    }
}

// The alternatives an element lies in: each group's member among its parents (or itself).
struct Membership {
    const std::string* group;
    const GameObject* member;
};

// Nearest member first; nested alternatives give an element several entries. The group pointers
// refer to strings inside the components, so the result must not outlive them.
std::vector<Membership> MembershipsOf(const GameObject& object) {
    std::vector<Membership> found;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const LayoutAlternative* a = t->gameObject().GetComponent<LayoutAlternative>(); a && a->isActiveAndEnabled())
            found.push_back({&a->group, &t->gameObject()});
    return found;
}

}  // namespace

std::vector<LayoutProblem> CheckLayout(const Game& game, ScreenSize screen, const LayoutRules& rules) {
    const std::vector<UiElement> ui = CollectUi(game, screen);
    std::vector<std::vector<Membership>> memberships;
    memberships.reserve(ui.size());
    // The groups on screen, each with its members in drawing order.
    std::vector<std::pair<std::string, std::vector<const GameObject*>>> groups;
    // memberships[i] belongs to ui[i]; checkChosen relies on the two staying in step.
    for (const UiElement& element : ui) {
        memberships.push_back(MembershipsOf(*element.object));
        for (const Membership& m : memberships.back()) {
            auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == *m.group; });
            if (g == groups.end()) g = groups.insert(groups.end(), {*m.group, {}});
            if (std::find(g->second.begin(), g->second.end(), m.member) == g->second.end())
                g->second.push_back(m.member);
        }
    }
    // Each group shows its first member, then every other member in turn with the rest of the screen.
    std::vector<const GameObject*> chosen;
    for (const auto& g : groups) chosen.push_back(g.second.front());
    std::vector<LayoutProblem> problems;
    const auto checkChosen = [&] {
        std::vector<UiElement> shown;
        for (std::size_t i = 0; i < ui.size(); ++i) {
            // One membership whose member is not the chosen one is enough to hide an element; an
            // element in no group is shown each time.
            const bool hidden = std::any_of(memberships[i].begin(), memberships[i].end(), [&](const Membership& m) {
                for (std::size_t g = 0; g < groups.size(); ++g)
                    if (groups[g].first == *m.group) return chosen[g] != m.member;
                return false;
            });
            if (!hidden) shown.push_back(ui[i]);
        }
        CheckShown(game, screen, rules, shown, problems);
    };
    checkChosen();
    // One group changes at a time while the others keep their first member. Groups of 3 and 2
    // members give 1 + 2 + 1 = 4 checks, not 3 * 2 = 6.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t m = 1; m < groups[g].second.size(); ++m) {
            chosen[g] = groups[g].second[m];
            checkChosen();
        }
        // Back to the first member, or the next group would be tried against this group's last
        // one.
        chosen[g] = groups[g].second.front();
    }
    return problems;
}

std::string Describe(const LayoutProblem& p) {
    std::string line = fmt::format("{} [{:.0f} {:.0f} {:.0f}x{:.0f}] {}", p.control, p.rect.x, p.rect.y, p.rect.width,
                                   p.rect.height, KindName(p.kind));
    // The safe area has no name to go by, so the kind is tested to get its rectangle printed too.
    if (!p.other.empty() || p.kind == LayoutProblem::Kind::OutsideSafeArea)
        line += fmt::format(" {} [{:.0f} {:.0f} {:.0f}x{:.0f}]", p.other, p.otherRect.x, p.otherRect.y,
                            p.otherRect.width, p.otherRect.height);
    return line;
}

}  // namespace ms
