#!/usr/bin/env python3
"""Writes content/scenes/Showroom.json and Effects_Check.json.

Showroom: a robot shown off on a street corner
at night or day (the sky is picked at random), followed from behind by the
damped showcase camera (scroll to zoom, arrow keys to pan; its bumper's
trigger box behind the robot lifts it over anything in the way), facing a
standing mirror that shows its front, under two street lamps, with a tower
that flashes dark when hit and the robot's poster on a board ahead and on the
wall behind; beside it the attractions of showroom_pieces.py. The robot shop
has the door in, the showroom's Back button leads back to the shop.

Effects_Check: the same pieces held still under a fixed dusk sky, for
comparing pictures of the native and browser builds: a mirror showing two
blocks behind the camera, a lamp's cone cut by a crate, a building shown dark,
a poster.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from presentation import flashing_tower, random_sky, standing_mirror, street_lamp  # noqa: E402
from scene_file import out_folder, write_scene  # noqa: E402
from scene_kit import comp, obj  # noqa: E402
from showroom_pieces import showroom_pieces  # noqa: E402


def scene():
    return {"objects": [
        obj("Sun", rotation=[45, -35, 0], components=[comp("Light", intensity=1.0),
                                                     comp("SkySettings", fogStart=60, fogEnd=220)]),
        random_sky(),
        obj("Ground", static=True, position=[0, -0.5, 0], scale=[120, 1, 120], components=[
            comp("MeshRenderer", model="cube", color=[0.33, 0.34, 0.36]), comp("BoxCollider", size=[1, 1, 1])]),
        obj("Wall", static=True, position=[0, 2, -8], scale=[16, 4, 1], components=[
            comp("MeshRenderer", model="cube", color=[0.55, 0.45, 0.38]), comp("BoxCollider", size=[1, 1, 1])]),
        obj("Robot", position=[0, 0, 0], components=[
            comp("MeshRenderer", model="robot_0"), comp("ShowcaseModel"),
            comp("CapsuleCollider", radius=0.6, height=2.4, center=[0, 1.2, 0])]),
        obj("Main Camera", tag="MainCamera", position=[0, 3, -5], components=[
            comp("Camera", fieldOfView=55),
            comp("SmoothCameraAdvanced", target="/Robot", bumper=[2, 3.5, 1.2, [0, 1, 0]], distance=[5, 2, 9],
                 height=[2.5, 1, 5])]),
        standing_mirror("Mirror", [3.4, 0, 4.5], yaw=28, size=(2.6, 3.2)),
        street_lamp("Lamp_Left", [-3.5, 0, 3], rotation=[0, 90, 0]),
        street_lamp("Lamp_Right", [3.8, 0, 9], rotation=[0, -90, 0]),
        flashing_tower("Tower", [-13, 0, 26]),
        # The robot's poster on a board ahead, and again on the wall behind, where the mirror shows it.
        obj("Billboard", static=True, position=[-7, 2.6, 14], scale=[2.4, 3.6, 1], components=[
            comp("MeshRenderer", model="quad", texture="poster_showroom", castShadows=False)]),
        obj("Billboard_Frame", static=True, position=[-7, 2.6, 14.12], scale=[2.6, 3.8, 0.2], components=[
            comp("MeshRenderer", model="cube", color=[0.2, 0.2, 0.22])]),
        obj("Billboard_Post", static=True, position=[-7, 0.4, 14.12], scale=[0.25, 0.8, 0.25], components=[
            comp("MeshRenderer", model="cube", color=[0.2, 0.2, 0.22])]),
        obj("Wall_Poster", static=True, position=[-4.5, 2.1, -7.48], rotation=[0, 180, 0], scale=[2, 3, 1],
            components=[comp("MeshRenderer", model="quad", texture="poster_showroom", castShadows=False)]),
    ] + showroom_pieces()}


def check_scene():
    return {"objects": [
        obj("Sun", rotation=[40, -30, 0], components=[
            comp("Light", intensity=0.9),
            comp("SkySettings", skyTop=[0.25, 0.2, 0.45], skyHorizon=[0.95, 0.55, 0.3], ambient=[0.4, 0.32, 0.32],
                 fog=False)]),
        obj("Ground", static=True, position=[0, -0.5, 0], scale=[80, 1, 80], components=[
            comp("MeshRenderer", model="cube", color=[0.33, 0.34, 0.36]), comp("BoxCollider", size=[1, 1, 1])]),
        obj("Camera", position=[0, 3, -6], rotation=[12, 0, 0], components=[comp("Camera", fieldOfView=60)]),
        obj("RedBlock", position=[1.2, 1, -10], components=[
            comp("MeshRenderer", model="cube", material="unlit", color=[0.9, 0.1, 0.1])], scale=[1.5, 2, 1.5]),
        obj("BlueBlock", position=[-1.2, 1, -10], components=[
            comp("MeshRenderer", model="cube", material="unlit", color=[0.1, 0.2, 0.9])], scale=[1.5, 2, 1.5]),
        standing_mirror("Mirror", [0, 0.8, 6], yaw=0, size=(3.0, 2.4)),
        street_lamp("Lamp", [-4, 0, 3], rotation=[0, 90, 0]),
        obj("Crate", static=True, position=[-2.9, 0.6, 3], scale=[1.2, 1.2, 1.2], components=[
            comp("MeshRenderer", model="cube", color=[0.7, 0.5, 0.3]), comp("BoxCollider", size=[1, 1, 1])]),
        obj("DarkBuilding", static=True, position=[9, 0, 20], rotation=[0, -30, 0], components=[
            comp("MeshRenderer", model="building_1", material="black")]),
        obj("Poster", static=True, position=[2.6, 2.6, 9], scale=[1.2, 1.8, 1], components=[
            comp("MeshRenderer", model="quad", texture="poster_showroom", castShadows=False)]),
    ]}


def main():
    out = out_folder(__doc__)
    print("wrote", write_scene(scene(), out, "Showroom"))
    print("wrote", write_scene(check_scene(), out, "Effects_Check"))


if __name__ == "__main__":
    main()
