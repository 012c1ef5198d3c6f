"""The online panels, ready to drop into a menu scene: the promotion feed
client with its rotating button and scrolling list, the daily claim button,
the daily rewards list and the gift offer. Each function returns root objects
for a scene's "objects" list; the objects find each other by the paths given
here, so keep the root names."""
from scene_kit import button, canvas, comp, image, move_paths, obj, panel, text

OWN_PACKAGE = "com.mechshift.game"


def promotion(package=OWN_PACKAGE):
    """The feed client "Promotion" and its canvas "PromoCanvas": the rotating
    button CPShort (its icon on "CPButton"), the list CrossPromotionScroller and
    CPon_, shown once the feed has been read."""
    scroller = "/PromoCanvas/CrossPromotionScroller"
    return [
        obj("Promotion", components=[
            comp("CallForData", CPShort="/PromoCanvas/CPShort", JSONHandler=scroller + "/JSONHandler",
                 CrossPromotionScroller=scroller, CurrentAppPackageName=package),
            comp("CPon", CPon_="/PromoCanvas/CPon_")]),
        canvas("PromoCanvas", [
            obj("CPShort", active=False, components=[comp("JsonConvert")], children=[
                obj("CPButton", tag="CPButton", components=[
                    comp("RectTransform", anchorMin=[0, 1, 0], anchorMax=[0, 1, 0], size=[120, 120, 0],
                         offset=[90, -200, 0]),
                    comp("Image", color=[1, 1, 1]),
                    comp("Button", onClick=[{"target": "/PromoCanvas/CPShort", "call": "JsonConvert.CrossPromotionClick"}])]),
            ]),
            panel("CrossPromotionScroller", [
                obj("View", components=[
                    comp("RectTransform", anchorMin=[0.05, 0.15, 0], anchorMax=[0.95, 0.85, 0], size=[0, 0, 0]),
                    comp("ScrollView", content="/PromoCanvas/CrossPromotionScroller/View/Content", horizontal=True,
                         vertical=False)], children=[
                    obj("Content", components=[comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[0, 1, 0],
                                                    size=[1200, 0, 0], pivot=[0, 0.5, 0])])]),
                obj("JSONHandler", components=[{"class": "JsonScrollHandler", "enabled": False, "fields": {
                    "ScrollViewContent": scroller + "/View/Content", "Button_instantiate": "prefab:PromoListButton",
                    "CP_Panel": scroller}}]),
                button("Close", "X", "CallForData.hidePanel", (1, 1), (80, 80), (-60, -60), target="/Promotion"),
            ], active=False),
            _with(button("CPon_", "More games", "GotoUrl.GoTuUrl", (1, 1), (240, 70), (-140, -200),
                         arg="http://127.0.0.1:8765/store/developer/mechshift-studio", target="/PromoCanvas/CPon_"),
                  comp("GotoUrl")),
        ], order=500),
    ]


def _with(o, *components):
    o["components"].extend(components)
    return o


def daily_reward(hours=24, minutes=0, seconds=0, reward=100):
    """The claim button "DailyRewardPanel", locked for the wait after a claim."""
    return [_daily_reward_canvas("/DailyRewardPanel/Panel", hours, minutes, seconds, reward)]


def _daily_reward_canvas(root, hours, minutes, seconds, reward):
    p = panel("Panel", [
        text("TimeLabel", "Daily Reward", (0.5, 0.7), (600, 60), font=40),
        button("TimerButton", "CLAIM", "DailyReward.rewardClicked", (0.5, 0.45), (320, 100), target=root),
        image("Progress", (0.5, 0.3), (400, 24), color=(1, 0.8, 0.2)),
        image("CoinImage", (0.5, 0.58), (80, 80), color=(1, 0.85, 0.1), sprite="round"),
        text("RewardText", "+100 coins", (0.5, 0.85), (600, 60), font=36, color=(1, 0.9, 0.3), active=False),
        obj("Particles", components=[comp("ParticleSystem", playOnAwake=False)]),
    ])
    _with(p, comp("DailyReward", timeLabel=root + "/TimeLabel", timerButton=root + "/TimerButton",
                  _progress=root + "/Progress", coinImage=root + "/CoinImage", hours=hours, minutes=minutes,
                  seconds=seconds, RewardToEarn=reward, Paritcel=root + "/Particles", Reward_Text=root + "/RewardText"))
    return canvas("DailyRewardPanel", [p], order=600)


def daily_rewards(amounts=(100, 250, 500)):
    """The reward list "DailyRewardsPanel": an open button and the panel it opens."""
    root = "/DailyRewardsPanel"
    box = root + "/RewardsCanvas"
    return [_with(canvas("DailyRewardsPanel", [
        text("Coins", "0", (0.9, 0.95), (200, 50)),
        button("Open", "Rewards", "DailyRewards.OpenRewards", (0, 1), (200, 100), (120, -175), target=root),
        panel("RewardsCanvas", [
            text("Amount", "", (0.5, 0.6), (400, 80), font=48),
            image("Notification", (0.5, 0.75), (40, 40), color=(1, 0.2, 0.2), sprite="round"),
            text("NoMoreRewards", "Come back tomorrow", (0.5, 0.4), (600, 60), active=False),
            button("Claim", "CLAIM", "DailyRewards.OnClaimButtonClick", (0.5, 0.3), (300, 100), target=root),
            button("Close", "X", "DailyRewards.CloseRewards", (1, 1), (100, 100), (-70, -175), target=root),
            button("Close2", "OK", "DailyRewards.CloseRewards", (0.5, 0.15), (220, 100), target=root),
            obj("CoinsFx", components=[comp("ParticleSystem", playOnAwake=False)]),
        ], active=False),
    ], order=610), comp("RewardsDB", amounts=list(amounts)),
        comp("DailyRewards", coinsText=root + "/Coins", rewardsCanvas=box, openButton=root + "/Open",
             closeButton=box + "/Close", closeButton2=box + "/Close2", claimButton=box + "/Claim",
             rewardAmountText=box + "/Amount", rewardsNotification=box + "/Notification",
             noMoreRewardsPanel=box + "/NoMoreRewards", rewardsDB=root, fxCoins=box + "/CoinsFx"))]


def gift(gift_time=0):
    """The gift offer "Gift"; gift_time 0 takes the setting gift.interval_seconds."""
    root = "/Gift"
    return [_with(canvas("Gift", [panel("GiftPanel", [
        text("Title", "A gift for you: 50 coins", (0.5, 0.65), (700, 70), font=40),
        button("Accept", "ACCEPT", "gift_reward.accept_gift", (0.5, 0.4), (260, 100), (-150, 0), target=root),
        button("Reject", "NO THANKS", "gift_reward.reject_gift", (0.5, 0.4), (260, 100), (150, 0), target=root,
               color=(0.4, 0.4, 0.4)),
    ], active=False)], order=700), comp("gift_reward", gift_panel=root + "/GiftPanel", gift_time=gift_time))]


def slider(package=OWN_PACKAGE):
    """The slider client "Slider" and its panel "SliderPanel" (hidden until its
    back pictures are in); its list shows the shared promotion record."""
    root = "/SliderPanel"
    return [
        obj("Slider", components=[comp("CallForSliderImages", CrossPromotionSlider=root,
                                       JsonHandlerScript=root + "/Handler", CurrentAppPackageName=package)]),
        canvas("SliderPanel", [
            obj("View", components=[
                comp("RectTransform", anchorMin=[0, 0.7, 0], anchorMax=[1, 0.95, 0], size=[0, 0, 0]),
                comp("ScrollView", content=root + "/View/Content", horizontal=True, vertical=False)], children=[
                obj("Content", components=[comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[0, 1, 0],
                                                size=[1200, 0, 0], pivot=[0, 0.5, 0])])]),
            obj("Handler", components=[{"class": "JsonScrollHandler", "enabled": False, "fields": {
                "ScrollViewContent": root + "/View/Content", "Button_instantiate": "prefab:PromoListButton",
                "CP_Panel": root}}]),
        ], order=520, active=False),
    ]


def offline_button():
    """The single promotion button "OfflinePromo" fed from the feed's offline copy;
    its picture goes on the object tagged "CPButton"."""
    return [canvas("OfflinePromo", [
        obj("CPButton", tag="CPButton", components=[
            comp("RectTransform", anchorMin=[1, 0, 0], anchorMax=[1, 0, 0], size=[140, 140, 0], offset=[-100, 100, 0]),
            comp("Image", color=[1, 1, 1]),
            comp("Button", onClick=[{"target": "/OfflinePromo", "call": "JsonOffline.CrossPromotionClick"}])]),
    ], order=530) | {"components": [comp("Canvas", sortingOrder=530), comp("JsonOffline")]}]


def variant_promotion(package=OWN_PACKAGE):
    """The variant feed client "VariantPromo", with its panel "VariantPanel"
    (its small button group "Short" inside)."""
    root = "/VariantPanel"
    return [
        obj("VariantPromo", components=[comp("CrossPromoDataCall", CPShort=root + "/Short", JSONHandler=root + "/Handler",
                                             CrossPromotionScroller=root, CurrentAppPackageName=package)]),
        canvas("VariantPanel", [
            obj("Short", active=False),
            obj("Handler", components=[{"class": "JsonScrollHandler", "enabled": False, "fields": {
                "ScrollViewContent": root + "/Content", "Button_instantiate": "prefab:PromoListButton",
                "CP_Panel": root}}]),
            obj("Content", components=[comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 0.3, 0], size=[0, 0, 0])]),
        ], order=540, active=False),
    ]


def nested(roots, parent):
    """The given root objects moved under the object at path `parent`: every path that names one of them
    is rewritten to its new place, and a root canvas becomes a plain full-size rect of its new parent.
    The objects keep their names."""
    moved = {"/" + r["name"]: parent + "/" + r["name"] for r in roots}

    move_paths(roots, moved)
    for r in roots:
        components = [c for c in r.get("components", []) if c["class"] != "Canvas"]
        if not any(c["class"] == "RectTransform" for c in components):
            components.insert(0, comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0]))
        r["components"] = components
    return roots

