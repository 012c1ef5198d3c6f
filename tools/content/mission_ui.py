"""The mission HUD, controls and panels.

Phones are held both ways, so every place here works on a landscape screen of 1280x720 reference pixels or wider
and on a portrait one of 720x1280 or taller:
- the top band (110 pixels) belongs to the top banner; the status (pause, robot, health, coins, kills, time) sits
  just below it at the left, the mini-map at the right; on a landscape screen the kills and the time sit under the
  coins, since the creature buttons' row (forms.py) runs across the top of the screen's right half;
- the left thumb moves: a floating stick anywhere in the bottom-left zone;
- the right thumb acts: fire, jump and the powers around the bottom-right corner (thumb_buttons() here on the
  robot's canvas, attacks.py), the form buttons in a row above them (forms.py); each form shows only its own;
- the panels (pause, revive, victory, failure) are cards at the right of a landscape screen and at the top of a
  portrait one, clear of the medium-rectangle ad at the bottom-left corner that the victory and failure show.
Every control is at least 100 reference pixels on its shorter side (48 CSS pixels on the smallest phone).
"""
from player_powers import power_buttons
from scene_kit import button, canvas, comp, image, labelled, obj, panel, portrait, rect, stretch, text

ROBOTS = 4
ROBOT_NAMES = ["Titan", "Falcon", "Hornet", "Viper"]

# The palette.
INK = (1, 1, 1)
GOLD = (1, 0.82, 0.2)
DANGER = (1, 0.32, 0.3)
CARD = (0.09, 0.11, 0.2)
PLAIN = (0.22, 0.27, 0.42)
GO = (0.18, 0.66, 0.36)
PRIMARY = (0.2, 0.45, 0.9)
REWARD = (0.92, 0.58, 0.1)

BAND = 115  # below the top banner
CARD_SIZE = (600, 600)
MREC_SIZE = (600, 500)  # the medium rectangle's place, bottom-left (its reserved area)


def profile(r):
    return text("Profile_%d" % r, ROBOT_NAMES[r], (0, 1), (260, 40), (250, -BAND - 20), font=28, active=False)


def hud():
    return canvas("HUD", [
        obj("KillPanel", components=[
            rect((0, 1), (300, 70), (370, -BAND - 170)), portrait((0, 1), (300, 70), (160, -BAND - 175)),
            comp("Image", color=[0, 0, 0], alpha=0.5, sprite="rounded")], children=[
            image("Enemy_Img", (0, 0.5), (48, 48), (38, 0), color=DANGER, sprite="icon_enemy"),
            text("Kill_Count", "0", (0.5, 0.5), (80, 50), (-20, 0), font=36),
            text("Slash", "/", (0.5, 0.5), (30, 50), (30, 0), font=36),
            text("Total_Count", "0", (0.5, 0.5), (80, 50), (80, 0), font=36)]),
        image("CoinPanel", (0, 1), (220, 56), (230, -BAND - 100), color=(0, 0, 0), alpha=0.5, sprite="rounded",
              children=[
                  image("CoinIcon", (0, 0.5), (40, 40), (30, 0), color=GOLD, sprite="round"),
                  text("Score", "0", (0.5, 0.5), (140, 50), (20, 0), font=32, color=GOLD)]),
        # A kill's flash, beside the kill count.
        obj("Death_icon", active=False, components=[
            rect((0, 1), (70, 70), (565, -BAND - 170)), portrait((0, 1), (70, 70), (350, -BAND - 175)),
            comp("Image", color=list(DANGER), sprite="icon_kill")]),
        obj("timeShower", active=False, components=[
            rect((0, 1), (160, 50), (420, -BAND - 240)), portrait((0, 1), (160, 50), (90, -BAND - 240)),
            comp("Text", text="00:00", fontSize=32, color=list(INK))]),
        obj("Pause_Btn", active=False, components=[
            rect((0, 1), (100, 100), (60, -BAND - 50)), comp("Image", color=list(PLAIN), sprite="rounded"),
            comp("Button", onClick=[{"target": "/GameHandler", "call": "GameHandler.Pause"}]),
            comp("Animator", motion="button", defaultState="idle")],
            children=[image("Icon", (0.5, 0.5), (50, 50), sprite="icon_pause")]),
        obj("Profiles", children=[profile(r) for r in range(ROBOTS)]),
        image("HealthBar", (0, 1), (260, 24), (250, -BAND - 55), color=(0.15, 0.15, 0.2), sprite="rounded", children=[
            obj("Fill", components=[stretch(), comp("Image", color=[0.25, 0.9, 0.4], fillAmount=1,
                                                    sprite="rounded")])]),
        power_buttons(),
    ], order=1)


def counter_canvas():
    return canvas("CounterCanvas", [
        image("Car_Icon", (0.5, 1), (56, 56), (-50, -BAND - 180), color=(0.9, 0.9, 0.2), sprite="icon_car",
              active=False),
        image("Amb_Icon", (0.5, 1), (56, 56), (-50, -BAND - 180), color=(1, 0.25, 0.25), sprite="icon_ambulance",
              active=False),
        text("Ambulanscounter", "", (0.5, 1), (80, 50), (30, -BAND - 180), font=32),
    ], order=2)


def mobile_input():
    # Every form steers with the stick. Its zone reaches up to the form buttons' row and across to the right thumb's
    # buttons on a portrait screen; its base rests near the corner and moves to where the thumb lands.
    stick = "/MobileInput/Joystick/Base"
    return canvas("MobileInput", [
        obj("Joystick", components=[rect((0, 0), (340, 360), pivot=(0, 0)),
                                    comp("Joystick", radius=80, floating=True, stick=stick, knob=stick + "/Knob")],
            children=[image("Base", (0, 0), (200, 200), (150, 150), sprite="round", alpha=0.22, children=[
                image("Knob", (0.5, 0.5), (90, 90), sprite="round", alpha=0.65)])]),
    ] + thumb_buttons(), order=3, active=False)


def thumb_buttons():
    """The fire and jump buttons under the right thumb. The form controls show each only in the forms where it works
    (fire: the robots and the beast; jump: the walking forms); the vehicles fire with their own buttons."""
    return [
        obj("FireButton", components=[rect((1, 0), (160, 160), (-110, 110)),
                                      comp("Image", color=[0.9, 0.25, 0.2], alpha=0.85, sprite="round"),
                                      comp("TouchButton", button="Fire1"), comp("LayoutAlternative", group="fire")],
            children=labelled("FIRE", (160, 160), 26, "icon_fire")),
        obj("JumpButton", components=[rect((1, 0), (100, 100), (-270, 70)),
                                      comp("Image", color=[0.2, 0.6, 0.95], alpha=0.85, sprite="round"),
                                      comp("TouchButton", button="Jump")],
            children=labelled("JUMP", (100, 100), 18, "icon_jump")),
    ]


def touch_control():
    return canvas("Touch_Control", [
        obj("TouchPad", components=[comp("RectTransform", anchorMin=[0.5, 0.25, 0], anchorMax=[1, 1, 0],
                                         size=[0, 0, 0]),
                                    comp("TouchPad", smoothing=0.1, sensitivity=0.1)]),
    ], order=0, active=False)


def _card_places(size, at=(0, 0)):
    """An element `at` reference pixels from the card's centre (y up): its place on a landscape and a portrait
    screen."""
    x = -30 - CARD_SIZE[0] / 2 + at[0]
    return [rect((1, 0.5), size, (x, -50 + at[1])), portrait((0.5, 1), size, (at[0], -BAND - CARD_SIZE[1] / 2 + at[1]))]


def on_card(o, size, at):
    o["components"] = _card_places(size, at) + o["components"][1:]
    return o


def card():
    return obj("Card", components=_card_places(CARD_SIZE) + [
        comp("Image", color=list(CARD), alpha=0.94, sprite="rounded")])


def card_text(name, value, at, size=(560, 80), font=40, color=INK):
    return on_card(text(name, value, (0.5, 0.5), size, font=font, color=color), size, at)


def card_button(name, label, call, at, size=(500, 100), color=PRIMARY):
    return on_card(button(name, label, call, (0.5, 0.5), size, color=color), size, at)


def medium_rectangle_space():
    """Where the medium-rectangle ad shows over this panel; no control may lie there."""
    return obj("AdSpace", components=[rect((0, 0), MREC_SIZE, pivot=(0, 0)), comp("ReservedArea")])


def pause_panel():
    return canvas("PauseCanvas", [panel("Pause_panel", [
        card(),
        card_text("Title", "PAUSED", (0, 220), font=52),
        card_button("Resume", "Resume", "GameHandler.Resume", (0, 80), color=GO),
        card_button("Restart", "Restart", "GameHandler.Restart", (0, -40)),
        card_button("Home", "Home", "GameHandler.Home", (0, -160), color=PLAIN),
    ], active=False)], order=10)


def instruction_panel():
    return canvas("InstructionCanvas", [panel("InstructionPanel", [
        obj("Briefing", components=[comp("RectTransform", anchorMin=[0.1, 0.35, 0], anchorMax=[0.9, 0.75, 0],
                                         size=[0, 0, 0]),
                                    comp("Text", text="Destroy every enemy in the area.", fontSize=36,
                                         color=list(INK))]),
        button("Continue", "Continue", "GameHandler.Continue", (0.5, 0), (320, 100), (0, 200), color=GO),
    ], alpha=0.45, active=False)], order=8)


def cutscene_canvas():
    # The cutscene may still run once play has begun: its skip button sits below the status at the left, clear of
    # both thumbs.
    skip = button("SkipBtn", "Skip", "GameHandler.SkipCutScene", (0, 1), (200, 100), (110, -BAND - 185), color=PLAIN,
                  active=False)
    skip["components"].insert(1, portrait((0, 1), (200, 100), (110, -BAND - 325)))
    return canvas("CutSceneCanvas", [skip], order=9, active=False)


# The play controls an end panel switches off when it comes up: the stick, the touch pad, the form canvases.
PLAY_CONTROLS = ["/MobileInput", "/Touch_Control", "/LevelCanvas"] + ["/Forms/" + c for c in (
    "Arcanvas", "Carcanvas", "UfoCan", "Drone_Can", "bikeCan", "DinoCan", "SpiderCan", "HeliCan", "BallCan",
    "BeastCan")]


def end_panel(c):
    c["components"].append(comp("EndPanelControls", controls=PLAY_CONTROLS))
    return c


def victory_canvas():
    return end_panel(canvas("MC_Canvas", [panel("Panel", [
        medium_rectangle_space(),
        card(),
        card_text("Title", "MISSION COMPLETE", (0, 240), font=46, color=GOLD),
        card_text("CompleteScore", "0", (0, 165), size=(300, 70), font=50, color=GOLD),
        card_button("DoubleCoin_Btn", "Double coins", "GameHandler.Real_Double_Coins", (0, 60), color=REWARD),
        card_button("Next", "Next", "GameHandler.Next", (0, -60), color=GO),
        card_button("Restart", "Restart", "GameHandler.Restart", (-130, -180), size=(240, 100)),
        card_button("Home", "Home", "GameHandler.Home", (130, -180), size=(240, 100), color=PLAIN),
        panel("wacthAds_pnl", [
            medium_rectangle_space(),
            card(),
            card_text("Ask", "Watch a video to double your coins?", (0, 120), size=(540, 160), font=38),
            card_button("No", "No thanks", "GameHandler.CancelDoubleCoins", (0, -120), color=PLAIN)],
            active=False),
    ])], order=20, active=False))


def failure_canvas():
    return end_panel(canvas("MF_Canvas", [panel("Panel", [
        medium_rectangle_space(),
        card(),
        card_text("Title", "MISSION FAILED", (0, 200), font=50, color=DANGER),
        card_button("Restart", "Restart", "GameHandler.Restart", (0, 40), color=GO),
        card_button("Home", "Home", "GameHandler.Home", (0, -90), color=PLAIN),
    ])], order=20, active=False))


def revive_panel():
    return canvas("RestoreCanvas", [panel("restorePanel", [
        card(),
        card_text("Title", "Continue with a new life?", (0, 190), size=(560, 140), font=44),
        card_button("Revive", "Watch video", "GameHandler.PlayerRestore", (0, 20), color=GO),
        card_button("Cancel", "No thanks", "GameHandler.CancelRestore", (0, -110), color=PLAIN),
    ], active=False)], order=15)


def end_texts():
    def anim_text(gm, name, value, color):
        return canvas(gm, [obj(name, components=[rect((0.5, 0.5), (900, 120)),
                                                 comp("Text", text=value, fontSize=72, color=list(color)),
                                                 comp("Animator", motion="text", defaultState="idle")])],
                      order=12, active=False)
    return [anim_text("Mc_AnimTextGM", "Mc_AnimText", "MISSION COMPLETE", GOLD),
            anim_text("MF_AnimTextGM", "MF_AnimText", "MISSION FAILED", DANGER)]
