#include "game/game_types.hpp"

#include "engine/content/registry.hpp"
#include "game/state/MissionDeaths.hpp"
#include "kit/kit_types.hpp"

namespace ms {

void RegisterGameHandler(Registry& registry);
void RegisterLevelSetting(Registry& registry);
void RegisterPages(Registry& registry);
void RegisterMissionFlags(Registry& registry);
void RegisterTransformation(Registry& registry);
void RegisterAttacks(Registry& registry);
void RegisterPlayerShared(Registry& registry);
void RegisterAdPlacements(Registry& registry);
void RegisterPromoShared(Registry& registry);
void RegisterHandlingShared(Registry& registry);
void RegisterMissionLauncher(Registry& registry);
void RegisterCutsceneFlyover(Registry& registry);

namespace {

void RegisterAll(Registry& registry) {
    RegisterKitTypes(registry);
    RegisterGameHandler(registry);
    RegisterLevelSetting(registry);
    RegisterPages(registry);
    RegisterMissionFlags(registry);
    RegisterTransformation(registry);
    RegisterAttacks(registry);
    RegisterPlayerShared(registry);
    RegisterAdPlacements(registry);
    RegisterPromoShared(registry);
    RegisterHandlingShared(registry);
    RegisterMissionLauncher(registry);
    RegisterCutsceneFlyover(registry);
    registry.AddRunSetup(&MissionDeaths::Subscribe);
}

}  // namespace

void RegisterGameTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
