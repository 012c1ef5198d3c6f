/*
 * Gathers registration functions of the kit and the game into one pass over the Registry.
 * RegisterGameTypes hands RegisterAll to RegisterOnce, and RegisterAll calls the functions in turn
 * and adds one run setup. A type listed here needs both a declaration and a call: the declaration
 * alone compiles and registers nothing.
 */
#include "game/game_types.hpp"

#include "engine/content/registry.hpp"
#include "game/state/MissionDeaths.hpp"
#include "kit/kit_types.hpp"

namespace ms {

// These stand in ms but outside the unnamed namespace, where they would name separate functions
// with internal linkage and not the real ones, such as RegisterHandling in Handling.cpp. A wrong
// name or parameter here shows up only when linking.
void RegisterGameHandler(Registry& registry);
void RegisterLevelSetting(Registry& registry);
void RegisterPages(Registry& registry);
void RegisterCarLevel(Registry& registry);
void RegisterAdd_Enemy(Registry& registry);
void RegisterDinoLevel(Registry& registry);
void RegisterOneByOne(Registry& registry);
void RegisterTransformation(Registry& registry);
void RegisterAttacks(Registry& registry);
void RegisterBannerAd(Registry& registry);
void RegisterBigBannerAd(Registry& registry);
void RegisterInterstitialAds(Registry& registry);
void RegisterInterstitialRewarded(Registry& registry);
void RegisterVideoAdManager(Registry& registry);
void RegisterRewardedVideo(Registry& registry);
void RegisterVantor_Ads(Registry& registry);
void RegisterStartInitilaze(Registry& registry);
void RegisterDemoScript(Registry& registry);
void RegisterCallForData(Registry& registry);
void RegisterHandling(Registry& registry);
void RegisterMissionLauncher(Registry& registry);
void RegisterDemoCounter(Registry& registry);
void RegisterCutsceneFlyover(Registry& registry);
void RegisterDetectionTrigger(Registry& registry);
void RegisterShowcaseModel(Registry& registry);
void RegisterSmoothCameraAdvanced(Registry& registry);
void RegisterMovementCamera(Registry& registry);
void Registerbuilding_glow(Registry& registry);
void RegisterSkyBox_Change(Registry& registry);
void RegisterMagicMirror(Registry& registry);
void RegisterLightCone(Registry& registry);

namespace {

void RegisterAll(Registry& registry) {
    RegisterKitTypes(registry);
    RegisterGameHandler(registry);
    RegisterLevelSetting(registry);
    RegisterPages(registry);
    RegisterCarLevel(registry);
    RegisterAdd_Enemy(registry);
    RegisterDinoLevel(registry);
    RegisterOneByOne(registry);
    RegisterTransformation(registry);
    RegisterAttacks(registry);
    RegisterBannerAd(registry);
    RegisterBigBannerAd(registry);
    RegisterInterstitialAds(registry);
    RegisterInterstitialRewarded(registry);
    RegisterVideoAdManager(registry);
    RegisterRewardedVideo(registry);
    RegisterVantor_Ads(registry);
    RegisterStartInitilaze(registry);
    RegisterDemoScript(registry);
    RegisterCallForData(registry);
    RegisterHandling(registry);
    RegisterMissionLauncher(registry);
    RegisterDemoCounter(registry);
    RegisterCutsceneFlyover(registry);
    RegisterDetectionTrigger(registry);
    RegisterShowcaseModel(registry);
    RegisterSmoothCameraAdvanced(registry);
    RegisterMovementCamera(registry);
    Registerbuilding_glow(registry);
    RegisterSkyBox_Change(registry);
    RegisterMagicMirror(registry);
    RegisterLightCone(registry);
    // The function is handed over rather than called here, so the Registry decides when it runs.
    registry.AddRunSetup(&MissionDeaths::Subscribe);
}

}  // namespace

// RegisterAll is reached only through this pointer; a direct call would bypass the once-only check
// and register everything again.
void RegisterGameTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
