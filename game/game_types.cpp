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
void Registerrobot_direction(Registry& registry);
void RegisterCar_Move(Registry& registry);
void RegisterCar_direction(Registry& registry);
void Registerball_direction(Registry& registry);
void RegisterTank_Move_Ball(Registry& registry);
void Registerjet_move(Registry& registry);
void Registerjefiremove(Registry& registry);
void RegisterDragon_move(Registry& registry);
void RegisterLion_Move(Registry& registry);
void Registerballrotate(Registry& registry);
void Registerballrotation(Registry& registry);
void Registercameraball(Registry& registry);
void Registerball_destroy(Registry& registry);
void Registerplayermovements(Registry& registry);
void RegisterActions(Registry& registry);
void RegisterRobot_Hand(Registry& registry);
void RegisterFormullah_Car_Hand(Registry& registry);
void RegisterCar_Hand(Registry& registry);
void RegisterDargon_Hand(Registry& registry);
void RegisterLion_Hand(Registry& registry);
void RegisterBike_Hand(Registry& registry);
void RegisterOff_Hand(Registry& registry);
void Registerplayerset(Registry& registry);
void Registertransformationmodels(Registry& registry);
void Registermaterial_change(Registry& registry);
void RegisterBikeTexture(Registry& registry);
void Registeron_car(Registry& registry);
void RegisterCarInappShoot(Registry& registry);
void RegisterCoinsScript(Registry& registry);
void RegisterCoinsScriptPrefab(Registry& registry);
void RegisterGet_coins(Registry& registry);
void RegisterBonusCoin(Registry& registry);
void RegisterPowerAdd(Registry& registry);
void Registerpower(Registry& registry);
void Registerpowersss(Registry& registry);
void RegisterheathPlus(Registry& registry);
void Registerparical_health(Registry& registry);
void Registergun_scripts(Registry& registry);
void RegisterGun_Scripts_Robot(Registry& registry);
void RegisterWeapon_Number(Registry& registry);
void RegisterWeapon_handling(Registry& registry);
void RegisterPower_Handler(Registry& registry);
void RegisterPowersController(Registry& registry);
void RegisterShop_blaster(Registry& registry);
void RegisterCreatureForms(Registry& registry);
void RegisterFormControls(Registry& registry);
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
    RegisterTransformation(registry);
    RegisterAttacks(registry);
    Registerrobot_direction(registry);
    RegisterCar_Move(registry);
    RegisterCar_direction(registry);
    Registerball_direction(registry);
    RegisterTank_Move_Ball(registry);
    Registerjet_move(registry);
    Registerjefiremove(registry);
    RegisterDragon_move(registry);
    RegisterLion_Move(registry);
    Registerballrotate(registry);
    Registerballrotation(registry);
    Registercameraball(registry);
    Registerball_destroy(registry);
    Registerplayermovements(registry);
    RegisterActions(registry);
    RegisterRobot_Hand(registry);
    RegisterFormullah_Car_Hand(registry);
    RegisterCar_Hand(registry);
    RegisterDargon_Hand(registry);
    RegisterLion_Hand(registry);
    RegisterBike_Hand(registry);
    RegisterOff_Hand(registry);
    Registerplayerset(registry);
    Registertransformationmodels(registry);
    Registermaterial_change(registry);
    RegisterBikeTexture(registry);
    Registeron_car(registry);
    RegisterCarInappShoot(registry);
    RegisterCoinsScript(registry);
    RegisterCoinsScriptPrefab(registry);
    RegisterGet_coins(registry);
    RegisterBonusCoin(registry);
    RegisterPowerAdd(registry);
    Registerpower(registry);
    Registerpowersss(registry);
    RegisterheathPlus(registry);
    Registerparical_health(registry);
    Registergun_scripts(registry);
    RegisterGun_Scripts_Robot(registry);
    RegisterWeapon_Number(registry);
    RegisterWeapon_handling(registry);
    RegisterPower_Handler(registry);
    RegisterPowersController(registry);
    RegisterShop_blaster(registry);
    RegisterCreatureForms(registry);
    RegisterFormControls(registry);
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
