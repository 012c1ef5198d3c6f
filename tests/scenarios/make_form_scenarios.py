#!/usr/bin/env python3
"""Writes tests/scenarios/forms_robot_N.scn, one per robot: the robot enters and leaves every form of the roster
(vehicles, creatures and the beast) with the on-screen buttons, fires each of the form's attacks at an enemy of
level 26 put in its way ahead of the level's start point (on the bridge, whose start faces the way the vehicles'
shots fly), and sees every attack kill its enemy (one more kill on the mission counter). The level's robots come
first: the twin guns of the vehicles fire either side of a soldier.

Edit the table below and run this script again; the output is committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "content"))

from levels import built, start_point  # noqa: E402

LEVEL = 26

def guards_robots_first():
    group = next(c for c in built(LEVEL).children if c["name"] == "Enemies")
    ordered = sorted(group["children"], key=lambda e: e["prefab"] != "Enemy_Robot")
    return ["/Levels/Level%d/Enemies/%s" % (LEVEL, e["name"]) for e in ordered]


ENEMIES = guards_robots_first()
ROBOT_CANVAS = "/Forms/Arcanvas"

# Each form: how it is entered and left (button, then seconds until it is in control), the object that stands
# for it, the height it fires from, and its attacks: (how to fire, seconds until the hit, enemy distance[, how far
# right of the form's centre line the enemy stands, in line with one of a pair of guns]).
FORMS = [
    ("robot", None, None, "@Transformation.Robot", 0, [
        ("hold Fire1", 0.5, 8), ("call /Attacks Attacks.Robot_shoot", 0.5, 8),
        ("press %s/Power_btns/Button" % ROBOT_CANVAS, 1.6, 2), ("press %s/Power_btns/Power2Button" % ROBOT_CANVAS, 2.2, 2),
        ("press %s/Power_btns/Button2" % ROBOT_CANVAS, 1.3, 8)], (True, True)),
    ("car", ("%s/PlayerBtns/Robot_Button_1" % ROBOT_CANVAS, 4.5), ("/Forms/Carcanvas/car_btns/Robot", 4.8),
     "@Transformation.obj", 0, [
        ("press /Forms/Carcanvas/car_fire", 0.5, 9), ("press /Forms/Carcanvas/car_btns/carButtonMissile", 0.8, 9)],
     (False, False)),
    ("tank", ("%s/PlayerBtns/Robot_Button_2" % ROBOT_CANVAS, 4.5), ("/Forms/Carcanvas/tank_Btns/Robot", 4.8),
     "@Transformation.obj1", 0, [
        ("press /Forms/Carcanvas/tank_Btns/Fire", 0.5, 9),
        ("press /Forms/Carcanvas/tank_Btns/Car_Rocket_Button/tankButtonMissile", 0.8, 9)], (False, False)),
    ("UFO", ("%s/PlayerBtns/Robot_Button_3/UFO_Btn" % ROBOT_CANVAS, 3.2), ("/Forms/UfoCan/Robot", 4.6),
     "@Transformation.UFO", 1.5, [
        ("press /Forms/UfoCan/UFO_ShootButton", 0.5, 9, -1), ("press /Forms/UfoCan/UFO_btn_missile", 1.3, 9),
        ("press /Forms/UfoCan/UFO_Rocket_Button/UFO_btn_missile1", 1.4, 9)], (False, False)),
    ("drone", ("%s/PlayerBtns/Robot_Button_3/Drone_Btn" % ROBOT_CANVAS, 3.2), ("/Forms/Drone_Can/Robot", 2.6),
     "@Transformation.Drone", 1.4, [
        ("press /Forms/Drone_Can/Drone_ShootButton", 0.5, 9),
        ("press /Forms/Drone_Can/JEt_Rocket_Button/Jet_btn_missile", 1.3, 9)], (False, False)),
    ("bike", ("%s/PlayerBtns/Robot_Button_3/Bike_Btn" % ROBOT_CANVAS, 4.2), ("/Forms/bikeCan/Robot", 4.1),
     "@Transformation.Bike", 0, [
        ("press /Forms/bikeCan/Fire", 0.5, 9), ("press /Forms/bikeCan/Bike_Rocket_Button/bikeButtonMissile", 0.8, 9)],
     (False, False)),
    ("dinosaur", ("%s/CreatureBtns/Dino_Btn" % ROBOT_CANVAS, 1.2), ("/Forms/DinoCan/Robot", 1.2),
     "/Forms/Creatures/Dino", 0, [
        ("press /Forms/DinoCan/Dino_ShootButton", 0.5, 9), ("press /Forms/DinoCan/Dino_Shoot2Button", 0.5, 9)],
     (False, True)),
    ("spider", ("%s/CreatureBtns/Spider_Btn" % ROBOT_CANVAS, 1.2), ("/Forms/SpiderCan/Robot", 1.2),
     "/Forms/Creatures/Spider", 0, [("press /Forms/SpiderCan/SpiderButtonMissile", 1.3, 9)], (False, True)),
    ("helicopter", ("%s/CreatureBtns/Heli_Btn" % ROBOT_CANVAS, 1.2), ("/Forms/HeliCan/Robot", 1.2),
     "/Forms/Creatures/Heli", 0.5, [
        ("press /Forms/HeliCan/Heli_ShootButton", 0.5, 9), ("press /Forms/HeliCan/Heli_btn_missile", 1.3, 9)],
     (False, False)),
    ("ball", ("%s/CreatureBtns/Ball_Btn" % ROBOT_CANVAS, 1.2), ("/Forms/BallCan/Robot", 1.2),
     "/Forms/Creatures/Ball", 0, [("press /Forms/BallCan/ballcanves/Button3", 1.5, 9)], (False, False)),
    ("beast", ("%s/CreatureBtns/Beast_Btn" % ROBOT_CANVAS, 2.4), ("/Forms/BeastCan/Robot", 2.2),
     "/Forms/Creatures/Beast", 0, [("hold Fire1", 0.5, 9)], (True, True)),
]


def ahead(distance, height=0, side=0):
    """The point `distance` m ahead of the level's start point along the heading the robot starts with, and
    `side` m to its right."""
    (x, _, z), heading = start_point(LEVEL)
    a = math.radians(heading)
    return "%g %g %g" % (round(x + distance * math.sin(a) + side * math.cos(a), 2), height,
                         round(z + distance * math.cos(a) - side * math.sin(a), 2))


def fire(how, wait):
    if how.startswith("hold "):
        button = how.split()[1]
        return ["input %s 1" % button, "wait %g" % wait, "input %s 0" % button]
    return [how, "wait %g" % wait]


def script(robot):
    lines = [line for line in __doc__.strip().splitlines()]
    lines = ["# " + line if line else "#" for line in lines[:3]]
    lines[0] = "# Robot %d: every form entered and left with its buttons, each attack fired at an enemy and killing it." \
        % robot
    lines = lines[:1] + ["# Written by tests/scenarios/make_form_scenarios.py.",
                         "set CurrentLevel %d" % LEVEL, "set CurrentItemInPlay %d" % robot]
    for name, enter, leave, form, height, attacks, (fire_shown, jump_shown) in FORMS:
        lines += ["", "# %s" % name, "scene Main_Scene", "call @GameHandler GameHandler.SkipCutScene",
                  "call @GameHandler GameHandler.Continue",
                  "setf @Transformation.Robot HealthStatus.health 100000"]
        if enter:
            lines += ["press %s" % enter[0], "wait %g" % enter[1]]
        lines += ["expect active %s == true" % form, "expect active @Transformation.Robot == %s" % str(not enter).lower(),
                  "expect active /MobileInput/FireButton == %s" % str(fire_shown).lower(),
                  "expect active /MobileInput/JumpButton == %s" % str(jump_shown).lower(),
                  "setf %s HealthStatus.health 100000" % form, "put %s %s" % (form, ahead(0, height))]
        for kill, (how, wait, distance, *side) in enumerate(attacks, start=1):
            enemy = ENEMIES[kill - 1]
            lines += ["put %s %s" % (enemy, ahead(distance, 0, *side)), "setf %s HealthStatus.health 1" % enemy]
            lines += fire(how, wait)
            lines += ["expect exists %s == false" % enemy, "expect shared GameHandler.NOK == %d" % kill]
        if leave:
            # The car and the tank are copies, removed on the way back; the other forms are hidden.
            gone = "expect exists /%s == false" % ("Car_%d" % robot if name == "car" else "Tank_%d" % robot) \
                if name in ("car", "tank") else "expect active %s == false" % form
            lines += ["press %s" % leave[0], "wait %g" % leave[1], gone,
                      "expect active @Transformation.Robot == true",
                      "expect active /MobileInput/FireButton == true"]
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for robot in range(4):
        path = os.path.join(here, "forms_robot_%d.scn" % robot)
        with open(path, "w") as f:
            f.write(script(robot))
        print("wrote", path)


if __name__ == "__main__":
    main()
