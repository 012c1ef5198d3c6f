/*
 * Flips a flag on a key press and, in the GUI pass, draws the tip picture at a place computed from
 * the screen size, provided the flag is set, an overlay exists and a sprite is named.
 */
#include "game/story/ShowTip.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/layout.hpp"

namespace ms {

ScreenRect ShowTip::Place(const ScreenSize& screen) {
    // Position follows the screen, size is fixed: 1920 by 1080 gives 1605 and 645.
    return {screen.width - 315, screen.height - 435, 320, 282};
}

void ShowTip::Update() {
    if (game().input().GetKeyDown("H")) show = !show;
}

void ShowTip::OnGUI() {
    Overlay* overlay = Overlay::Current(game());
    if (!show || !overlay || tip.empty()) return;
    overlay->DrawSprite(Place(overlay->screen()), tip, {1, 1, 1, 1});
}

void RegisterShowTip(Registry& registry) {
    registry.Class<ShowTip>("ShowTip")
        .Field("tip", &ShowTip::tip)
        .Field("show", &ShowTip::show);
}

}  // namespace ms
