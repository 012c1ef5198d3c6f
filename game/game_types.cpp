#include "game/game_types.hpp"

#include "engine/content/registry.hpp"
#include "game/state/MissionDeaths.hpp"
#include "kit/kit_types.hpp"

namespace ms {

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
void RegisterLoadingBar(Registry& registry);
void RegisterLoadingLevel(Registry& registry);
void Registerloading_handler(Registry& registry);
void Registerexit_setting(Registry& registry);
void RegisterDontdestroyonload_sound(Registry& registry);
void RegisterTranslationAlgorithm(Registry& registry);
void RegisterLevelManager(Registry& registry);
void RegisterLevelDecider(Registry& registry);
void RegisterLevelManagerFunctions(Registry& registry);
void RegisterStoryModeHandler(Registry& registry);
void Registerinapppurchase(Registry& registry);
void RegisterInappParticel(Registry& registry);
void RegisterInappAnimation(Registry& registry);
void RegisterUi_Char_Panel(Registry& registry);
void RegisterMenuPanel(Registry& registry);
void RegisterMusicSetting(Registry& registry);
void RegisterProfile_Picture(Registry& registry);
void RegisterProfileImageScript(Registry& registry);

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
    RegisterLoadingBar(registry);
    RegisterLoadingLevel(registry);
    Registerloading_handler(registry);
    Registerexit_setting(registry);
    RegisterDontdestroyonload_sound(registry);
    RegisterTranslationAlgorithm(registry);
    RegisterLevelManager(registry);
    RegisterLevelDecider(registry);
    RegisterLevelManagerFunctions(registry);
    RegisterStoryModeHandler(registry);
    Registerinapppurchase(registry);
    RegisterInappParticel(registry);
    RegisterInappAnimation(registry);
    RegisterUi_Char_Panel(registry);
    RegisterMenuPanel(registry);
    RegisterMusicSetting(registry);
    RegisterProfile_Picture(registry);
    RegisterProfileImageScript(registry);
    registry.AddRunSetup(&MissionDeaths::Subscribe);
}

}  // namespace

void RegisterGameTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
