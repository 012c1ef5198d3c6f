/*
 * Moves the tagged player to the level's start point and copies the level's kill target into
 * shared state, both when the component is enabled. After that, Update only looks the player up
 * again while the reference is empty.
 */
#include "game/state/level_setting.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void level_setting::OnEnable() {
    Player = game().FindWithTag("Player");
    if (Player && Position) {
        Player->transform().SetPositionAndRotation(Position->transform().position(), Position->transform().rotation());
    }
    game().Shared<level_settingShared>().enemies_count = enemies;
}

void level_setting::Update() {
    // A player found here is only referenced; the move to the start point belongs to OnEnable.
    if (!Player) Player = game().FindWithTag("Player");
}

void RegisterLevelSetting(Registry& registry) {
    registry.Class<level_setting>("level_setting")
        .Field("enemies", &level_setting::enemies)
        .Field("Position", &level_setting::Position)
        .Field("Player", &level_setting::Player);
    registry.Shared<level_settingShared>("level_setting")
        .Field("enemies_count", &level_settingShared::enemies_count);
}

}  // namespace ms
