"""The mission HUD, controls and panels."""
from scene_kit import button, canvas, comp, image, obj, panel, rect, stretch, text

ROBOTS = 4
ROBOT_NAMES = ["Titan", "Falcon", "Hornet", "Viper"]


def profile(r):
    return text("Profile_%d" % r, ROBOT_NAMES[r], (0, 1), (260, 44), (150, -30), font=26, active=False)


def hud():
    return canvas("HUD", [
        image("KillPanel", (0.5, 1), (300, 70), (0, -145), color=(0, 0, 0), alpha=0.5, children=[
            image("Enemy_Img", (0, 0.5), (44, 44), (34, 0), color=(0.9, 0.2, 0.2), sprite="icon_enemy"),
            text("Kill_Count", "0", (0.5, 0.5), (80, 50), (-20, 0), font=34),
            text("Slash", "/", (0.5, 0.5), (30, 50), (30, 0), font=34),
            text("Total_Count", "0", (0.5, 0.5), (80, 50), (80, 0), font=34)]),
        image("CoinPanel", (0, 1), (220, 56), (130, -100), color=(0, 0, 0), alpha=0.5, children=[
            image("CoinIcon", (0, 0.5), (40, 40), (30, 0), color=(1, 0.8, 0.1), sprite="round"),
            text("Score", "0", (0.5, 0.5), (140, 50), (20, 0), font=30, color=(1, 0.85, 0.2))]),
        image("Death_icon", (0.5, 0.5), (90, 90), (0, 190), color=(1, 0.2, 0.2), sprite="icon_kill", active=False),
        text("timeShower", "00:00", (0.5, 1), (160, 50), (0, -130), font=32, active=False),
        button("Pause_Btn", "II", "GameHandler.Pause", (0, 1), (70, 70), (330, -40), color=(0.3, 0.3, 0.3),
               active=False),
        obj("Profiles", children=[profile(r) for r in range(ROBOTS)]),
        image("HealthBar", (0, 1), (260, 22), (150, -150), color=(0.2, 0.2, 0.2), children=[
            obj("Fill", components=[stretch(), comp("Image", color=[0.2, 0.9, 0.3], fillAmount=1)])]),
    ], order=1)


def counter_canvas():
    return canvas("CounterCanvas", [
        image("Car_Icon", (0.5, 1), (56, 56), (-50, -225), color=(0.9, 0.9, 0.2), sprite="icon_car", active=False),
        image("Amb_Icon", (0.5, 1), (56, 56), (-50, -225), color=(1, 0.25, 0.25), sprite="icon_ambulance", active=False),
        text("Ambulanscounter", "", (0.5, 1), (80, 50), (30, -225), font=32),
    ], order=2)


def mobile_input():
    return canvas("MobileInput", [
        obj("Joystick", components=[rect((0, 0), (220, 220), (170, 170)),
                                    comp("Image", color=[1, 1, 1], alpha=0.25, sprite="round"),
                                    comp("Joystick", radius=90)],
            children=[image("Knob", (0.5, 0.5), (90, 90), color=(1, 1, 1), sprite="round", alpha=0.6)]),
        obj("FireButton", components=[rect((1, 0), (150, 150), (-130, 130)),
                                      comp("Image", color=[0.9, 0.25, 0.2], alpha=0.8, sprite="round"),
                                      comp("TouchButton", button="Fire1")],
            children=[text("Label", "FIRE", (0.5, 0.5), (150, 50), font=28)]),
        obj("JumpButton", components=[rect((1, 0), (110, 110), (-290, 90)),
                                      comp("Image", color=[0.2, 0.6, 0.95], alpha=0.8, sprite="round"),
                                      comp("TouchButton", button="Jump")],
            children=[text("Label", "JUMP", (0.5, 0.5), (110, 40), font=22)]),
    ], order=3, active=False)


def touch_control():
    return canvas("Touch_Control", [
        obj("TouchPad", components=[comp("RectTransform", anchorMin=[0.5, 0.25, 0], anchorMax=[1, 1, 0],
                                         size=[0, 0, 0]),
                                    comp("TouchPad", smoothing=0.1, sensitivity=0.1)]),
    ], order=0, active=False)


def pause_panel():
    return canvas("PauseCanvas", [panel("Pause_panel", [
        text("Title", "PAUSED", (0.5, 0.5), (400, 80), (0, 180), font=56),
        button("Resume", "Resume", "GameHandler.Resume", (0.5, 0.5), (300, 80), (0, 60)),
        button("Restart", "Restart", "GameHandler.Restart", (0.5, 0.5), (300, 80), (0, -40)),
        button("Home", "Home", "GameHandler.Home", (0.5, 0.5), (300, 80), (0, -140)),
    ], active=False)], order=10)


def instruction_panel():
    return canvas("InstructionCanvas", [panel("InstructionPanel", [
        text("Briefing", "Destroy every enemy in the area.", (0.5, 0.5), (900, 200), (0, 60), font=32),
        button("Continue", "Continue", "GameHandler.Continue", (0.5, 0.5), (300, 80), (0, -140),
               color=(0.2, 0.7, 0.3)),
    ], alpha=0.45, active=False)], order=8)


def cutscene_canvas():
    return canvas("CutSceneCanvas", [
        button("SkipBtn", "Skip", "GameHandler.SkipCutScene", (1, 0), (180, 70), (-110, 60),
               color=(0.3, 0.3, 0.3), active=False)], order=9, active=False)


def victory_canvas():
    return canvas("MC_Canvas", [panel("Panel", [
        text("Title", "MISSION COMPLETE", (0.5, 0.5), (800, 90), (0, 220), font=56, color=(1, 0.85, 0.2)),
        text("CompleteScore", "0", (0.5, 0.5), (300, 70), (0, 120), font=48, color=(1, 0.85, 0.2)),
        button("Next", "Next", "GameHandler.Next", (0.5, 0.5), (260, 80), (170, -60), color=(0.2, 0.7, 0.3)),
        button("Restart", "Restart", "GameHandler.Restart", (0.5, 0.5), (260, 80), (-170, -60)),
        button("Home", "Home", "GameHandler.Home", (0.5, 0.5), (260, 80), (0, -170)),
        button("DoubleCoin_Btn", "Double coins", "GameHandler.Real_Double_Coins", (0.5, 0.5), (340, 80),
               (0, 30), color=(0.9, 0.6, 0.1)),
        panel("wacthAds_pnl", [
            text("Ask", "Watch a video to double your coins?", (0.5, 0.5), (800, 80), (0, 60), font=34),
            button("No", "No thanks", "GameHandler.CancelDoubleCoins", (0.5, 0.5), (300, 80), (0, -60),
                   color=(0.5, 0.5, 0.5))], active=False),
    ])], order=20, active=False)


def failure_canvas():
    return canvas("MF_Canvas", [panel("Panel", [
        text("Title", "MISSION FAILED", (0.5, 0.5), (800, 90), (0, 180), font=56, color=(1, 0.3, 0.3)),
        button("Restart", "Restart", "GameHandler.Restart", (0.5, 0.5), (300, 80), (0, 20)),
        button("Home", "Home", "GameHandler.Home", (0.5, 0.5), (300, 80), (0, -90)),
    ])], order=20, active=False)


def revive_panel():
    return canvas("RestoreCanvas", [panel("restorePanel", [
        text("Title", "Continue with a new life?", (0.5, 0.5), (800, 90), (0, 160), font=44),
        button("Revive", "Watch video", "GameHandler.PlayerRestore", (0.5, 0.5), (320, 90), (0, 20),
               color=(0.2, 0.7, 0.3)),
        button("Cancel", "No thanks", "GameHandler.CancelRestore", (0.5, 0.5), (320, 80), (0, -100),
               color=(0.5, 0.5, 0.5)),
    ], active=False)], order=15)


def end_texts():
    def anim_text(gm, name, value, color):
        return canvas(gm, [obj(name, components=[rect((0.5, 0.5), (900, 120)),
                                                 comp("Text", text=value, fontSize=72, color=list(color)),
                                                 comp("Animator", motion="text", defaultState="idle")])],
                      order=12, active=False)
    return [anim_text("Mc_AnimTextGM", "Mc_AnimText", "MISSION COMPLETE", (1, 0.85, 0.2)),
            anim_text("MF_AnimTextGM", "MF_AnimText", "MISSION FAILED", (1, 0.3, 0.3))]


