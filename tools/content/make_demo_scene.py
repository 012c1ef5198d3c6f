#!/usr/bin/env python3
"""Writes content/scenes/Demo.json, the scene a plain start of the game shows:
a robot to walk and turn with the keyboard or the on-screen stick, a car and
buildings around it, a HUD text, buttons that react, and music.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_file import out_folder, write_scene  # noqa: E402
from scene_kit import button, canvas, comp, image, labelled, obj, portrait, text  # noqa: E402


def world():
    return [
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.0),
                                                     comp("SkySettings", fogStart=60, fogEnd=220)]),
        obj("Ground", static=True, position=[0, -0.5, 0], scale=[300, 1, 300], components=[
            comp("MeshRenderer", model="cube", color=[0.36, 0.52, 0.3]), comp("BoxCollider", size=[1, 1, 1])]),
        obj("Road", static=True, children=[
            obj("Tile%d" % i, static=True, position=[0, 0.01, -10 + 10 * i], components=[comp("MeshRenderer", model="road")])
            for i in range(8)]),
        obj("Player", prefab="Robot", position=[0, 0, 0], rotation=[0, 0, 0],
            components=[comp("MeshRenderer", model="robot_0")]),
        obj("Car", prefab="Car_0", tag="Untagged", position=[5, 0, 9], rotation=[0, -30, 0],
            components=[comp("CarController", useInput=False, controlEnabled=False)]),
        obj("Buildings", children=[
            obj("Tower", prefab="Building", position=[-16, 0, 24], components=[comp("MeshRenderer", model="building_2")]),
            obj("Block", prefab="Building", position=[16, 0, 30], rotation=[0, 90, 0],
                components=[comp("MeshRenderer", model="building_4")]),
            obj("Shop", prefab="Building", position=[-14, 0, 48], components=[comp("MeshRenderer", model="building_0")]),
        ]),
        obj("Main Camera", tag="MainCamera", position=[0, 5, -9], rotation=[20, 0, 0], components=[
            comp("Camera", fieldOfView=60), comp("FollowCamera", target="/Player", height=4, distance=9)]),
        obj("Game", components=[comp("DemoCounter", count=0, label="/Canvas/Counter"),
                                comp("MissionLauncher", levelText="/Canvas/Missions/Level",
                                     robotText="/Canvas/Missions/Robot")]),
        obj("Music", components=[comp("AudioSource", clip="music", loop=True, playOnAwake=True, volume=0.5)]),
    ]


# The top band belongs to the banner; the buttons start below it.
BAND = 115


def with_portrait(o, place):
    o["components"].insert(1, place)
    return o


def hud():
    play = button("PlayButton", "Play", "DemoCounter.Add", (1, 1), (240, 100), (-150, -BAND - 60), arg=1,
                  target="/Game")
    play["components"].append(comp("AudioSource", clip="button"))
    play["components"][2]["fields"]["onClick"].append({"target": "/Canvas/PlayButton", "call": "AudioSource.Play"})
    reset = button("ResetButton", "Reset", "DemoCounter.Reset", (1, 1), (240, 100), (-150, -BAND - 170),
                   color=(0.45, 0.45, 0.5), target="/Game")
    return canvas("Canvas", [
        # Between the button columns on a landscape screen, below them on a portrait one.
        with_portrait(text("Title", "mechshift", (0.5, 1), (640, 90), (0, -BAND - 30), font=64, color=(1, 0.8, 0.2)),
                      portrait((0.5, 1), (640, 90), (0, -BAND - 470))),
        # Between the thumbs' controls at the bottom of a landscape screen, above them on a portrait one.
        with_portrait(text("Hint", "Walk: WASD or the stick - Jump: Space - Shoot: click or FIRE", (0.5, 0),
                           (560, 60), (0, 40), font=22, color=(0.95, 0.95, 1)),
                      portrait((0.5, 0), (560, 60), (0, 400))),
        image("CounterBack", (1, 1), (240, 60), (-150, -BAND - 265), color=(0, 0, 0), alpha=0.45, sprite="rounded"),
        text("Counter", "0", (1, 1), (240, 60), (-150, -BAND - 265), font=36),
        play, reset,
        missions(),
    ], order=1)


def missions():
    """Into the campaign: a level and a robot, then the mission."""
    def small(name, label, call, offset, size=(100, 100), color=(0.3, 0.3, 0.4)):
        return button(name, label, call, (0, 1), size, offset, color=color, target="/Game")
    return obj("Missions", components=[comp("RectTransform", anchorMin=[0, 1, 0], anchorMax=[0, 1, 0],
                                            size=[0, 0, 0], offset=[0, 0, 0])], children=[
        small("PreviousLevel", "<", "MissionLauncher.PreviousLevel", (60, -BAND - 60)),
        text("Level", "Level 1", (0, 1), (160, 60), (195, -BAND - 60), font=28),
        small("NextLevel", ">", "MissionLauncher.NextLevel", (330, -BAND - 60)),
        small("NextRobot", "Robot", "MissionLauncher.NextRobot", (110, -BAND - 170), size=(200, 100)),
        text("Robot", "Robot 1", (0, 1), (140, 60), (290, -BAND - 170), font=26),
        small("StartMission", "Start mission", "MissionLauncher.Play", (180, -BAND - 280), size=(340, 100),
              color=(0.2, 0.65, 0.3)),
    ])


def controls():
    # The stick floats: its base moves to where the thumb lands in the bottom-left zone.
    stick = "/MobileInput/Joystick/Base"
    return canvas("MobileInput", [
        obj("Joystick", components=[comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[0, 0, 0],
                                         pivot=[0, 0, 0], size=[340, 260, 0]),
                                    comp("Joystick", radius=80, floating=True, stick=stick, knob=stick + "/Knob")],
            children=[image("Base", (0, 0), (200, 200), (150, 150), sprite="round", alpha=0.22, children=[
                image("Knob", (0.5, 0.5), (90, 90), sprite="round", alpha=0.65)])]),
        obj("FireButton", components=[comp("RectTransform", anchorMin=[1, 0, 0], anchorMax=[1, 0, 0],
                                           size=[160, 160, 0], offset=[-110, 110, 0]),
                                      comp("Image", color=[0.9, 0.25, 0.2], alpha=0.85, sprite="round"),
                                      comp("TouchButton", button="Fire1")],
            children=labelled("FIRE", (160, 160), 26, "icon_fire")),
        obj("JumpButton", components=[comp("RectTransform", anchorMin=[1, 0, 0], anchorMax=[1, 0, 0],
                                           size=[100, 100, 0], offset=[-270, 70, 0]),
                                      comp("Image", color=[0.2, 0.6, 0.95], alpha=0.85, sprite="round"),
                                      comp("TouchButton", button="Jump")],
            children=labelled("JUMP", (100, 100), 18, "icon_jump")),
    ], order=2)


def main():
    out = out_folder(__doc__)
    print("wrote", write_scene({"objects": world() + [hud(), controls()]}, out, "Demo"))


if __name__ == "__main__":
    main()
