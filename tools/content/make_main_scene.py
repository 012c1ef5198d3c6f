#!/usr/bin/env python3
"""Writes content/scenes/Main_Scene.json, the mission scene with all 40 levels.

The level table below is the design: each level's kill target, its enemies and
its buildings. Edit it and run this script again; the output is committed.
"""
import json
import math
import os

ROBOTS = 4
LEVELS = 40
ROBOT_NAMES = ["Titan", "Falcon", "Hornet", "Viper"]


def level_target(n):
    # Longer fights as the campaign goes on; every enemy of the level must die.
    return 2 + (n - 1) % 4 + (n - 1) // 10


def obj(name, **kw):
    o = {"name": name}
    o.update({k: v for k, v in kw.items() if v is not None})
    return o


def comp(cls, **fields):
    c = {"class": cls}
    if fields:
        c["fields"] = fields
    return c


def rect(anchor, size, offset=(0, 0), pivot=None):
    r = {"anchorMin": [anchor[0], anchor[1], 0], "anchorMax": [anchor[0], anchor[1], 0],
         "size": [size[0], size[1], 0], "offset": [offset[0], offset[1], 0]}
    if pivot:
        r["pivot"] = [pivot[0], pivot[1], 0]
    return comp("RectTransform", **r)


def stretch():
    return comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0])


def text(name, value, anchor, size, offset=(0, 0), font=28, color=(1, 1, 1), active=None):
    return obj(name, active=active, components=[rect(anchor, size, offset),
                                                 comp("Text", text=value, fontSize=font, color=list(color))])


def image(name, anchor, size, offset=(0, 0), color=(1, 1, 1), sprite=None, active=None, children=None, alpha=None):
    fields = {"color": list(color)}
    if sprite:
        fields["sprite"] = sprite
    if alpha is not None:
        fields["alpha"] = alpha
    return obj(name, active=active, components=[rect(anchor, size, offset), comp("Image", **fields)],
               children=children)


def button(name, label, call, anchor, size, offset=(0, 0), color=(0.2, 0.45, 0.9), active=None, arg=None,
           target="/GameHandler"):
    click = {"target": target, "call": call}
    if arg is not None:
        click["arg"] = arg
    return obj(name, active=active, components=[
        rect(anchor, size, offset), comp("Image", color=list(color)),
        comp("Button", onClick=[click]), comp("Animator", motion="button", defaultState="idle")],
        children=[text("Label", label, (0.5, 0.5), size, font=26)])


def panel(name, children, color=(0, 0, 0), alpha=0.6, active=None):
    return obj(name, active=active, components=[stretch(), comp("Image", color=list(color), alpha=alpha)],
               children=children)


def canvas(name, children, order=0, active=None):
    return obj(name, active=active, components=[comp("Canvas", sortingOrder=order)], children=children)


def ring(count, radius, start_angle=0.0, z_shift=18.0):
    pts = []
    for i in range(count):
        a = start_angle + 2 * math.pi * i / max(count, 1)
        pts.append([round(radius * math.sin(a), 2), 0, round(z_shift + radius * math.cos(a), 2)])
    return pts


def level(n):
    target = level_target(n)
    enemies = []
    for i, p in enumerate(ring(target, 34 + (n % 3) * 3, start_angle=n * 0.7, z_shift=30.0)):
        kind = "Enemy_Robot" if (n + i) % 5 == 0 else "Enemy_Soldier"
        enemies.append(obj("Enemy%d" % (i + 1), prefab=kind, position=p, rotation=[0, 180, 0]))
    buildings = []
    for i in range(6):
        side = -1 if i % 2 == 0 else 1
        x = side * (22 + (i * 7 + n * 3) % 10)
        z = -10 + i * 14
        model = "building_%d" % ((i + n) % 6)
        buildings.append(obj("Building%d" % (i + 1), prefab="Building", position=[x, 0, z],
                             rotation=[0, (i * 37 + n * 11) % 4 * 90, 0],
                             components=[comp("MeshRenderer", model=model)]))
    props = [obj("Road", static=True, position=[0, 0.01, 20], scale=[1, 1, 8],
                 components=[comp("MeshRenderer", model="road")])]
    return obj("Level%d" % n, active=False,
               components=[comp("level_setting", enemies=target, Position="/Levels/Level%d/StartPoint" % n)],
               children=[obj("StartPoint", position=[0, 0, 0], rotation=[0, 0, 0]),
                         obj("Enemies", children=enemies),
                         obj("Buildings", children=buildings),
                         obj("Props", children=props)])


def cutscene(n):
    a = n * 0.9
    return obj("CutScene%d" % n, active=False, components=[comp(
        "CutsceneFlyover", camera="/CutsceneCamera",
        **{"from": [round(-35 * math.cos(a), 1), 28, round(-35 * math.sin(a) - 10, 1)]},
        to=[round(25 * math.cos(a + 1), 1), 16, round(-20 + 10 * math.sin(a), 1)],
        lookAt=[0, 0, 16], duration=18)])


def robot(r):
    return obj("Robot_%d" % r, prefab="Robot", active=False,
               components=[comp("MeshRenderer", model="robot_%d" % r)])


def bike(r):
    return obj("Bike_%d" % r, active=False, tag="Player", components=[
        comp("MeshRenderer", model="bike_%d" % r), comp("HealthStatus", health=120, maxHealth=120),
        comp("CapsuleCollider", radius=0.6, height=1.6)])


def profile(r):
    return text("Profile_%d" % r, ROBOT_NAMES[r], (0, 1), (260, 44), (150, -30), font=26, active=False)


def hud():
    return canvas("HUD", [
        image("KillPanel", (1, 1), (300, 70), (-170, -50), color=(0, 0, 0), alpha=0.5, children=[
            image("Enemy_Img", (0, 0.5), (44, 44), (34, 0), color=(0.9, 0.2, 0.2), sprite="icon_enemy"),
            text("Kill_Count", "0", (0.5, 0.5), (80, 50), (-20, 0), font=34),
            text("Slash", "/", (0.5, 0.5), (30, 50), (30, 0), font=34),
            text("Total_Count", "0", (0.5, 0.5), (80, 50), (80, 0), font=34)]),
        image("CoinPanel", (0, 1), (220, 56), (130, -100), color=(0, 0, 0), alpha=0.5, children=[
            image("CoinIcon", (0, 0.5), (40, 40), (30, 0), color=(1, 0.8, 0.1), sprite="round"),
            text("Score", "0", (0.5, 0.5), (140, 50), (20, 0), font=30, color=(1, 0.85, 0.2))]),
        image("Death_icon", (0.5, 1), (80, 80), (0, -60), color=(1, 0.2, 0.2), sprite="icon_kill", active=False),
        text("timeShower", "00:00", (0.5, 1), (160, 50), (0, -130), font=32, active=False),
        button("Pause_Btn", "II", "GameHandler.Pause", (1, 1), (80, 80), (-50, -130), color=(0.3, 0.3, 0.3),
               active=False),
        obj("Profiles", children=[profile(r) for r in range(ROBOTS)]),
        image("HealthBar", (0, 1), (260, 22), (150, -150), color=(0.2, 0.2, 0.2), children=[
            obj("Fill", components=[stretch(), comp("Image", color=[0.2, 0.9, 0.3], fillAmount=1)])]),
    ], order=1)


def counter_canvas():
    return canvas("CounterCanvas", [
        image("Car_Icon", (1, 1), (60, 40), (-240, -130), color=(0.9, 0.9, 0.2), sprite="icon_car", active=False),
        image("Amb_Icon", (1, 1), (60, 40), (-240, -130), color=(1, 1, 1), sprite="icon_ambulance", active=False),
        text("Ambulanscounter", "", (1, 1), (80, 40), (-170, -130), font=30),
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


def form_placeholders():
    # The robot's other forms and their canvases and cameras; the form controller drives them.
    return obj("Forms", children=[
        obj("ufo", active=False), obj("Drone", active=False),
        canvas("UfoCan", [], active=False), canvas("bikeCan", [], active=False), canvas("Drone_Can", [], active=False),
        obj("UfoCam", active=False, components=[comp("Camera", depth=2)]),
        obj("bikeCam", active=False, components=[comp("Camera", depth=2)]),
        obj("Drone_Cam", active=False, components=[comp("Camera", depth=2)]),
        canvas("Carcanvas", [], active=False),
        canvas("Arcanvas", [obj("PlayerBtns", children=[
            obj("Robot_Button_1"), obj("Robot_Button_2"), obj("Robot_Button_3")]),
            obj("Lion_Buttons", active=False)], order=4),
    ])


def scene():
    gh_fields = {
        "Players": ["/Robots/Robot_%d" % r for r in range(ROBOTS)],
        "bikes": ["/Bikes/Bike_%d" % r for r in range(ROBOTS)],
        "player_profile": ["/HUD/Profiles/Profile_%d" % r for r in range(ROBOTS)],
        "Levels": ["/Levels/Level%d" % n for n in range(1, LEVELS + 1)],
        "CutScenes": ["/CutScenes/CutScene%d" % n for n in range(1, LEVELS + 1)],
        "CutsceneCamera": "/CutsceneCamera", "CutSceneCanvas": "/CutSceneCanvas",
        "SkipBtn": "/CutSceneCanvas/SkipBtn",
        "Robot_Camera": "/Robot_Camera", "Carcanvas": "/Forms/Carcanvas", "Arcanvas": "/Forms/Arcanvas",
        "mainCanvas": "/HUD", "canvas": "/CounterCanvas", "MobileInput": "/MobileInput",
        "Touch_Control": "/Touch_Control", "touch_pad": "/Touch_Control/TouchPad",
        "Pause_Btn": "/HUD/Pause_Btn", "Pause_panel": "/PauseCanvas/Pause_panel",
        "InstructionPanel": "/InstructionCanvas/InstructionPanel",
        "Kill_Count": "/HUD/KillPanel/Kill_Count", "Total_Count": "/HUD/KillPanel/Total_Count",
        "Score": "/HUD/CoinPanel/Score", "Ambulanscounter": "/CounterCanvas/Ambulanscounter",
        "Death_icon": "/HUD/Death_icon", "Enemy_Img": "/HUD/KillPanel/Enemy_Img",
        "Car_Icon": "/CounterCanvas/Car_Icon", "Amb_Icon": "/CounterCanvas/Amb_Icon", "timeShower": "/HUD/timeShower",
        "M_C": "/Sounds/M_C", "M_f": "/Sounds/M_f", "Death_voice": "/Sounds/Death_voice",
        "MC_Canvas": "/MC_Canvas", "MF_Canvas": "/MF_Canvas", "Mc_P": "/VictoryPose/Mc_P",
        "Mc_P_car": "/VictoryPose/Mc_P_car", "Mc_AnimText": "/Mc_AnimTextGM/Mc_AnimText",
        "Mc_AnimTextGM": "/Mc_AnimTextGM", "MF_AnimText": "/MF_AnimTextGM/MF_AnimText",
        "MF_AnimTextGM": "/MF_AnimTextGM", "After_mc": "/After_mc",
        "CompleteScore": "/MC_Canvas/Panel/CompleteScore", "wacthAds_pnl": "/MC_Canvas/Panel/wacthAds_pnl",
        "DoubleCoin_Btn": "/MC_Canvas/Panel/DoubleCoin_Btn", "restorePanel": "/RestoreCanvas/restorePanel",
        "RobotPosition": "/RobotPosition", "minmapCirlce": "/minmapCirlce",
        "PlayerBtns": "/Forms/Arcanvas/PlayerBtns", "Robot_Button_1": "/Forms/Arcanvas/PlayerBtns/Robot_Button_1",
        "Robot_Button_2": "/Forms/Arcanvas/PlayerBtns/Robot_Button_2",
        "Robot_Button_3": "/Forms/Arcanvas/PlayerBtns/Robot_Button_3", "Lion_Buttons": "/Forms/Arcanvas/Lion_Buttons",
        "ufo": "/Forms/ufo", "UfoCan": "/Forms/UfoCan", "UfoCam": "/Forms/UfoCam", "bikeCan": "/Forms/bikeCan",
        "bikeCam": "/Forms/bikeCam", "Drone": "/Forms/Drone", "Drone_Can": "/Forms/Drone_Can",
        "Drone_Cam": "/Forms/Drone_Cam",
    }
    objects = [
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.0),
                                                     comp("SkySettings", fogStart=80, fogEnd=260)]),
        obj("Ground", static=True, position=[0, -0.5, 0], components=[
            comp("MeshRenderer", model="cube", color=[0.35, 0.5, 0.3]), comp("BoxCollider", size=[1, 1, 1])],
            scale=[400, 1, 400]),
        obj("GameHandler", components=[comp("GameHandler", **gh_fields)]),
        obj("AdsManager", components=[comp("InterstitialAds"), comp("RewardedVideo")]),
        obj("BigBannerAd", components=[comp("BigBannerAd")]),
        obj("Interstitial"),
        # The forms come before the robots: a revive looks up the first object tagged "Player"
        # after the robot is back, which must be the form the player died in.
        form_placeholders(),
        obj("Bikes", children=[bike(r) for r in range(ROBOTS)]),
        obj("Robots", children=[robot(r) for r in range(ROBOTS)]),
        obj("Levels", children=[level(n) for n in range(1, LEVELS + 1)]),
        obj("CutScenes", children=[cutscene(n) for n in range(1, LEVELS + 1)]),
        obj("Robot_Camera", tag="MainCamera", position=[0, 4, -8], components=[
            comp("Camera", depth=1, fieldOfView=60), comp("FollowCamera", height=4, distance=8)]),
        obj("CutsceneCamera", active=False, position=[0, 25, -30], components=[comp("Camera", depth=10)]),
        obj("RobotPosition"),
        obj("minmapCirlce", components=[comp("MiniMap", range=120)]),
        obj("VictoryPose", children=[obj("Mc_P", active=False), obj("Mc_P_car", active=False)]),
        obj("After_mc", active=False),
        obj("Sounds", children=[
            obj("M_C", components=[comp("AudioSource", clip="victory")]),
            obj("M_f", components=[comp("AudioSource", clip="failure")]),
            obj("Death_voice", components=[comp("AudioSource", clip="voice_kill")]),
            obj("Music", components=[comp("AudioSource", clip="music", loop=True, playOnAwake=True, volume=0.5)])]),
        hud(), counter_canvas(), mobile_input(), touch_control(), pause_panel(), instruction_panel(),
        cutscene_canvas(), victory_canvas(), failure_canvas(), revive_panel(),
    ] + end_texts()
    return {"objects": objects}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "content", "scenes", "Main_Scene.json")
    with open(out, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
