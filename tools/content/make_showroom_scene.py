#!/usr/bin/env python3
"""Writes content/scenes/Showroom.json: a robot shown off on a street corner
at night or day (the sky is picked at random), followed from behind by the
damped showcase camera (scroll to zoom, arrow keys to pan; its bumper keeps
it out of the wall behind), facing a standing mirror that shows its front,
under two street lamps, with a tower that flashes dark when hit.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from presentation import flashing_tower, random_sky, standing_mirror, street_lamp  # noqa: E402
from scene_file import out_folder, write_scene  # noqa: E402
from scene_kit import comp, obj  # noqa: E402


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
            comp("SmoothCameraAdvanced", target="/Robot", bumper=[1, 3.5, 1.2, [0, 1, 0]], distance=[5, 2, 9],
                 height=[2.5, 1, 5])]),
        standing_mirror("Mirror", [3.4, 0, 4.5], yaw=28, size=(2.6, 3.2)),
        street_lamp("Lamp_Left", [-3.5, 0, 3], rotation=[0, 90, 0]),
        street_lamp("Lamp_Right", [3.8, 0, 9], rotation=[0, -90, 0]),
        flashing_tower("Tower", [-13, 0, 26]),
    ]}


def main():
    out = out_folder(__doc__)
    print("wrote", write_scene(scene(), out, "Showroom"))


if __name__ == "__main__":
    main()
