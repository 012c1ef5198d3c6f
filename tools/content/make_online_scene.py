#!/usr/bin/env python3
"""Writes content/scenes/OnlineDemo.json and OnlineLists.json: the online
panels of tools/content/online_panels.py in two small scenes. OnlineDemo has
the feed client, the daily panels and the gift offer, with the ad objects the
gift and the cross-promotion interstitial use; OnlineLists the slider, the
offline promotion button and the variant feed client. Start the development
server (tools/devserver) and run `mechshift --scene OnlineDemo`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ads import ad_objects, vantor_component  # noqa: E402
from online_panels import daily_reward, daily_rewards, gift, offline_button, promotion, slider, variant_promotion  # noqa: E402
from scene_file import out_folder, write_scene  # noqa: E402
from scene_kit import button, canvas, comp, obj  # noqa: E402


def scene():
    ads = ad_objects()
    for o in ads:
        if o["name"] == "Interstitial":
            o["components"].append(vantor_component())
    menu = canvas("Menu", [
        button("ShowPromotion", "Promotion", "Vantor_Ads.ShowInterstitial", (0.5, 0.1), (300, 100),
               target="/Interstitial"),
    ] + ad_tests(), order=400)
    return {"objects": [obj("Camera", position=[0, 1, -10], components=[comp("Camera")])] + ads + promotion() +
            daily_reward(hours=1) + daily_rewards() + gift(gift_time=30) + [menu]}


def ad_tests():
    """The ad test panel: a button for each placement, in two columns at the top left, below the banner's band."""
    tests = [("Interstitial", "CallInterstitialAd"), ("Rewarded", "CallRewardedAd"),
             ("Rewarded inter.", "CallRewardedInterstitialAd"), ("Network ad", "CallNetworkAd"),
             ("Network rewarded", "CallNetworkRewardedAd"), ("Both", "Ads_Implementation")]
    return [obj("AdTests", components=[comp("DemoScript")])] + [
        button("AdTest%d" % i, label, "DemoScript." + call, (0, 1), (300, 100), (170 + 320 * (i // 3), -180 - 110 * (i % 3)),
               color=(0.3, 0.3, 0.4), target="/Menu/AdTests", font=24)
        for i, (label, call) in enumerate(tests)]


def lists_scene():
    return {"objects": [obj("Camera", position=[0, 1, -10], components=[comp("Camera")])] + slider() +
            offline_button() + variant_promotion()}


def main():
    folder = out_folder(__doc__.splitlines()[0])
    print(write_scene(scene(), folder, "OnlineDemo"))
    print(write_scene(lists_scene(), folder, "OnlineLists"))


if __name__ == "__main__":
    main()
