#pragma once
// Checks a screen's layout as a player's fingers meet it: every control that
// a touch can reach (not under a panel that takes touches) must be large
// enough for a finger, lie in the safe area, keep clear of the other controls,
// of the ad placements (ReservedArea) and of what is drawn over the whole UI
// (the rules' overlays, such as a mini-map). Objects marked as alternatives of
// one group (LayoutAlternative) are never on screen together: the check looks
// at each member in turn, with the rest of the screen, and reports each
// problem once.
//
//   for (const LayoutProblem& p : CheckLayout(game, {390, 844}, {}))
//       std::cout << Describe(p) << "\n";
#include <string>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/ui/layout.hpp"

namespace ms {

// A part of the screen drawn over every canvas, outside the UI's elements.
struct OverlayArea {
    std::string name;
    ScreenRect rect;
};

struct LayoutRules {
    float minTargetCss = 48;   // the shorter side of a control, in CSS pixels
    float cssPixel = 1;        // screen pixels per CSS pixel
    float tolerance = 0.5f;    // screen pixels two rectangles may share before they overlap
    std::vector<OverlayArea> overlays;  // no control may lie under one
};

struct LayoutProblem {
    enum class Kind { TooSmall, OutsideSafeArea, Overlaps, UnderAd, UnderOverlay };
    Kind kind;
    std::string control;  // the control's path
    ScreenRect rect;
    std::string other;    // the other control, the ad placement or the overlay, where there is one
    ScreenRect otherRect;
};

// A control: an active button, text field, joystick or touch button.
bool IsControl(const GameObject& object);
std::vector<LayoutProblem> CheckLayout(const Game& game, ScreenSize screen, const LayoutRules& rules);
std::string Describe(const LayoutProblem& problem);

}  // namespace ms
