#!/usr/bin/env python3
"""Writes the soak scenario: the missions of Main_Scene from level 1 to
LEVELS, ROUNDS times over, each with a different robot, each played to its
end headless. Each level is won through its objective, as the campaign's own
level scenarios win it (tools/content/write_level_scenarios.py), so the script
follows the content. Missions take turns in three ways:

  won      the robot walks and shoots, then the level's objective is done;
           the victory panel comes up
  lost     the weakened robot is shot down (by an enemy of the level that is
           out from the start, brought close), the revive is declined and the
           failure panel comes up; home to the menu
  revived  the robot is killed, revived by a video, and then wins

    tests/soak/make_soak.py LEVELS ROUNDS > soak.scn
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROBOTS = 4
FIGHT = (0, 65)
sys.path.insert(0, str(ROOT / "tools" / "content"))

from write_level_scenarios import play  # noqa: E402


def levels():
    """Each level's name and the paths of its enemies that are out from the start."""
    scene = json.loads((ROOT / "content/scenes/Main_Scene.json").read_text())
    root = next(o for o in scene["objects"] if o["name"] == "Levels")
    for level in root["children"]:
        found = []

        def walk(o, path):
            if o.get("active", True) is False:
                return
            if o.get("prefab", "").startswith("Enemy_"):
                found.append(path)
            for c in o.get("children", []):
                walk(c, path + "/" + c["name"])
        for c in level["children"]:
            walk(c, "/Levels/%s/%s" % (level["name"], c["name"]))
        yield level["name"], found


def start(out, number, name, robot):
    out += [
        f"set CurrentLevel {number}",
        f"set CurrentItemInPlay {robot}",
        "scene Main_Scene",
        f"expect active /Levels/{name} == true",
        f"expect active /Robots/Robot_{robot} == true",
        "call @GameHandler GameHandler.SkipCutScene",
        "call @GameHandler GameHandler.Continue",
        "expect shared GameHandler.PlayerDead == false",
    ]


def win(out, number, elapsed, exact=True):
    # Later rounds play levels won before.
    out += play(number, elapsed, exact, fresh=False)


def mission(out, number, name, enemies, robot, way):
    out.append(f"# {name} with Robot_{robot}: {way}")
    start(out, number, name, robot)
    if way == "won":
        out += ["input Vertical 1", "wait 0.5", "input Vertical 0",
                "call @GameHandler.Player AttackTrigger.Fire 0", "wait 1",
                "expect shared GameHandler.PlayerDead == false"]
        win(out, number, 1.5)
    elif way == "lost":
        # The form in play is weakened: on the tank levels, the tank once the robot has turned into it.
        if number in (9, 29):
            out += ["wait 9.5"]  # the robot-to-tank sequence takes about 9 s
        out += ["setf #Player HealthStatus.health 10"]
        if enemies:
            # Open ground between the districts, clear of every level's buildings.
            out += [f"put #Player {FIGHT[0]} 0 {FIGHT[1]}",
                    f"put {enemies[0]} {FIGHT[0]} 0 {FIGHT[1] + 12}", "wait 6"]
        else:
            out += ["kill #Player", "frames 1"]
        out += ["expect shared GameHandler.PlayerDead == true",
                "expect active @GameHandler.restorePanel == true",
                "press /RestoreCanvas/restorePanel/Cancel",
                "expect active @GameHandler.MF_Canvas == true",
                "wait 6.5",  # the failure panel's Home button shows 6.4 s after it opens
                "press /MF_Canvas/Panel/Home",
                "frames 1"]
    else:
        out += ["kill @GameHandler.Player", "frames 1",
                "expect active @GameHandler.restorePanel == true",
                "press /RestoreCanvas/restorePanel/Revive", "real 5",
                "expect field @GameHandler.Player HealthStatus.health == 120",
                "expect timescale == 1"]
        win(out, number, 0, exact=False)  # the clock stood still on the revive panel, then ran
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
