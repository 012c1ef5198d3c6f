"""The ad objects of a scene: the placements found by name, the top banner and the cross-promotion panel."""
from scene_kit import button, canvas, comp, image, obj, panel, text

IDS = {
    "app_a": "msa-app-7f3c21", "banner": "msa-banner-01", "big_banner": "msa-mrec-01",
    "interstitial": "msa-interstitial-01", "rewarded_interstitial": "msa-rewarded-interstitial-01",
    "rewarded": "msa-rewarded-01", "game_b": "msb-app-44d0e9",
}


def ad_objects(reward_key="Score", reward_amount=500):
    return [
        obj("AdsManager", components=[
            comp("InterstitialAds", AdUnitId=IDS["interstitial"]),
            comp("InterstitialRewarded", AdUnitID=IDS["rewarded_interstitial"]),
            comp("videoAdManager", NetworkGameId=IDS["game_b"], RewardPlayerPreference=reward_key,
                 AmountOfReward=reward_amount),
            comp("RewardedVideo", AdUnit=IDS["rewarded"], RewardPlayerPreference=reward_key,
                 AmountOfReward=reward_amount)]),
        obj("BigBannerAd", components=[comp("BigBannerAd", Appid=IDS["app_a"], adUnitId=IDS["big_banner"])]),
        obj("TopBanner", components=[comp("BannerAd", Appid=IDS["app_a"], adUnitId=IDS["banner"]),
                                     comp("StartInitilaze")]),
        canvas("Interstitial", [panel("interstitialPanel", [
            # Below the top banner's band and the close button.
            obj("MainImage", components=[comp("RectTransform", anchorMin=[0.05, 0.16, 0], anchorMax=[0.95, 0.68, 0],
                                              size=[0, 0, 0]),
                                         comp("Image", color=[1, 1, 1]),
                                         comp("Button", onClick=[{"target": "/Interstitial",
                                                                  "call": "Vantor_Ads.InstallNow"}])]),
            text("Name", "", (0.5, 0.08), (800, 60), font=36),
            button("CrossButton", "X", "Vantor_Ads.Cross", (1, 1), (100, 100), (-70, -170), color=(0.2, 0.2, 0.2),
                   active=False, target="/Interstitial"),
        ], alpha=0.9, active=False)], order=900),
    ]


def vantor_component():
    return comp("Vantor_Ads", MainImage="/Interstitial/interstitialPanel/MainImage",
                Name="/Interstitial/interstitialPanel/Name", interstitialPanel="/Interstitial/interstitialPanel",
                CrossButton="/Interstitial/interstitialPanel/CrossButton")
