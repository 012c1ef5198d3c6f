#!/usr/bin/env python3
"""Writes content/scenes/test.json and text.json, the two test grids: a grid
spawner and a camera that looks at the grid it makes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_file import out_folder, write_scene  # noqa: E402
from scene_kit import comp, obj  # noqa: E402


def grid_scene(spawner):
    return {"objects": [
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.0)]),
        obj("Main Camera", tag="MainCamera", position=[4.5, 1.5, -12], components=[comp("Camera", fieldOfView=60)]),
        obj("Grid", components=[spawner]),
    ]}


def main():
    out = out_folder(__doc__)
    print("wrote", write_scene(grid_scene(comp("test", cude="prefab:GridCube", w=10, h=4)), out, "test"))
    print("wrote", write_scene(grid_scene(comp("text", block="prefab:GridBlock", width=10, height=4)), out, "text"))


if __name__ == "__main__":
    main()
