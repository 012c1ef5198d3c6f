/*
 * Switches the object that carries it, so Close deactivates the MenuPanel along with the panel and
 * Open brings both back.
 */
#include "game/frontend/MenuPanel.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"

namespace ms {

void MenuPanel::Open() { gameObject().SetActive(true); }
void MenuPanel::Close() { gameObject().SetActive(false); }

void RegisterMenuPanel(Registry& registry) {
    registry.Class<MenuPanel>("MenuPanel")
        .Op("Open", &MenuPanel::Open)
        .Op("Close", &MenuPanel::Close);
}

}  // namespace ms
