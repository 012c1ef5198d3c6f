#!/usr/bin/env python3
"""Writes tests/scenarios/campaign_levelNN.scn: one scenario per level that plays it headless from the
start to the victory panel through what its objective asks (kills, pickups, triggers, the portal, the
countdown), in the order levels.py lists them.

Each scenario first checks the level against its table row: the target the HUD shows equals what the
level's objects can count, and every object it will use exists in the level. Between objective steps it
checks the counter, so a step that counts nothing, or counts twice, fails where it happens.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levels import LEVELS, ROBOTS, level_target, objectives, row  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKIPPED = {5, 6, 8, 9, 10, 12, 15, 16, 19, 25, 26, 28, 29, 30, 32, 35, 36, 39}
LETTER_PAUSE = 0.1
STORY_PAGE = "/StoryCanvas/StoryPage"


def fmt(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


def scenario(n):
    r = row(n)
    target = level_target(n)
    robot = (n - 1) % ROBOTS
    out = ["# Level %d (%s, %s): won through its objective; written by tools/content/write_level_scenarios.py"
           % (n, r["place"], r["kind"]),
           "set CurrentLevel %d" % n, "set CurrentItemInPlay %d" % robot, "scene Main_Scene",
           "expect active /Levels/Level%d == true" % n,
           "expect shared level_setting.enemies_count == %d" % target,
           "expect text @GameHandler.Total_Count == %d" % target]
    # The target is reachable: every object the win below uses is in the level.
    for kind, ref, *_ in objectives(n):
        if kind in ("kill", "enter", "portal"):
            out.append("expect exists %s == true" % ref)
    elapsed = 0.0
    if n in SKIPPED:
        out.append("expect active /CutScenes/CutScene%d == false" % n)
    else:
        out += ["expect active /CutScenes/CutScene%d == true" % n, "wait 4.1", "press @GameHandler.SkipBtn",
                "expect active /CutScenes/CutScene%d == false" % n]
        elapsed = 4.1
    # The briefing is typed a letter each 0.1 s; the continue button waits for the last one.
    typing = len(r["briefing"]) * LETTER_PAUSE
    out += ["expect active /InstructionCanvas/InstructionPanel/Continue == false",
            "wait %s" % fmt(typing + 0.3),
            "expect text /InstructionCanvas/InstructionPanel/Briefing == %s" % r["briefing"],
            "press /InstructionCanvas/InstructionPanel/Continue",
            "expect active @GameHandler.InstructionPanel == false"]
    elapsed += typing + 0.3
    out += play(n, elapsed)
    return "\n".join(out) + "\n"


def play(n, elapsed, exact=True, fresh=True):
    """The lines that win level n once the briefing is closed, `elapsed` s of game time after the scene
    started (at least that long, when not `exact`), on a store where the level has not been won before
    when `fresh`; they end with the victory panel open."""
    target = level_target(n)
    kind_of = row(n)["kind"]
    robot = (n - 1) % ROBOTS
    out = []
    count = 0
    if kind_of == "meat":
        out.append("expect active /Levels/Level%d/Dinos/Dino_%d == false" % (n, robot))
    won_by_timer = False
    for kind, ref, *rest in objectives(n):
        if kind == "until":
            if ref > elapsed:
                out.append("wait %s" % fmt(ref - elapsed))
                elapsed = ref
            if kind_of == "meat":
                # 25 s after the start the robot goes on as its dino, with a closer camera.
                out += ["expect active /Levels/Level%d/Dinos/Dino_%d == true" % (n, robot),
                        "expect active /Robots == false", "expect field #MainCamera FollowCamera.height == 1.6",
                        "expect field #MainCamera FollowCamera.distance == 4.5"]
        elif kind == "wait":
            out.append("wait %s" % fmt(ref))
            elapsed += ref
        elif kind == "kill":
            out += ["expect active %s == true" % ref, "kill %s" % ref, "frames 1"]
            count += 1
            out.append("expect shared GameHandler.NOK == %d" % count)
        elif kind == "enter":
            delay = rest[0]
            out += ["expect active %s == true" % ref, "enter #Player %s" % ref, "frames 2"]
            if delay == 1:
                # Counted a second after the entry, not at it.
                out += ["expect shared GameHandler.NOK == %d" % count, "wait 1.1"]
                elapsed += 1.1
            if delay is not None:
                count += 1
            out.append("expect shared GameHandler.NOK == %d" % count)
        elif kind == "press":
            out += ["expect active %s == true" % ref, "press %s" % ref]
        elif kind == "story":
            out += ["expect active %s == true" % STORY_PAGE, "wait 2.5",
                    "press %s/Continue" % STORY_PAGE, "frames 1",
                    "expect active %s == false" % STORY_PAGE]
        elif kind == "portal":
            out += ["expect shared Transformation.player_number == 0", "enter #Player %s" % ref, "wait 4.2",
                    "expect exists %s == false" % ref]
        elif kind == "timer":
            # The countdown started with the level; the level is won when it runs out, whatever the counter.
            if exact:
                out += ["wait %s" % fmt(ref - elapsed - 1.5)]
                if fresh:
                    out.append("expect key Level%d == 0" % n)
                out += ["expect text /Levels/Level%d/TimerCanvas/Time == 00:01" % n, "wait 1.7"]
            else:
                out.append("wait %s" % fmt(ref - elapsed + 0.2))
            out += ["expect text /Levels/Level%d/TimerCanvas/Time == 00:00" % n, "expect shared GameHandler.NOK == 0"]
            won_by_timer = True
        else:
            raise ValueError("level %d: unknown step %r" % (n, kind))
    # (A revive on the way brings the robot's controls back: checked only on a straight run.)
    if kind_of == "tank" and exact:
        out += ["expect shared Transformation.player_number == 2", "expect active /Forms/Arcanvas == false"]
    if kind_of == "hunt":
        car = row(n)["vehicle"] == "car"
        if car and exact:  # the car hunts start in the car, with the robot's controls gone
            out += ["expect shared Transformation.player_number == 1", "expect active /Forms/Arcanvas == false"]
        out += ["expect active @GameHandler.Car_Icon == %s" % ("true" if car else "false"),
                "expect active @GameHandler.Amb_Icon == %s" % ("false" if car else "true"),
                "expect text @GameHandler.Ambulanscounter == %d" % count]
    if not won_by_timer:
        out += ["frames 1", "expect shared GameHandler.NOK == %d" % target,
                "expect shared GameHandler.condition_checker == true"]
    out += ["expect key Level%d == 1" % n, "wait 3.1", "expect active @GameHandler.MC_Canvas == true"]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "tests", "scenarios"))
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 naming each scenario that differs from what the table makes")
    args = parser.parse_args()
    stale = []
    for n in range(1, LEVELS + 1):
        path = os.path.join(args.out, "campaign_level%02d.scn" % n)
        text = scenario(n)
        if args.check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() == text:
                        continue
            except OSError:
                pass
            stale.append(path)
            continue
        os.makedirs(args.out, exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if args.check:
        for path in stale:
            print("FAIL: %s is not what the level table makes; regenerate it with: "
                  "python3 tools/content/write_level_scenarios.py" % os.path.relpath(path, ROOT))
        sys.exit(1 if stale else 0)
    print("wrote %d scenarios to %s" % (LEVELS, args.out))


if __name__ == "__main__":
    main()
