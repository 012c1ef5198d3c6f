#!/usr/bin/env python3
"""Writes content/scenes/Main_Scene.json, the mission scene with all 40 levels.

The campaign is the level table, tools/content/level_table.json: each level's
place, objective, enemies and briefing. Edit it and run this script again; the
output is committed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ads import ad_objects, vantor_component  # noqa: E402
from attacks import attacks_object  # noqa: E402
from forms import PATHS as FORM_PATHS, bikes, coin_collector, form_controller, forms, robot_muzzles  # noqa: E402
from levels import LEVELS, cutscene, level  # noqa: E402
from mission_extras import mission_extras  # noqa: E402
from mission_frontend import frontend_objects  # noqa: E402
from mission_ui import (ROBOTS, counter_canvas, cutscene_canvas, end_texts, failure_canvas, hud,  # noqa: E402
                        instruction_panel, mobile_input, pause_panel, revive_panel, touch_control, victory_canvas)
from mission_story_ui import (story_objects, tick_sound, with_briefing, with_failure_reveal,  # noqa: E402
                              with_victory_reveal)
from player_powers import player_powers_object, robot_power_children, robot_power_components  # noqa: E402
from presentation import mission_showpieces  # noqa: E402
from scene_file import out_folder, write_scene  # noqa: E402
from scene_kit import comp, obj  # noqa: E402


# The panels the mini-map goes under.
MAP_COVERS = ["/PauseCanvas/Pause_panel", "/RestoreCanvas/restorePanel", "/MC_Canvas", "/MF_Canvas",
              "/StoryCanvas/StoryPage", "/Interstitial/interstitialPanel"]


def robot(r):
    return obj("Robot_%d" % r, prefab="Robot", active=False,
               components=[comp("MeshRenderer", model="robot_%d" % r), coin_collector()] + robot_power_components(r),
               children=robot_muzzles() + robot_power_children())


def scene():
    gh_fields = {
        "Players": ["/Robots/Robot_%d" % r for r in range(ROBOTS)],
        "bikes": ["/Bikes/Bike_%d" % r for r in range(ROBOTS)],
        "player_profile": ["/HUD/Profiles/Profile_%d" % r for r in range(ROBOTS)],
        "Levels": ["/Levels/Level%d" % n for n in range(1, LEVELS + 1)],
        "CutScenes": ["/CutScenes/CutScene%d" % n for n in range(1, LEVELS + 1)],
        "CutsceneCamera": "/CutsceneCamera", "CutSceneCanvas": "/CutSceneCanvas",
        "SkipBtn": "/CutSceneCanvas/SkipBtn",
        "Robot_Camera": "/Robot_Camera",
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
    }
    gh_fields.update(FORM_PATHS)
    objects = [
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.0),
                                                     comp("SkySettings", fogStart=80, fogEnd=260)]),
        obj("Ground", static=True, position=[0, -0.5, 0], components=[
            comp("MeshRenderer", model="cube", color=[0.35, 0.5, 0.3]), comp("BoxCollider", size=[1, 1, 1])],
            scale=[400, 1, 400]),
        obj("GameHandler", components=[comp("GameHandler", **gh_fields)]),
    ] + story_objects() + [
        form_controller(),
    ] + ad_objects() + [
        # The forms come before the robots: a revive looks up the first object tagged "Player"
        # after the robot is back, which must be the form the player died in.
        forms(),
        bikes(),
        obj("Robots", children=[robot(r) for r in range(ROBOTS)]),
        player_powers_object(),
        obj("Levels", children=[level(n) for n in range(1, LEVELS + 1)]),
        obj("CutScenes", children=[cutscene(n) for n in range(1, LEVELS + 1)]),
        obj("Robot_Camera", tag="MainCamera", position=[0, 4, -8], components=[
            comp("Camera", depth=1, fieldOfView=60), comp("FollowCamera", height=4, distance=8)]),
        obj("CutsceneCamera", active=False, position=[0, 25, -30], components=[comp("Camera", depth=10)]),
        obj("RobotPosition"),
        obj("minmapCirlce", components=[comp("MiniMap", range=120, diameter=0.26, coveredBy=MAP_COVERS)]),
        obj("VictoryPose", children=[obj("Mc_P", active=False), obj("Mc_P_car", active=False)]),
        obj("After_mc", active=False),
        obj("Sounds", children=[
            obj("M_C", components=[comp("AudioSource", clip="victory")]),
            obj("M_f", components=[comp("AudioSource", clip="failure")]),
            obj("Death_voice", components=[comp("AudioSource", clip="voice_kill")]),
            obj("Music", components=[comp("AudioSource", clip="music", loop=True, playOnAwake=True, volume=0.5)]),
            tick_sound()]),
        hud(), counter_canvas(), mobile_input(), touch_control(), pause_panel(), with_briefing(instruction_panel()),
        cutscene_canvas(), with_victory_reveal(victory_canvas()), with_failure_reveal(failure_canvas()), revive_panel(),
    ] + end_texts() + mission_showpieces() + mission_extras()
    for o in objects:
        if o["name"] == "Interstitial":
            o["components"].append(vantor_component())
    objects += frontend_objects(objects)
    return {"objects": objects + attacks_object(objects)}


def main():
    out = out_folder(__doc__)
    print("wrote", write_scene(scene(), out, "Main_Scene"))


if __name__ == "__main__":
    main()
