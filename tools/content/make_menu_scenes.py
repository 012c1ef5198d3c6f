#!/usr/bin/env python3
"""Writes the scenes around the missions: the main menu, the robot shop, the
level map and the loading screens between them (content/scenes/*.json).

The way through the game: MainMenu -> InappLoading -> InappPurchase (the shop)
-> LevelManagerLoading -> LevelManager -> LevelLoading -> Main_Scene, and back
through MainMenuLoading; the map's chapter tabs go through
StorytoLevelManagerLoading. The menu texts come from content/text/lang/*.json.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ads import ad_objects as network_objects, vantor_component  # noqa: E402
from menu_kit import (ENGLISH, HEADER_Y, index, stretch, backdrop, camera, canvas, coins, comp, dialog, image, languages, light,  # noqa: E402
                      loading_bar, music, obj, panel, press, rect, say, text)
from menu_backdrop import STAGE_VIEW, circling, menu_stage, see_through  # noqa: E402
from mission_ui import ROBOT_NAMES, ROBOTS  # noqa: E402
from online_panels import daily_reward, daily_rewards, gift, nested, offline_button, slider  # noqa: E402
from profile_cards import map_pilot_card  # noqa: E402
from scene_kit import alternative, portrait  # noqa: E402
from scene_file import out_folder, write_scene  # noqa: E402
from showroom_pieces import door, shop_door_button  # noqa: E402

LEVELS = 40
SECTIONS = 2  # the map's chapters, LEVELS / SECTIONS levels each
PER_SECTION = LEVELS // SECTIONS
PRICES = [0, 500, 3000, 8000]
NATIVE_NAMES = ["English", "Français", "Español", "Nederlands", "Italiano", "中文", "日本語", "한국어", "Deutsch",
                "Русский", "Português", "हिन्दी", "Bahasa Indonesia", "Türkçe", "ไทย", "English (Singapore)",
                "English (South Africa)"]
GREEN, GREY, GOLD = (0.2, 0.65, 0.3), (0.4, 0.4, 0.46), (0.95, 0.65, 0.1)
AVATARS = [(0.85, 0.3, 0.25), (0.25, 0.55, 0.9), (0.3, 0.75, 0.35), (0.8, 0.6, 0.15)]


def ad_objects():
    objects = network_objects()
    for o in objects:
        if o["name"] == "Interstitial":
            o["components"].append(vantor_component())
    return objects


def translated_texts(objects):
    """The paths of every text object named by a string index, in tree order."""
    paths = []

    def walk(o, prefix):
        path = prefix + "/" + o["name"]
        if o["name"].isdigit() and any(c["class"] == "Text" for c in o.get("components", [])):
            paths.append(path)
        for child in o.get("children", []):
            walk(child, path)
    for o in objects:
        walk(o, "")
    return paths


def translation(objects, language_panel=None):
    texts = translated_texts(objects)
    fields = {"LocalizeAbleText": texts}
    if language_panel:
        fields["Language_panel"] = language_panel
    # The briefings at the end of the lists belong to the mission scene: each menu scene carries what it shows.
    fields.update(languages(max([int(t.rsplit("/", 1)[1]) for t in texts] + [0]) + 1))
    return comp("TranslationAlgorithm", **fields)


# --- main menu -----------------------------------------------------------------------------------------------

def placed(objects, layout):
    """Moves children of `objects` found by relative path ("Panel/TimerButton") to a new anchor, size and
    offset: the online panels are laid out for a whole screen and sit here in a dialog."""
    def find(path):
        names = path.split("/")
        level = objects
        for name in names:
            found = next(o for o in level if o["name"] == name)
            level = found.get("children", [])
        return found
    for path, (anchor, size, offset) in layout.items():
        o = find(path)
        o["components"] = [rect(anchor, size, offset) if c["class"] == "RectTransform" else c
                           for c in o["components"]]
    return objects


ONLINE_KEYS = [k for k in ENGLISH if k.startswith("online_")]


def localized(objects):
    """The online panels' fixed English texts, translated: a button's label is named by its string's
    index; a text that the panel shows and hides by its path keeps its name and gets its words from a
    child named by the index."""
    by_text = {ENGLISH[k]: k for k in ONLINE_KEYS}

    def walk(o):
        for i, c in enumerate(o.get("components", [])):
            shown = c.get("fields", {}).get("text") if c["class"] == "Text" else None
            if shown not in by_text or o["name"].isdigit():
                continue
            if o["name"] in ("Label", "Title"):
                o["name"] = str(index(by_text[shown]))
            else:
                o["components"].pop(i)
                o.setdefault("children", []).append(obj(str(index(by_text[shown])), components=[stretch(), c]))
            break
        for child in o.get("children", []):
            walk(child)
    for o in objects:
        walk(o)
    return objects


# Where the claim button's and the reward list's parts sit in their areas of the daily panel.
DAILY_LAYOUT = {
    "DailyRewardPanel/Panel/TimeLabel": ((0.5, 1), (600, 44), (0, -30)),
    "DailyRewardPanel/Panel/RewardText": ((0.5, 1), (600, 40), (0, -72)),
    "DailyRewardPanel/Panel/CoinImage": ((0.5, 0), (70, 70), (-200, 90)),
    "DailyRewardPanel/Panel/TimerButton": ((0.5, 0), (300, 96), (20, 90)),
    "DailyRewardPanel/Panel/Progress": ((0.5, 0), (400, 16), (0, 22)),
}
REWARDS_LAYOUT = {
    "DailyRewardsPanel/Coins": ((1, 1), (160, 44), (-90, -30)),
    "DailyRewardsPanel/Open": ((0.5, 0.5), (300, 96), (0, 0)),
    "DailyRewardsPanel/RewardsCanvas/Amount": ((0.5, 1), (240, 70), (-40, -50)),
    "DailyRewardsPanel/RewardsCanvas/Notification": ((0.5, 1), (30, 30), (110, -40)),
    "DailyRewardsPanel/RewardsCanvas/NoMoreRewards": ((0.5, 0.5), (600, 44), (0, 0)),
    "DailyRewardsPanel/RewardsCanvas/Claim": ((0.5, 0), (240, 96), (-130, 60)),
    "DailyRewardsPanel/RewardsCanvas/Close2": ((0.5, 0), (200, 96), (130, 60)),
    "DailyRewardsPanel/RewardsCanvas/Close": ((1, 1), (100, 100), (-55, -55)),
}
OFFLINE_LAYOUT = {"OfflinePromo/CPButton": ((0.5, 0.5), (150, 150), (0, 0))}


def main_menu():
    c = "/MenuCanvas/"
    profile_corner, profile_panels, profile_controller = profile(c)
    def music_icon(name, label, color):
        return press(name, label, "Handling.VolumeHandler", (0, 1), (120, 96), (80, HEADER_Y), color=color)
    buttons = obj("MainButtons", components=[rect((0.5, 0.5), (720, 720))], children=[
        press("Play", "play", "Handling.play", (0.5, 0.5), (340, 120), (0, 40), color=GREEN, font=44),
        press("Rate", "rate", "Handling.rate", (0.5, 0.5), (210, 96), (-225, -110)),
        press("MoreGames", "more_games", "Handling.moreapps", (0.5, 0.5), (210, 96), (0, -110)),
        press("Exit", "exit", "Handling.exit", (0.5, 0.5), (210, 96), (225, -110), color=GREY),
        press("Story", "chapter_2", "StoryModeHandler.GotoLevelManagerScene", (0.5, 0.5), (210, 96), (0, -230),
              color=(0.55, 0.35, 0.15), arg=2),
    ])
    corner = [
        music_icon("VolumeOn", "ON", GREEN), music_icon("VolumeOff", "OFF", GREY),
        say("music", (0, 1), (140, 30), (80, HEADER_Y - 68), font=20),
        press("LanguageButton", "language", "Handling.languagebutton", (0, 1), (200, 96), (250, HEADER_Y)),
        press("DailyButton", "daily_reward", "Handling.openDAILYRewardPnl", (1, 1), (230, 96), (-135, HEADER_Y - 95),
              color=GOLD, font=24),
        press("PromoButton", "more_title", "MenuPanel.Open", (1, 1), (230, 96), (-135, HEADER_Y - 200),
              target=c + "CPPanel", font=24),
    ]
    languages_panel = language_panel()
    rate_us = dialog("RateUsPanel", [
        say("rate_title", (0.5, 1), (600, 60), (0, -60), font=36, color=(1, 0.85, 0.2)),
        say("rate_body", (0.5, 1), (600, 50), (0, -130), font=28),
        press("RateNow", "rate_now", "Handling.rate_yes", (0.5, 0), (190, 96), (-200, 70), color=GREEN),
        press("Later", "later", "Handling.rate_no", (0.5, 0), (190, 96), (0, 70), color=GREY),
        press("Quit", "quit", "Handling.rate_exit", (0.5, 0), (190, 96), (200, 70), color=(0.7, 0.25, 0.2)),
    ])
    rate_exit = obj("RateExitPanel", active=False, components=[
        comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0]),
        comp("exit_setting", BG="/MenuCanvas/RateExitPanel/BG", rate_us="/MenuCanvas/RateExitPanel/BG/Box/RateUs",
             rate_us_text="/MenuCanvas/RateExitPanel/BG/Box/RateUsText",
             DonoBtn="/MenuCanvas/RateExitPanel/BG/Box/NoExit")], children=[
        dialog("BG", [
            say("exit_title", (0.5, 1), (600, 60), (0, -60), font=36),
            press("RateUs", "rate_now", "Handling.rate_yes", (0.5, 0.5), (260, 96), (0, 10), color=GREEN,
                  active=False),
            say("exit_body", (0.5, 1), (600, 50), (0, -120), font=26, active=False),
            press("NoExit", "no_exit", "Handling.rate_no_exit", (0.5, 0), (260, 96), (0, 70), color=GREY),
        ])])
    # The staged text is found by name: wrap it so that exit_setting shows it as one object.
    box = rate_exit["children"][0]["children"][0]
    box["children"][2] = obj("RateUsText", active=False, components=[rect((0.5, 1), (600, 50), (0, -120))],
                             children=[say("exit_body", (0.5, 0.5), (600, 50), font=26)])
    exit_panel = dialog("ExitPanel", [
        say("quit_question", (0.5, 1), (600, 60), (0, -80), font=36),
        press("Yes", "yes", "Handling.exit_yes", (0.5, 0), (220, 96), (-130, 80), color=(0.7, 0.25, 0.2)),
        press("No", "no", "Handling.exit_no", (0.5, 0), (220, 96), (130, 80), color=GREY),
    ])
    # The daily panel holds the timed claim button and the reward list; the more-games panel the
    # promotion slider and the offline promotion button (the scene's one "CPButton").
    daily = dialog("DailyRewardPnl", [
        say("daily_title", (0.5, 1), (600, 60), (0, -45), font=36, color=(1, 0.85, 0.2)),
        obj("Content", components=[rect((0.5, 1), (640, 240), (0, -205))],
            children=localized(placed(nested(daily_reward(hours=24), c + "DailyRewardPnl/Box/Content"),
                                                DAILY_LAYOUT))),
        obj("RewardList", components=[rect((0.5, 1), (640, 250), (0, -460))],
            children=localized(placed(nested(daily_rewards(), c + "DailyRewardPnl/Box/RewardList"),
                                                REWARDS_LAYOUT))),
        press("Close", "close", "Handling.closedDAILYRewardPnl", (0.5, 0), (200, 96), (0, 60), color=GREY),
    ], size=(680, 720))
    # The slider's client stays at the root, so its request runs from the menu's start whether the
    # panel is open or not; its panel shows in the dialog once the pictures are in.
    slider_client, slider_panel = nested(slider(), c + "CPPanel/Box/Content")
    cross = dialog("CPPanel", [
        say("more_title", (0.5, 1), (600, 60), (0, -45), font=36),
        obj("Content", components=[rect((0.5, 1), (640, 300), (0, -235))], children=[slider_panel]),
        obj("Offline", components=[rect((0.5, 0), (640, 180), (0, 230))],
            children=placed(nested(offline_button(), c + "CPPanel/Box/Offline"), OFFLINE_LAYOUT)),
        press("Close", "close", "Handling.CP_Pannel_Hide", (0.5, 0), (200, 96), (0, 60), color=GREY),
    ], size=(680, 720))
    cross["components"].append(comp("MenuPanel"))
    intro = [
        obj("BackgroundImage", components=[comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0],
                                                size=[0, 0, 0]),
                                           comp("Image", color=[0.05, 0.06, 0.1], raycastTarget=True)],
            children=[text("Title", "MECHSHIFT", (0.5, 0.5), (640, 100), (0, 80), font=72, color=(1, 0.8, 0.2))]),
    ] + loading_bar("Intro", seconds=3)
    intro[1]["name"], intro[2]["name"], intro[3]["name"] = "LoadImage_OFF", "LoadingImage", "loading_text"
    # The percentage belongs to the bar's back, so it goes when the bar does.
    percent = intro.pop(3)
    percent["components"][0]["fields"]["offset"] = [0, -50, 0]
    intro[1]["children"] = [percent]
    ui = canvas("MenuCanvas", [
        see_through(backdrop()),
        text("Title", "MECHSHIFT", (0.5, 0.5), (560, 90), (0, 200), font=64, color=(1, 0.8, 0.2)),
        coins("Coins"),
        buttons,
    ] + corner + [profile_corner] + profile_panels + [languages_panel, rate_us, rate_exit, exit_panel, daily,
                                                       cross] + intro, order=1)
    handling = comp("Handling", Score=c + "Coins/Amount", RateUsPanel=c + "RateUsPanel",
                    RateExitPanel=c + "RateExitPanel", ExitPanel=c + "ExitPanel", VolumeOn=c + "VolumeOn",
                    VolumeOff=c + "VolumeOff", BackgroundImage=c + "BackgroundImage", LoadingImage=c + "LoadingImage",
                    LoadImage_OFF=c + "LoadImage_OFF", loading_text=c + "LoadImage_OFF/loading_text", CPPanel=c + "CPPanel",
                    MainButtons=c + "MainButtons", langbtn=c + "LanguagePanel", DailyRewardPnl=c + "DailyRewardPnl")
    offer = localized(gift())
    menu = obj("Menu", components=[handling, translation([ui] + offer, c + "LanguagePanel"), comp("StoryModeHandler"),
                                   profile_controller])
    # The menu's input hub: a copy of it that meets another (one kept from an earlier scene) removes itself.
    events = obj("EventSystem", tag="EventSystem", components=[comp("DontDestroOnload")])
    return {"objects": [music(), events, menu, circling(camera(*STAGE_VIEW)), light(), menu_stage()] + ad_objects() + [ui, slider_client]
            + offer}


# --- profile -----------------------------------------------------------------------------------------------

ENGLISH_PLACEHOLDER = "..."


def language_panel():
    """The 17 languages: six to a row on a landscape screen, below the top banner; four to a row in portrait."""
    def lang(i):
        b = press("Lang%d" % i, NATIVE_NAMES[i], "TranslationAlgorithm.LocalizeButton", (0.5, 1), (165, 100),
                  (-430 + 172 * (i % 6), -180 - 106 * (i // 6)), arg=i, font=20, color=(0.25, 0.3, 0.45))
        b["components"].insert(1, portrait((0.5, 1), (165, 100), (-258 + 172 * (i % 4), -180 - 110 * (i // 4))))
        return b
    title = say("choose_language", (0.5, 1), (700, 60), (-120, -45), font=32)
    title["components"].insert(1, portrait((0.5, 1), (420, 60), (-110, -45)))
    panel = dialog("LanguagePanel", [title] + [lang(i) for i in range(17)] + [
        press("Close", "close", "Handling.closelanguagebutton", (1, 1), (150, 100), (-90, -60), color=GREY)],
        size=(1120, 500), offset=(0, -55))
    panel["children"][0]["components"].insert(1, portrait((0.5, 0.5), (700, 700), (0, -40)))
    return panel


def avatar_pictures(prefix, size):
    """One picture per avatar, all hidden: the profile shows the chosen one."""
    return [image("%s%d" % (prefix, i + 1), (0.5, 0.5), size, color=c, sprite="round", active=False)
            for i, c in enumerate(AVATARS)]


def profile_form(name, key, submit_call, error, c):
    """A profile panel: the chosen avatar, avatar buttons with a tick, a name entry and save."""
    box = "%s%s/Box/" % (c, name)
    buttons = [obj("Avatar%d" % (i + 1), components=[
        rect((0.5, 0.5), (100, 100), (-165 + 110 * i, 30)), comp("Image", color=list(col), sprite="round"),
        comp("Button", onClick=[{"target": "/Menu", "call": "Profile_Picture.Profile_pic", "arg": i + 1}])])
        for i, col in enumerate(AVATARS)]
    buttons[0]["children"] = [image("Tick", (0.5, 0.5), (40, 40), color=(1, 1, 1), sprite="round")]
    entry = obj("Entry", components=[
        rect((0.5, 0.5), (420, 100), (-70, -90)), comp("Image", color=[0.9, 0.9, 0.95]),
        comp("InputField", placeholder=ENGLISH_PLACEHOLDER, textComponent=box + "Entry/Text")], children=[
        obj("Text", components=[stretch(), comp("Text", text="", fontSize=28, color=[0.1, 0.1, 0.15])])])
    return dialog(name, [
        say(key, (0.5, 1), (600, 60), (0, -40), font=34, color=(1, 0.85, 0.2)),
        obj("Pictures", components=[rect((0.5, 1), (96, 96), (-270, -40))], children=avatar_pictures("Pic", (80, 80))),
        press("Close", "close", "Profile_Picture.close_" + ("Makeprofile" if error == "errorMsg" else "Editprofile"),
              (1, 1), (130, 100), (-75, -55), color=GREY, font=24),
    ] + buttons + [
        entry,
        press("Submit", "save", "Profile_Picture." + submit_call, (0.5, 0.5), (180, 100), (240, -90), color=GREEN),
        say("name_rule", (0.5, 0), (600, 50), (0, 40), font=24, color=(1, 0.45, 0.4), active=False),
    ], size=(680, 420))


def profile(c):
    """The profile corner of the menu (avatar and name), and its panels."""
    corner = obj("ProfileButton", components=[
        rect((0, 0), (340, 100), (190, 70)), comp("Image", color=[0, 0, 0], alpha=0.45),
        comp("Button", onClick=[{"target": "/Menu", "call": "Profile_Picture.Edit_profile"}])], children=[
        obj("Pictures", components=[rect((0, 0.5), (84, 84), (52, 0))], children=avatar_pictures("Pic", (80, 80))),
        # The name sits in a scroll view, which clips a name of any length to the corner.
        obj("NameView", components=[rect((0, 0.5), (230, 70), (215, 0)), comp("ScrollView", content=c + "ProfileButton/NameView/Name", horizontal=False, vertical=False)],
            children=[obj("Name", components=[rect((0.5, 0.5), (230, 70)),
                                              comp("Text", text="Edit Profile", fontSize=26, alignment=0)])])])
    make = profile_form("MakeProfilePanel", "make_profile", "Submit_Name", "errorMsg", c)
    edit = profile_form("EditProfilePannel", "edit_profile", "Edit_submit_name", "errorMsg1", c)
    cong = dialog("Cong_panel", [say("congrats", (0.5, 0.5), (600, 120), font=38, color=(1, 0.85, 0.2))],
                  size=(640, 260))
    m, e = c + "MakeProfilePanel/Box/", c + "EditProfilePannel/Box/"
    controller = comp(
        "Profile_Picture", EnterName=m + "Entry", TextName=c + "ProfileButton/NameView/Name",
        MakeProfilePanel=c + "MakeProfilePanel", Cong_panel=c + "Cong_panel", Particel="prefab:FX_RobotPower",
        Position_P="/Menu", EditProfilePannel=c + "EditProfilePannel", EnterName1=e + "Entry",
        errorMsg=m + str(index("name_rule")), errorMsg1=e + str(index("name_rule")),
        submit_btn_1=m + "Submit", submit_btn_2=e + "Submit",
        Profile_pics=[c + "ProfileButton/Pictures/Pic%d" % (i + 1) for i in range(len(AVATARS))],
        profilePanelPics=[m + "Pictures/Pic%d" % (i + 1) for i in range(len(AVATARS))],
        EditPanel_profilePanelPics=[e + "Pictures/Pic%d" % (i + 1) for i in range(len(AVATARS))],
        profile_btn=[m + "Avatar%d" % (i + 1) for i in range(len(AVATARS))], tick=m + "Avatar1/Tick",
        E_profile_btn=[e + "Avatar%d" % (i + 1) for i in range(len(AVATARS))], E_tick=e + "Avatar1/Tick")
    return corner, [make, edit, cong], controller


# --- loading screens -----------------------------------------------------------------------------------------

def menu_loading(scene):
    ui = canvas("LoadingCanvas", [
        backdrop(),
        say("loading", (0.5, 0.5), (600, 80), (0, 60), font=48),
    ] + loading_bar("", seconds=4.5), order=1)
    loader = obj("Loading", components=[
        comp("LoadingLevel", SceneName=scene, LoadingImage="/LoadingCanvas/Bar", loadingTxt="/LoadingCanvas/Percent"),
        translation([ui])])
    return {"objects": [music(), loader, camera()] + ad_objects() + [ui]}


def mission_loading():
    ui = canvas("LoadingCanvas", [
        backdrop(),
        say("loading", (0.5, 0.5), (600, 80), (0, 60), font=48),
    ] + loading_bar("", seconds=9) + [
        press("Skip", "skip", "loading_handler.SkipButton", (1, 0), (200, 96), (-120, 70), target="/Loading",
              color=GREY),
        dialog("TutorialWindow", [
            say("help_title", (0.5, 1), (600, 60), (0, -50), font=40, color=(1, 0.85, 0.2)),
            say("help_body", (0.5, 0.5), (600, 200), (0, 20), font=28),
            press("Skip", "skip", "loading_handler.SkipButton", (0.5, 0), (240, 96), (0, 70), target="/Loading",
                  color=GREEN),
        ], size=(660, 480)),
    ], order=1)
    loader = obj("Loading", components=[
        comp("loading_handler", TutorialWindow="/LoadingCanvas/TutorialWindow", LoadImage="/LoadingCanvas/Bar",
             loading_text="/LoadingCanvas/Percent"),
        translation([ui])])
    return {"objects": [music(), loader, camera()] + ad_objects() + [ui]}


# --- robot shop ----------------------------------------------------------------------------------------------

def hand(name, offset):
    """A pointing hand of the shop tutorial: a finger mark and a "tap" label over a model."""
    return image(name, (0.5, 0.5), (64, 64), offset, color=(1, 0.92, 0.75), sprite="round", active=False,
                 children=[say("tap", (0.5, 0.5), (90, 40), (0, -52), font=24, color=(1, 0.92, 0.75))])


def shop():
    def form(name, model, position, rotation=0, active=False, extra=None):
        return obj(name, active=active, position=list(position), rotation=[0, rotation, 0],
                   components=[comp("MeshRenderer", model=model)] + (extra or []))

    def robot(r):
        return form(ROBOT_NAMES[r], "robot_%d" % r, (0, 0, 0), 180, extra=[
            comp("Animator", motion="robot", defaultState="idle"),
            comp("BoxCollider", size=[1.6, 2.6, 1.2], center=[0, 1.3, 0]),
            comp("InappAnimation", Shoot_Particel="prefab:FX_Hit", Shoot_Position="/Muzzle")])
    # The shop tutorial: a pointing hand per form model, shown in turn over "HandImage"; every model
    # that carries a hand can be touched. The tanks and cars fire a volley when touched.
    hands = "/ShopCanvas/Hands/"

    def touchable(hand_class, hand_field, hand, size, center, animated=False, volley=None):
        extra = [comp("BoxCollider", size=list(size), center=list(center)), comp(hand_class, **{hand_field: hands + hand})]
        if animated:
            extra.append(comp("Animator", motion="vehicle", defaultState="idle"))
        if volley:
            extra.append(comp("CarInappShoot", Shoot_Particel="prefab:FX_Hit", Shoot_Position=volley + "/Muzzle1",
                              Shoot_Position1=volley + "/Muzzle2"))
        return extra

    def muzzles(height, ahead):
        return [obj("Muzzle1", position=[-0.4, height, ahead]), obj("Muzzle2", position=[0.4, height, ahead])]

    def with_children(o, children):
        o["children"] = children
        return o

    def robot(r):
        return form(ROBOT_NAMES[r], "robot_%d" % r, (0, 0, 0), 180, extra=[
            comp("Animator", motion="robot", defaultState="idle"),
            comp("BoxCollider", size=[1.6, 2.6, 1.2], center=[0, 1.3, 0]),
            comp("InappAnimation", Shoot_Particel="prefab:FX_Hit", Shoot_Position="/Muzzle"),
            comp("Robot_Hand", Hand_Image=hands + "RobotHand")])
    world = [
        light(), camera((0, 2.2, -7.5), (8, 0, 0)),
        obj("Floor", static=True, position=[0, -0.5, 0], scale=[40, 1, 40],
            components=[comp("MeshRenderer", model="cube", color=[0.22, 0.24, 0.3])]),
        obj("Robots", children=[robot(r) for r in range(ROBOTS)]),
        obj("Tanks", children=[with_children(form("Tank_%d" % r, "tank_%d" % r, (-3.2, 0, 2.5), 150, extra=touchable(
            "Formullah_Car_Hand", "Formulla_Car_Hand", "TankHand", (2.4, 1.6, 3.4), (0, 0.8, 0),
            volley="/Tanks/Tank_%d" % r)), muzzles(1.3, 1.8)) for r in range(ROBOTS)]),
        obj("Cars", children=[with_children(form("Car_%d" % r, "car_%d" % r, (3.2, 0, 2.5), 210, extra=touchable(
            "Car_Hand", "CCar_Hand", "CarHand", (2.0, 1.4, 4.0), (0, 0.7, 0), animated=True,
            volley="/Cars/Car_%d" % r)), muzzles(0.8, 2.0)) for r in range(ROBOTS)]),
        obj("Drones", children=[form("Drone_%d" % r, "drone_0", (-2.2, 2.8, 3), 180, extra=touchable(
            "Dargon_Hand", "DDragon_Hand", "DroneHand", (2.0, 0.8, 2.0), (0, 0, 0), animated=True))
            for r in range(ROBOTS)]),
        obj("Beasts", children=[form("Beast_%d" % r, "beast_%d" % r, (2.4, 0, 5), 200, extra=touchable(
            "Lion_Hand", "LLion_Hand", "BeastHand", (1.6, 1.8, 3.0), (0, 0.9, 0), animated=True))
            for r in range(ROBOTS)]),
        form("Bike", "bike_0", (-1.6, 0, 5.5), 160, active=True, extra=touchable(
            "Bike_Hand", "BBike_Hand", "BikeHand", (1.0, 1.4, 2.4), (0, 0.7, 0))),
        obj("Muzzle", position=[0, 1.5, -1.2]),
        obj("Effects", children=[
            obj("Effect%d" % i, position=[x, 0.5, z], components=[
                comp("InappParticel" + ("" if i == 0 else str(i)), Particle="prefab:FX_RobotPower",
                     ExplodeSound="/Effects/Effect%d" % i),
                comp("AudioSource", clip="explosion", volume=0.4)])
            for i, (x, z) in enumerate([(0, 0), (-3.2, 2.5), (3.2, 2.5), (2.4, 5)])]),
    ]
    world[3]["children"][0]["active"] = True
    c = "/ShopCanvas/"
    # The action buttons' template keeps to the box's free top row, clear of the copies made in the table.
    moves_template = obj("MoveButton", active=False, components=[
        rect((0, 1), (170, 100), (430, -55)), comp("Image", color=[0.345, 0.345, 0.345]), comp("Button", onClick=[])],
        children=[text("Label", "", (0.5, 0.5), (160, 88), font=12)])
    ui = canvas("ShopCanvas", [
        press("Back", "back", "inapppurchase.back", (0, 1), (150, 96), (95, HEADER_Y), target="/Shop", color=GREY),
        say("shop_title", (0.5, 1), (260, 70), (0, HEADER_Y), font=32, color=(1, 0.85, 0.2)),
        coins("Coins"),
        press("Left", "<", "inapppurchase.PreviousItem", (0, 0.5), (110, 120), (80, 0), target="/Shop", font=48),
        press("Right", ">", "inapppurchase.NextItem", (1, 0.5), (110, 120), (-80, 0), target="/Shop", font=48),
        text("Price", "EQUIPPED", (0.5, 0), (360, 60), (0, 190), font=36, color=(1, 0.85, 0.2)),
        alternative(press("BuyButton", "buy", "inapppurchase.Buy", (0.5, 0), (260, 100), (-40, 90), target="/Shop",
                          color=GOLD, active=False, font=36), "shop_action"),
        alternative(press("PlayButton", "select", "inapppurchase.Play", (0.5, 0), (260, 100), (-40, 90),
                          target="/Shop", color=GREEN, font=36), "shop_action"),
        press("MovesButton", "actions", "inapppurchase.shopopen", (1, 0), (180, 96), (-110, 70), target="/Shop"),
        shop_door_button(),
        obj("Hands", components=[stretch(), comp("Off_Hand")], children=[
            hand("RobotHand", (90, 40)), hand("TankHand", (-220, 90)), hand("CarHand", (220, 90)),
            hand("DroneHand", (-150, 235)), hand("BeastHand", (135, 105)), hand("BikeHand", (-95, 105))]),
        dialog("Buy_canvas", [
            say("not_enough", (0.5, 1), (600, 60), (0, -70), font=38, color=(1, 0.5, 0.4)),
            press("Watch", "watch_video", "inapppurchase.WatchVideo", (0.5, 0.5), (440, 96), (0, 0), target="/Shop",
                  color=GREEN, font=26),
            press("Close", "close", "inapppurchase.HideBuy", (0.5, 0), (200, 96), (0, 70), target="/Shop", color=GREY),
        ]),
        obj("ShopPannel", active=False, components=[
            comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0]),
            comp("Image", color=[0, 0, 0], alpha=0.6, raycastTarget=True),
            comp("Ui_Char_Panel", character="/Robots/" + ROBOT_NAMES[0], acts_table=c + "ShopPannel/Box/Table",
                 buttonPrefab=c + "ShopPannel/Box/MoveButton")], children=[
            image("Box", (0.5, 0.5), (700, 580), (0, -57), color=(0.12, 0.14, 0.2), alpha=0.97, children=[
                say("actions", (0, 1), (300, 60), (170, -45), font=32),
                press("Close", "close", "inapppurchase.shopclose", (1, 1), (150, 100), (-85, -55), target="/Shop",
                      color=GREY),
                obj("Table", components=[rect((0.5, 0), (680, 440), (0, 230))]),
                moves_template])]),
    ], order=1)
    shop_ = obj("Shop", components=[comp(
        "inapppurchase", items=["/Robots/" + n for n in ROBOT_NAMES],
        model=["/Tanks/Tank_%d" % r for r in range(ROBOTS)], CARS=["/Cars/Car_%d" % r for r in range(ROBOTS)],
        Drone_Ball=["/Drones/Drone_%d" % r for r in range(ROBOTS)],
        Lions=["/Beasts/Beast_%d" % r for r in range(ROBOTS)], Animations=["victory", "idle"], Prices=PRICES,
        price=c + "Price", TotalCoins=c + "Coins/Amount", BuyButton=c + "BuyButton", PlayButton=c + "PlayButton",
        PlayerPreference="Score", Buy_canvas=c + "Buy_canvas", left_B=c + "Left", right_B=c + "Right",
        ShopPannel=c + "ShopPannel"), translation([ui])])
    return {"objects": [music(), shop_, door()] + world + ad_objects() + [ui]}


# --- level map -----------------------------------------------------------------------------------------------

def level_button(n):
    column, row = (n - 1) % PER_SECTION % 5, (n - 1) % PER_SECTION // 5
    star = lambda i: image("Star%d" % i, (0.5, 0), (26, 26), (-32 + 32 * (i - 1), 16), color=(1, 0.85, 0.1),
                           sprite="round", active=False)
    return obj("Level%d" % n, components=[
        rect((0.5, 0.5), (112, 112), (-260 + 130 * column, 195 - 130 * row)),
        comp("Image", color=[0.22, 0.4, 0.75]),
        comp("Button", onClick=[{"target": "/Map", "call": "LevelManager.MadClick", "arg": n}]),
        {"class": "Animator", "enabled": False, "fields": {"motion": "button", "defaultState": "idle"}}], children=[
        text("Number", str(n), (0.5, 0.5), (100, 60), (0, 10), font=38),
        image("Lock", (0.5, 0.5), (112, 112), color=(0.1, 0.1, 0.12), alpha=0.85, children=[
            image("Shackle", (0.5, 0.5), (44, 44), (0, 4), color=(0.7, 0.7, 0.75), sprite="round")]),
        star(1), star(2), star(3)])


def level_map():
    c = "/MapCanvas/"
    sections = [obj("Section%d" % (s + 1), active=False, components=[rect((0.5, 0.5), (720, 560), (0, 0)),
                                                                     comp("LayoutAlternative", group="map_section")],
                    children=[level_button(n) for n in range(s * PER_SECTION + 1, (s + 1) * PER_SECTION + 1)])
                for s in range(SECTIONS)]

    def button_path(n):
        return c + "Section%d/Level%d" % ((n - 1) // PER_SECTION + 1, n)
    ui = canvas("MapCanvas", [
        backdrop((0.1, 0.14, 0.12)),
    ] + sections + [
        press("Back", "back", "LevelManager.Back", (0.5, 0), (132, 96), (-276, 58), target="/Map", color=GREY,
              font=24),
        press("Reset", "reset", "LevelManager.Reset", (0.5, 0), (132, 96), (-138, 58), target="/Map",
              color=(0.6, 0.25, 0.2), font=24),
        press("Tips", "tips", "LevelManager.recommendations", (0.5, 0), (132, 96), (0, 58), target="/Map", font=24),
        press("Chapter1", "chapter_1", "StoryModeHandler.GotoLevelManagerScene", (0.5, 0), (132, 96), (138, 58),
              target="/Map", arg=1, color=(0.3, 0.5, 0.35), font=24),
        press("Chapter2", "chapter_2", "StoryModeHandler.GotoLevelManagerScene", (0.5, 0), (132, 96), (276, 58),
              target="/Map", arg=2, color=(0.55, 0.35, 0.15), font=24),
        dialog("RPanel", [
            say("tips", (0.5, 1), (600, 60), (0, -50), font=38, color=(1, 0.85, 0.2)),
            say("tips_body", (0.5, 0.5), (600, 200), (0, 10), font=30),
            press("Close", "close", "MenuPanel.Close", (0.5, 0), (200, 96), (0, 70), target=c + "RPanel",
                  color=GREY),
        ]),
        image("BlinkLook", (0.5, 0.5), (1, 1), color=(0.95, 0.6, 0.1), active=False),
    ] + map_pilot_card(c), order=1)
    manager = comp("LevelManager", SceneToNavigate="LevelLoading",
                   MadIcons=[button_path(n) for n in range(1, LEVELS + 1)],
                   Star1=[button_path(n) + "/Star1" for n in range(1, LEVELS + 1)],
                   Star2=[button_path(n) + "/Star2" for n in range(1, LEVELS + 1)],
                   Star3=[button_path(n) + "/Star3" for n in range(1, LEVELS + 1)],
                   RPanel=c + "RPanel", blink=c + "BlinkLook")
    map_ = obj("Map", components=[
        manager, comp("LevelDecider", LevelManagerSection=[c + "Section%d" % (s + 1) for s in range(SECTIONS)]),
        comp("LevelManagerFunctions"), comp("StoryModeHandler"), translation([ui])])
    for o in ui["children"]:
        if o["name"] == "RPanel":
            o["components"].append(comp("MenuPanel"))
    return {"objects": [music(), map_, camera()] + ad_objects() + [ui]}


def main():
    out = out_folder(__doc__)
    scenes = {
        "MainMenu": main_menu(),
        "InappLoading": menu_loading("InappPurchase"),
        "LevelManagerLoading": menu_loading("LevelManager"),
        "StorytoLevelManagerLoading": menu_loading("LevelManager"),
        "MainMenuLoading": menu_loading("MainMenu"),
        "LevelLoading": mission_loading(),
        "InappPurchase": shop(),
        "LevelManager": level_map(),
    }
    for name, doc in scenes.items():
        print("wrote", write_scene(doc, out, name))


if __name__ == "__main__":
    main()
