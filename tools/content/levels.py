"""The campaign: 40 level roots with their enemies and buildings, and their cutscenes."""
import math

from hazards import decorate_level
from scene_kit import comp, obj

LEVELS = 40


def level_target(n):
    # Longer fights as the campaign goes on; every enemy of the level must die.
    return 2 + (n - 1) % 4 + (n - 1) // 10


def ring(count, radius, start_angle=0.0, z_shift=18.0):
    pts = []
    for i in range(count):
        a = start_angle + 2 * math.pi * i / max(count, 1)
        pts.append([round(radius * math.sin(a), 2), 0, round(z_shift + radius * math.cos(a), 2)])
    return pts


def level(n):
    target = level_target(n)
    enemies = []
    # Beyond every enemy's notice range from the start point: the player goes to them.
    for i, p in enumerate(ring(target, 10 + (n % 3) * 3, start_angle=n * 0.7, z_shift=50.0)):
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
    return decorate_level(n, obj("Level%d" % n, active=False,
               components=[comp("level_setting", enemies=target, Position="/Levels/Level%d/StartPoint" % n)],
               children=[obj("StartPoint", position=[0, 0, 0], rotation=[0, 0, 0]),
                         obj("Enemies", children=enemies),
                         obj("Buildings", children=buildings),
                         obj("Props", children=props)]))


def cutscene(n):
    a = n * 0.9
    return obj("CutScene%d" % n, active=False, components=[comp(
        "CutsceneFlyover", camera="/CutsceneCamera",
        **{"from": [round(-35 * math.cos(a), 1), 28, round(-35 * math.sin(a) - 10, 1)]},
        to=[round(25 * math.cos(a + 1), 1), 16, round(-20 + 10 * math.sin(a), 1)],
        lookAt=[0, 0, 16], duration=18)])


