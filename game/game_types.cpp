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
void RegisterJsonScrollHandler(Registry& registry);
void RegisterCPon(Registry& registry);
void RegisterJsonConvert(Registry& registry);
void RegisterGotoUrl(Registry& registry);
void RegisterCallForSliderImages(Registry& registry);
void RegisterJsonOffline(Registry& registry);
void RegisterCrossPromoDataCall(Registry& registry);
void RegisterDateClient(Registry& registry);
void RegisterDailyReward(Registry& registry);
void RegisterRewardsDB(Registry& registry);
void RegisterDailyRewards(Registry& registry);
void Registergift_reward(Registry& registry);
void RegisterHandling(Registry& registry);
void RegisterMissionLauncher(Registry& registry);
void RegisterDemoCounter(Registry& registry);
void RegisterCutsceneFlyover(Registry& registry);
void RegisterAutoAddForce(Registry& registry);
void RegisterAutoSetRotation(Registry& registry);
void RegisterCarHealth_dec(Registry& registry);
void RegisterDelayBulletMove(Registry& registry);
void RegisterENV_Again(Registry& registry);
void RegisterEnemySpawner(Registry& registry);
void RegisterFire_Reaction(Registry& registry);
void RegisterIconDestroy(Registry& registry);
void RegisterMoveObject(Registry& registry);
void RegisterMovingLookingEvent(Registry& registry);
void RegisterPatrolligpoints(Registry& registry);
void RegisterRocketEnemyDestroy(Registry& registry);
void RegisterTurret(Registry& registry);
void Registerambulansedetroy(Registry& registry);
void Registerattack(Registry& registry);
void Registercar_destroy_mission(Registry& registry);
void Registercrow(Registry& registry);
void Registerdestroycar(Registry& registry);
void Registerdragon_attack(Registry& registry);
void Registerenemy_trig(Registry& registry);
void RegisterfireAttack(Registry& registry);
void Registerfirepartical(Registry& registry);
void Registerinwaterdied(Registry& registry);
void Registerpartical_trigger(Registry& registry);
void Registerrobo_attack(Registry& registry);
void Registertarget_player(Registry& registry);
void Registertest(Registry& registry);
void Registertext(Registry& registry);
void RegistervRotateObject(Registry& registry);
void Registerwolf(Registry& registry);
void Registerwolff(Registry& registry);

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
    RegisterJsonScrollHandler(registry);
    RegisterCPon(registry);
    RegisterJsonConvert(registry);
    RegisterGotoUrl(registry);
    RegisterCallForSliderImages(registry);
    RegisterJsonOffline(registry);
    RegisterCrossPromoDataCall(registry);
    RegisterDateClient(registry);
    RegisterDailyReward(registry);
    RegisterRewardsDB(registry);
    RegisterDailyRewards(registry);
    Registergift_reward(registry);
    RegisterHandling(registry);
    RegisterMissionLauncher(registry);
    RegisterDemoCounter(registry);
    RegisterCutsceneFlyover(registry);
    RegisterAutoAddForce(registry);
    RegisterAutoSetRotation(registry);
    RegisterCarHealth_dec(registry);
    RegisterDelayBulletMove(registry);
    RegisterENV_Again(registry);
    RegisterEnemySpawner(registry);
    RegisterFire_Reaction(registry);
    RegisterIconDestroy(registry);
    RegisterMoveObject(registry);
    RegisterMovingLookingEvent(registry);
    RegisterPatrolligpoints(registry);
    RegisterRocketEnemyDestroy(registry);
    RegisterTurret(registry);
    Registerambulansedetroy(registry);
    Registerattack(registry);
    Registercar_destroy_mission(registry);
    Registercrow(registry);
    Registerdestroycar(registry);
    Registerdragon_attack(registry);
    Registerenemy_trig(registry);
    RegisterfireAttack(registry);
    Registerfirepartical(registry);
    Registerinwaterdied(registry);
    Registerpartical_trigger(registry);
    Registerrobo_attack(registry);
    Registertarget_player(registry);
    Registertest(registry);
    Registertext(registry);
    RegistervRotateObject(registry);
    Registerwolf(registry);
    Registerwolff(registry);
    registry.AddRunSetup(&MissionDeaths::Subscribe);
}

}  // namespace

void RegisterGameTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
