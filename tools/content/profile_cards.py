"""The pilot cards: profile panels of the level map and the showroom, each
opened by a Pilot button in the screen's top right corner.

- The level map's card is a second view of the main menu's profile (the same
  stored name and avatar, under Ppanel_Picture_1): a player who has none yet is
  asked for one when the card first opens, and an empty name is taken as
  "Player1".
- The showroom's card keeps the showroom's own pilot (ProfileImageScript): the
  first name opens a reward panel whose claim adds 500 coins.

The controller sits on its card, so it starts when the player first opens the
card, not over the screen's own controls when the screen opens.
"""
from menu_kit import HEADER_Y, dialog, press, say
from scene_kit import comp, image, obj, rect, stretch, text

# The main menu's four avatars.
AVATARS = [(0.85, 0.3, 0.25), (0.25, 0.55, 0.9), (0.3, 0.75, 0.35), (0.8, 0.6, 0.15)]
GREEN, GREY, GOLD = (0.2, 0.65, 0.3), (0.4, 0.4, 0.46), (0.95, 0.65, 0.1)


def pictures(size=(80, 80)):
    return [image("Pic%d" % (i + 1), (0.5, 0.5), size, color=c, sprite="round", active=False)
            for i, c in enumerate(AVATARS)]


def paths(prefix):
    return [prefix + "%d" % (i + 1) for i in range(len(AVATARS))]


def pilot_button(card):
    return press("PilotButton", "Pilot", "MenuPanel.Open", (1, 1), (150, 96), (-95, HEADER_Y), target=card,
                 color=(0.3, 0.35, 0.55), font=26)


def form(name, title, box, controller, choose, submit, close):
    """A name form: its avatar pictures, a button per avatar (the first carries the tick), an entry and save."""
    buttons = [obj("Avatar%d" % (i + 1), components=[
        rect((0.5, 0.5), (100, 100), (-165 + 110 * i, 30)), comp("Image", color=list(col), sprite="round"),
        comp("Button", onClick=[{"target": controller, "call": choose, "arg": i + 1}])])
        for i, col in enumerate(AVATARS)]
    buttons[0]["children"] = [image("Tick", (0.5, 0.5), (40, 40), color=(1, 1, 1), sprite="round")]
    entry = obj("Entry", components=[
        rect((0.5, 0.5), (400, 100), (-80, -90)), comp("Image", color=[0.9, 0.9, 0.95]),
        comp("InputField", placeholder="...", textComponent=box + "Entry/Text")], children=[
        obj("Text", components=[stretch(), comp("Text", text="", fontSize=28, color=[0.1, 0.1, 0.15])])])
    return dialog(name, [
        say(title, (0.5, 1), (600, 60), (0, -40), font=34, color=(1, 0.85, 0.2)),
        obj("Pictures", components=[rect((0.5, 1), (96, 96), (-270, -40))], children=pictures()),
        press("Close", "close", close, (1, 1), (140, 100), (-80, -55), target=controller, color=GREY, font=24),
    ] + buttons + [
        entry,
        press("Submit", "save", submit, (0.5, 0.5), (180, 100), (240, -90), target=controller, color=GREEN),
    ], size=(680, 420))


def card(name, controller_component, edit_call, extra_children=(), audio=None):
    """The card itself: the avatar, the name, an edit and a close button."""
    o = dialog(name, [
        obj("Pictures", components=[rect((0.5, 1), (120, 120), (-200, -110))], children=pictures((110, 110))),
        text("Name", "Edit Profile", (0.5, 1), (360, 70), (90, -110), font=32),
        press("Edit", "edit_profile", edit_call, (0.5, 0), (260, 96), (-140, 70), target=None, font=24),
        press("Close", "close", "MenuPanel.Close", (0.5, 0), (200, 96), (150, 70), target=None, color=GREY),
    ] + list(extra_children), size=(600, 380))
    o["components"] += [comp("MenuPanel"), controller_component] + ([audio] if audio else [])
    return o


def _aim(o, path):
    """Points the card's own buttons (made before their path was known) at the card."""
    for child in o["children"][0]["children"]:
        for c in child.get("components", []):
            if c["class"] == "Button":
                for click in c["fields"]["onClick"]:
                    if click["target"] is None:
                        click["target"] = path
    return o


def map_pilot_card(c):
    """The level map's card (canvas path c, ending in "/"): Ppanel_Picture_1 on the shared profile."""
    me = c + "PilotCard"
    cls = "Ppanel_Picture_1."
    m, e, k = c + "PilotMake/Box/", c + "PilotEdit/Box/", me + "/Box/"
    controller = comp(
        "Ppanel_Picture_1", EnterName=m + "Entry", TextName=k + "Name", MakeProfilePanel=c + "PilotMake",
        Cong_panel=c + "PilotCongrats", Particel="prefab:FX_RobotPower", Position_P=me,
        EditProfilePannel=c + "PilotEdit", EnterName1=e + "Entry", INputField=e + "Entry",
        submit_btn_1=m + "Submit", submit_btn_2=e + "Submit",
        Profile_pics=paths(k + "Pictures/Pic"), Profile_pics1=paths(m + "Pictures/Pic"),
        Profile_pics2=paths(e + "Pictures/Pic"),
        profile_btn=paths(m + "Avatar"), tick=m + "Avatar1/Tick", E_profile_btn=paths(e + "Avatar"),
        E_tick=e + "Avatar1/Tick", btnClicked=me, P_R=500)
    the_card = _aim(card("PilotCard", controller, cls + "Edit_profile",
                         audio=comp("AudioSource", clip="button", volume=0.6)), me)
    make = form("PilotMake", "make_profile", m, me, cls + "Profile_pic", cls + "Submit_Name", cls + "close_Makeprofile")
    edit = form("PilotEdit", "edit_profile", e, me, cls + "Profile_pic", cls + "Edit_submit_name",
                cls + "close_Editprofile")
    congrats = dialog("PilotCongrats", [say("congrats", (0.5, 0.5), (600, 120), font=38, color=(1, 0.85, 0.2))],
                      size=(640, 260))
    return [pilot_button(me), the_card, make, edit, congrats]


def showroom_pilot_card(c, confetti):
    """The showroom's card (canvas path c): ProfileImageScript with its own pilot and first-time reward.
    `confetti` is the path of the celebration's particle effect."""
    me = c + "PilotCard"
    cls = "ProfileImageScript."
    u, e, r, k = c + "PilotMake/Box/", c + "PilotEdit/Box/", c + "PilotReward/Box/", me + "/Box/"
    controller = comp(
        "ProfileImageScript", UserProfilePanel=c + "PilotMake", EditProflePanel=c + "PilotEdit",
        FirstTimeRewardPnl=c + "PilotReward", CLaimBtn=r + "Claim", CoinImage=r + "Coin",
        InputProfile=u + "Entry", EditedInputProfile=e + "Entry", profileName=k + "Name", Score=k + "Coins",
        conratzParticle=confetti, Profiles=paths(u + "Avatar"), E_Profiles=paths(e + "Avatar"),
        Profile_pics=paths(k + "Pictures/Pic"), submitbtn=u + "Submit", submitbtn1=e + "Submit",
        tick=u + "Avatar1/Tick", E_tick=e + "Avatar1/Tick")
    coins = text("Coins", "", (0.5, 1), (360, 50), (90, -165), font=28, color=(1, 0.85, 0.2))
    the_card = _aim(card("PilotCard", controller, cls + "openProfilePanel", extra_children=[coins]), me)
    make = form("PilotMake", "make_profile", u, me, cls + "profile1", cls + "StoreName", cls + "closeProfilePanel")
    edit = form("PilotEdit", "edit_profile", e, me, cls + "profile1", cls + "StoreName", cls + "closeEditedProfilePanel")
    reward = dialog("PilotReward", [
        say("congrats", (0.5, 1), (600, 80), (0, -70), font=36, color=(1, 0.85, 0.2)),
        image("Coin", (0.5, 0.5), (90, 90), (0, 10), color=(1, 0.8, 0.1), sprite="round"),
        press("Claim", "Claim", cls + "claim", (0.5, 0), (220, 96), (-130, 70), target=me, color=GOLD),
        press("Later", "later", cls + "closeFirstRewardPnl", (0.5, 0), (200, 96), (130, 70), target=me, color=GREY),
    ], size=(640, 380))
    return [pilot_button(me), the_card, make, edit, reward]


def confetti(name, position):
    """The celebration burst of the showroom's card, in front of the robot."""
    return obj(name, position=list(position), components=[comp(
        "ParticleSystem", playOnAwake=False, loop=True, duration=1, rate=40, lifetime=1.2, speed=4, spread=60,
        size=0.25, gravity=1, color=[1.0, 0.85, 0.2], colorEnd=[0.9, 0.3, 0.6])])
