#!/usr/bin/env python3
"""Writes the soak scenario: the missions of Main_Scene from level 1 to
LEVELS, ROUNDS times over, each with a different robot, each played to its
end headless. The enemies of each level are read from the scene file, so the
script follows the content. Missions take turns in three ways:

  won      the robot walks, shoots the first enemy and the rest fall; the
           victory panel comes up
  lost     an enemy shoots the weakened robot down, the revive is declined
           and the failure panel comes up; home to the menu
  revived  the robot is killed, revived by a video, and then wins

    tests/soak/make_soak.py LEVELS ROUNDS > soak.scn
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROBOTS = 4


def levels():
    scene = json.loads((ROOT / "content/scenes/Main_Scene.json").read_text())
    root = next(o for o in scene["objects"] if o["name"] == "Levels")
    for level in root["children"]:
        enemies = next(c for c in level["children"] if c["name"] == "Enemies")
        yield level["name"], [e["name"] for e in enemies.get("children", [])]


def start(out, number, name, robot):
    out += [
        f"set CurrentLevel {number}",
        f"set CurrentItemInPlay {robot}",
        "scene Main_Scene",
        f"expect active /Levels/{name} == true",
        f"expect active /Robots/Robot_{robot} == true",
        "call @GameHandler GameHandler.SkipCutScene",
        "press /InstructionCanvas/InstructionPanel/Continue",
        "expect shared GameHandler.PlayerDead == false",
    ]


def win(out, name, enemies):
    for enemy in enemies:
        out.append(f"kill /Levels/{name}/Enemies/{enemy}")
    out += [
        "frames 1",
        f"expect shared GameHandler.NOK == {len(enemies)}",
        "expect shared GameHandler.condition_checker == true",
        "wait 3.1",
        "expect active @GameHandler.MC_Canvas == true",
    ]


def mission(out, number, name, enemies, robot, way):
    out.append(f"# {name} with Robot_{robot}: {way}")
    start(out, number, name, robot)
    first = f"/Levels/{name}/Enemies/{enemies[0]}"
    if way == "won":
        out += ["input Vertical 1", "wait 0.5", "input Vertical 0",
                f"put {first} 0 0 8", "call @GameHandler.Player AttackTrigger.Fire 0", "wait 1",
                "expect shared GameHandler.PlayerDead == false"]
        win(out, name, enemies)
    elif way == "lost":
        out += ["setf @GameHandler.Player HealthStatus.health 10", f"put {first} 0 0 12", "wait 6",
                "expect shared GameHandler.PlayerDead == true",
                "expect active @GameHandler.restorePanel == true",
                "press /RestoreCanvas/restorePanel/Cancel",
                "expect active @GameHandler.MF_Canvas == true",
                "wait 3.1",
                "press /MF_Canvas/Panel/Home",
                "frames 1"]
    else:
        out += ["kill @GameHandler.Player", "frames 1",
                "expect active @GameHandler.restorePanel == true",
                "press /RestoreCanvas/restorePanel/Revive", "real 5",
                "expect field @GameHandler.Player HealthStatus.health == 120",
                "expect timescale == 1"]
        win(out, name, enemies)
    out.append("")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    count, rounds = int(sys.argv[1]), int(sys.argv[2])
    chosen = list(levels())[:count]
    out = [f"# Soak: levels 1 to {len(chosen)} of Main_Scene, {rounds} round(s); written by tests/soak/make_soak.py", ""]
    ways = ["won", "lost", "revived"]
    played = 0
    for _ in range(rounds):
        for number, (name, enemies) in enumerate(chosen, start=1):
            mission(out, number, name, enemies, played % ROBOTS, ways[played % len(ways)])
            played += 1
    print("\n".join(out))


if __name__ == "__main__":
    main()
