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
void RegisterCollectAndVanish(Registry& registry);
void RegisterAddEnemy(Registry& registry);
void RegisterAdd_Enemy1(Registry& registry);
void RegisterMissincom(Registry& registry);
void RegisterMissinstate(Registry& registry);
void RegisterOffthis(Registry& registry);
void RegisterMapbox(Registry& registry);
void RegisterKeycatch(Registry& registry);
void RegisterCube_testing(Registry& registry);
void RegisterKey(Registry& registry);
void RegisterLevel1(Registry& registry);
void RegisterLevel1condition(Registry& registry);
void RegisterEnemyOn(Registry& registry);
void RegisterLevel_Enemy_ON(Registry& registry);
void RegisterKillbigenemise(Registry& registry);
void RegisterMeatonebyone(Registry& registry);
void RegisterLevel5condition(Registry& registry);
void RegisterNextenemy(Registry& registry);
void RegisterLevel2condition(Registry& registry);
void RegisterLevel4condition(Registry& registry);
void RegisterCageee(Registry& registry);
void RegisterBonmusLevelTimer(Registry& registry);
void RegisterMission_portal(Registry& registry);
void RegisterMissionComp(Registry& registry);
void RegisterMissionFail(Registry& registry);
void RegisterMissionComplete(Registry& registry);
void RegisterMissonStatements(Registry& registry);
void RegisterStory(Registry& registry);
void RegisterStory_can_enem_contr(Registry& registry);
void RegisterSkip_CutScene(Registry& registry);
void RegisterAnimateText(Registry& registry);
void RegisterShowTip(Registry& registry);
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
    RegisterCollectAndVanish(registry);
    RegisterAddEnemy(registry);
    RegisterAdd_Enemy1(registry);
    RegisterMissincom(registry);
    RegisterMissinstate(registry);
    RegisterOffthis(registry);
    RegisterMapbox(registry);
    RegisterKeycatch(registry);
    RegisterCube_testing(registry);
    RegisterKey(registry);
    RegisterLevel1(registry);
    RegisterLevel1condition(registry);
    RegisterEnemyOn(registry);
    RegisterLevel_Enemy_ON(registry);
    RegisterKillbigenemise(registry);
    RegisterMeatonebyone(registry);
    RegisterLevel5condition(registry);
    RegisterNextenemy(registry);
    RegisterLevel2condition(registry);
    RegisterLevel4condition(registry);
    RegisterCageee(registry);
    RegisterBonmusLevelTimer(registry);
    RegisterMission_portal(registry);
    RegisterMissionComp(registry);
    RegisterMissionFail(registry);
    RegisterMissionComplete(registry);
    RegisterMissonStatements(registry);
    RegisterStory(registry);
    RegisterStory_can_enem_contr(registry);
    RegisterSkip_CutScene(registry);
    RegisterAnimateText(registry);
    RegisterShowTip(registry);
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
    registry.AddRunSetup(&MissionDeaths::Subscribe);
}

}  // namespace

void RegisterGameTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
