/*
 * Reads the shared kill counter each frame and uses it as the index of the group to switch on.
 */
#include "game/missions/Level_Enemy_ON.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void Level_Enemy_ON::OnEnable() { SetActive(Pick(Enemies, 0), true); }

void Level_Enemy_ON::Update() {
    const int count = game().Shared<GameHandlerShared>().NOK;
    // Count 2 switches on Enemies[2]; index 0 was already used in OnEnable.
    if (count >= 1 && count <= 3) SetActive(Pick(Enemies, count), true);
    // Count 4 covers indices 4 to 7, and higher counts add nothing.
    if (count == 4)
        for (int i = 4; i < 8; ++i) SetActive(Pick(Enemies, i), true);
}

void RegisterLevel_Enemy_ON(Registry& registry) {
    registry.Class<Level_Enemy_ON>("Level_Enemy_ON").Field("Enemies", &Level_Enemy_ON::Enemies);
}

}  // namespace ms
