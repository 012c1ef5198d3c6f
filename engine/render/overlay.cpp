#include "engine/render/overlay.hpp"

#include "engine/core/game.hpp"

namespace ms {

namespace {

// Per game, so two games (tests) never see each other's overlay.
struct OverlaySlot {
    Overlay* current = nullptr;
};

}  // namespace

Overlay* Overlay::Current(Game& game) { return game.Shared<OverlaySlot>().current; }
void Overlay::SetCurrent(Game& game, Overlay* overlay) { game.Shared<OverlaySlot>().current = overlay; }

}  // namespace ms
