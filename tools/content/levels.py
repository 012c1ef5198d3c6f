"""The campaign: 40 level roots and their cutscenes, built from level_table.json.

Every level lies in a district of Ironport (its own ground, buildings and props
around the district's origin) and starts from one of the district's four
corners. Its objective is one kind:

  staged     level 1: enemies released 8 s and 15 s after the start
  hostage    level 2: beat the guards, free the hostage; his captor shows up
  meat       dino levels: eat the meat pieces, beat the guards
  item       level 4: pick up the stolen item, beat the guards
  car_point  level 5: beat four guards, then reach the getaway car's point
  waves      eight groups released by the kill count
  drop       a helicopter drops three troopers; guards too
  keys       collect keys, beat the guards
  tank       the robot turns into the tank; beat the enemies
  timer      bonus level: survive the countdown
  visit      reach points one after another (each shows the next); an ambush
  hunt       destroy parked cars or ambulances (car hunts start in the car)
  portal     beat the guards, go through the portal, beat those beyond it
  cage       beat the guards and one reinforcement; the caged robot is freed
  rescue     reach families so they can drive away; beat the guards
  remote     reach the hut that shows the remote, collect it; beat the guards
  woman      reach the captive, whose captor appears; beat everyone
  clear      beat every enemy

A level's target is what its objects can count: every enemy that can appear
plus every counting pickup and trigger (on the hunts, hits on the patrolling
vehicles count as well, so the target comes sooner). objectives(level) lists
them in the order a player meets them; the level scenarios are written from that list.
"""
import json
import math
import os
import random

from player_powers import dino_components, held_weapons
from hazards import Clearance, decorate_level, nav_surface, prop_footprints
from scene_kit import canvas, comp, image, obj, text

LEVELS = 40
TABLE_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "level_table.json")

with open(TABLE_PATH, encoding="utf-8") as _f:
    TABLE = json.load(_f)
DISTRICTS = TABLE["districts"]
ROWS = {row["level"]: row for row in TABLE["levels"]}
if sorted(ROWS) != list(range(1, LEVELS + 1)):
    raise ValueError("level_table.json must hold levels 1 to %d once each" % LEVELS)

ROBOTS = 4
TRANSFORMATION = "/Transformation"
ROBOT_CANVAS = "/Forms/Arcanvas"
CAR_CANVAS = "/Forms/Carcanvas"
STORY_PAGE = "/StoryCanvas/StoryPage"

# Start corners of a district: offset from its origin and the heading that faces its middle.
SPOTS = [((-32, -32), 45), ((32, -32), -45), ((32, 32), -135), ((-32, 32), 135)]
# Enemies keep beyond notice range (25 m) of the start: the player goes to them.
SAFE_DISTANCE = 30


def row(n):
    return ROWS[n]


def origin(n):
    ox, oz = DISTRICTS[row(n)["place"]]["origin"]
    return ox, oz


# The bridge is a deck 24 m wide over the river: its levels start at either end and are fought on it.
BRIDGE_SPOTS = [((0, -52), 0), ((-5, 52), 180), ((5, -52), 0), ((0, 52), 180)]
LANE = {"bridge": 9}


def start_point(n):
    (dx, dz), heading = (BRIDGE_SPOTS if row(n)["place"] == "bridge" else SPOTS)[row(n)["spot"]]
    ox, oz = origin(n)
    return [ox + dx, 0, oz + dz], heading


def p(n, x, z, y=0):
    """A point of level n's district, x and z from the district's origin."""
    ox, oz = origin(n)
    return [round(ox + x, 2), y, round(oz + z, 2)]


class Placer:
    """Hands out spots of the district's fighting area, away from the start and from each other."""

    def __init__(self, n):
        self.rng = random.Random(n * 7919)
        start, _ = start_point(n)
        ox, oz = origin(n)
        self.start = (start[0] - ox, start[2] - oz)
        self.lane = LANE.get(row(n)["place"])
        # Nothing stands inside a building (their footprints are about 10 m across).
        self.buildings = [(b["position"][0] - ox, b["position"][2] - oz) for b in district_props(n)[0]]
        self.taken = []

    def take(self, spread=30.0, gap=4.0):
        for _ in range(400):
            x = self.rng.uniform(-spread, spread)
            if self.lane:
                x = self.rng.uniform(-self.lane, self.lane)
                gap = min(gap, 3.0)
            z = self.rng.uniform(-spread, spread)
            if math.hypot(x - self.start[0], z - self.start[1]) < SAFE_DISTANCE:
                continue
            if any(math.hypot(x - a, z - b) < gap for a, b in self.taken):
                continue
            if any(math.hypot(x - a, z - b) < 9 for a, b in self.buildings):
                continue
            self.taken.append((x, z))
            return round(x, 1), round(z, 1)
        raise ValueError("no room left in the district")


def facing_start(n, x, z):
    sx, sz = Placer(n).start
    return [0, round(math.degrees(math.atan2(sx - x, sz - z)), 1), 0]


def enemy(n, name, kind, placer, active=None, spread=30.0):
    x, z = placer.take(spread)
    return obj(name, prefab="Enemy_Robot" if kind == "robot" else "Enemy_Soldier", active=active,
               position=p(n, x, z), rotation=facing_start(n, x, z))


def enemy_group(n, name, soldiers, robots, placer, active=None, prefix="Enemy"):
    kinds = ["soldier"] * soldiers + ["robot"] * robots
    return obj(name, active=active, children=[enemy(n, "%s%d" % (prefix, i + 1), k, placer)
                                              for i, k in enumerate(kinds)])


def trigger(n, name, script, x, z, model, size=(3, 3, 3), icon="objective", fields=None, active=None,
            color=None, extra=None, marker=True):
    renderer = {"model": model}
    if color:
        renderer["color"] = list(color)
    comps = [comp("BoxCollider", isTrigger=True, size=list(size), center=[0, size[1] / 2, 0]),
             comp("MeshRenderer", **renderer)]
    if script:
        comps.append(comp(script, **(fields or {})))
    if marker:
        comps.append(comp("MiniMapMarker", icon=icon))
    comps += extra or []
    return obj(name, active=active, position=p(n, x, z), components=comps)


def hunt_vehicle(n, name, model, placer):
    # A parked vehicle that takes shots and dies like an enemy (counted by the kill hook).
    x, z = placer.take(32, gap=8)
    return obj(name, tag="Enemy", position=p(n, x, z), rotation=[0, placer.rng.choice([0, 90, 180, 270]), 0],
               components=[comp("MeshRenderer", model=model),
                           comp("BoxCollider", size=[2.2, 1.8, 4.6], center=[0, 0.9, 0]),
                           comp("HealthStatus", health=150, maxHealth=150, deathEffect="prefab:FX_Death",
                                coinPrefab="prefab:Coin"),
                           comp("MiniMapMarker", icon="target")])


def figure(n, name, model, x, z, motion=None, active=None, rotation=None, y=0):
    comps = [comp("MeshRenderer", model=model)]
    if motion:
        comps.append(comp("Animator", motion=motion, defaultState="idle"))
    return obj(name, active=active, position=p(n, x, z, y), rotation=rotation or facing_start(n, x, z),
               components=comps)


# --- districts -------------------------------------------------------------------------------

def building(n, i, model, x, z, turn=0):
    return obj("Building%d" % i, prefab="Building", position=p(n, x, z), rotation=[0, turn, 0],
               components=[comp("MeshRenderer", model=model)])


def prop(n, name, model, x, z, y=0, turn=0, scale=None, color=None, collider=None):
    fields = {"model": model}
    if color:
        fields["color"] = list(color)
    comps = [comp("MeshRenderer", **fields)]
    if collider:
        # The primitive cube is centred on its origin; the city's models stand on theirs.
        centre = [0, 0, 0] if model == "cube" else [0, collider[1] / 2, 0]
        comps.append(comp("BoxCollider", size=list(collider), center=centre))
    return obj(name, static=True, position=p(n, x, z, y), rotation=[0, turn, 0], scale=scale, components=comps)


def ring_of(models, radius, count, rng, jitter=6):
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count + rng.uniform(-0.15, 0.15)
        r = radius + rng.uniform(-jitter, jitter)
        out.append((models[i % len(models)], round(r * math.sin(a), 1), round(r * math.cos(a), 1),
                    (round(math.degrees(a)) // 90) * 90 + 180))
    return out


def district_props(n):
    """Buildings and props of level n's district; the same district looks alike from level to level."""
    place = row(n)["place"]
    rng = random.Random(hash_place(place))
    buildings, props = [], []

    def add_buildings(models, radius, count):
        for i, (m, x, z, turn) in enumerate(ring_of(models, radius, count, rng)):
            if clear_of_starts(place, x, z):
                buildings.append(building(n, i + 1, m, x, z, turn))

    def add(name, model, x, z, **kw):
        props.append(prop(n, "%s%d" % (name, len(props) + 1), model, x, z, **kw))

    if place == "old_town":
        add_buildings(["building_0", "building_3", "building_0", "building_3"], 50, 12)
        add("Road", "road", 0, 0, scale=[1, 1, 9])
        add("Road", "road", 0, 0, turn=90, scale=[1, 1, 9])
        for i in range(-2, 2):
            add("Lamp", "lamp_post", 7, i * 18 + 9)
            add("Lamp", "lamp_post", -7, i * 18, turn=180)
        for i, m in enumerate(["traffic_car_0", "traffic_car_1", "police_car", "traffic_car_2"]):
            add("Parked", m, 4 if i % 2 else -4, -30 + i * 17, collider=[2, 1.6, 4.4])
    elif place == "harbour":
        props.append(prop(n, "Water", "plane", 0, 58, y=-0.3, scale=[14, 1, 3], color=[0.15, 0.35, 0.6]))
        add_buildings(["building_5"], 48, 6)
        for i in range(10):
            add("Crate", "crate", rng.uniform(-36, 36), rng.uniform(-20, 30), collider=[1.2, 1.2, 1.2])
        for i in range(5):
            add("Container", "cube", -40 + i * 18, 40, scale=[3, 3, 7], color=[0.7 - i * 0.1, 0.3, 0.2 + i * 0.1])
        for i in range(3):
            add("Crane", "cube", -30 + i * 30, 47, y=8, scale=[1.2, 16, 1.2], color=[0.9, 0.7, 0.1])
    elif place == "park":
        props.append(prop(n, "Pond", "cylinder", 0, 0, y=-0.95, scale=[16, 1, 16], color=[0.2, 0.45, 0.7]))
        for i in range(20):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(14, 48)
            add("Tree", "tree", r * math.sin(a), r * math.cos(a))
        add_buildings(["building_1", "building_4"], 62, 6)
        add("Path", "road", 0, -12, turn=90, scale=[0.6, 1, 9])
    elif place == "yard":
        add_buildings(["building_5", "building_5", "building_1"], 46, 8)
        for i in range(12):
            add("Barrel", "fuel_barrel", rng.uniform(-30, 30), rng.uniform(-30, 30))
        for i in range(8):
            add("Crate", "crate", rng.uniform(-30, 30), rng.uniform(-30, 30), collider=[1.2, 1.2, 1.2])
        for i in range(4):
            add("Chimney", "cylinder", -36 + i * 24, 50, y=12, scale=[3, 12, 3], color=[0.5, 0.35, 0.3])
    elif place == "rooftops":
        add_buildings(["building_2", "building_1", "building_4"], 52, 10)
        for i in range(6):
            add("Vent", "cube", rng.uniform(-30, 30), rng.uniform(-30, 30), y=0.8, scale=[2, 1.6, 2],
                color=[0.55, 0.55, 0.6], collider=[1, 1, 1])
        add("Edge", "barrier", 0, -44, scale=[30, 1, 1])
        add("Edge", "barrier", 0, 44, scale=[30, 1, 1])
        add("Helipad", "cylinder", 0, 0, y=-0.94, scale=[12, 1, 12], color=[0.25, 0.25, 0.3])
    elif place == "bridge":
        props.append(prop(n, "River", "plane", 0, 0, y=-0.4, scale=[14, 1, 14], color=[0.15, 0.35, 0.6]))
        props.append(prop(n, "Deck", "cube", 0, 0, y=-0.45, scale=[24, 1, 130], color=[0.35, 0.35, 0.37]))
        add("Road", "road", 0, 0, scale=[1, 1, 13])
        add("Rail", "barrier", -12, 0, turn=90, scale=[43, 1, 1])
        add("Rail", "barrier", 12, 0, turn=90, scale=[43, 1, 1])
        for z in (-30, 30):
            for x in (-12, 12):
                add("Tower", "cube", x, z, y=15, scale=[2.5, 30, 2.5], color=[0.7, 0.2, 0.15])
        for i, m in enumerate(["bus", "traffic_car_1", "traffic_car_0"]):
            add("Stalled", m, -6 + i * 6, 8 - i * 14, collider=[2, 1.6, 4.4])
    elif place == "downtown":
        add_buildings(["building_1", "building_2", "building_4", "building_1"], 50, 12)
        add("Avenue", "road", 0, 0, turn=90, scale=[1, 1, 9])
        add("Fountain", "cylinder", 0, 0, y=0.3, scale=[6, 0.3, 6], color=[0.7, 0.7, 0.75])
        for i in range(6):
            add("Planter", "tree", -25 + i * 10, 9)
    elif place == "rail":
        for k in range(-2, 3):
            add("Track", "cube", k * 8, 0, y=0.05, scale=[2.4, 0.1, 110], color=[0.35, 0.25, 0.2])
        for i in range(7):
            add("Wagon", "cube", (i % 5 - 2) * 8, rng.uniform(-35, 35), y=1.6, scale=[3, 3.2, 12],
                color=[0.3 + 0.08 * i, 0.25, 0.2], collider=[1, 1, 1])
        add_buildings(["building_5", "building_0"], 52, 6)
    elif place == "market":
        add_buildings(["building_3", "building_0", "building_3"], 44, 12)
        for i in range(16):
            x, z = (i % 4 - 1.5) * 14, (i // 4 - 1.5) * 14
            add("Stall", "cube", x, z, y=1.2, scale=[4, 2.4, 3], color=[0.8, 0.2 + 0.05 * (i % 5), 0.2],
                collider=[1, 1, 1])
            if i % 2:
                add("Lantern", "lamp_post", x + 3, z + 2)
    elif place == "suburbs":
        for i, (m, x, z, turn) in enumerate(ring_of(["building_0", "building_3"], 46, 14, rng)):
            if clear_of_starts(place, x, z):
                buildings.append(building(n, i + 1, m, x, z, turn))
        for i in range(16):
            add("Tree", "tree", rng.uniform(-40, 40), rng.uniform(-40, 40))
        add("Street", "road", 0, 20, turn=90, scale=[1, 1, 9])
        props.append(prop(n, "Lake", "cylinder", 20, -20, y=-0.95, scale=[12, 1, 9], color=[0.2, 0.45, 0.7]))
    else:
        raise ValueError("level %d: unknown place %r" % (n, place))
    return buildings, props


def clear_of_starts(place, x, z):
    """Whether a building at x, z (from the district's origin) leaves every start corner of the district free."""
    spots = BRIDGE_SPOTS if place == "bridge" else SPOTS
    return all(math.hypot(x - sx, z - sz) >= 14 for (sx, sz), _ in spots)


def hash_place(place):
    return sum((i + 1) * ord(c) for i, c in enumerate(place))


# --- objectives ------------------------------------------------------------------------------

def level_path(n, *parts):
    return "/".join(["/Levels/Level%d" % n] + list(parts))


class Level:
    """One level root under construction, with what its scenario must do to win it."""

    def __init__(self, n):
        self.n = n
        self.row = row(n)
        self.placer = Placer(n)
        self.scripts = []     # components of the root
        self.children = []    # groups and objectives
        self.steps = []       # what the player does, in order (see write_level_scenarios.py)
        self.counted = 0      # events the level can count

    def add(self, o):
        self.children.append(o)
        return o

    def path(self, *parts):
        return level_path(self.n, *parts)

    def kill_all(self, group, names):
        for name in names:
            self.steps.append(("kill", self.path(group, name)))
        self.counted += len(names)

    def guards(self, name="Enemies", soldiers=None, robots=None, active=None, prefix="Enemy", spread=30.0):
        soldiers = self.row.get("soldiers", 0) if soldiers is None else soldiers
        robots = self.row.get("robots", 0) if robots is None else robots
        group = enemy_group(self.n, name, soldiers, robots, self.placer, active=active, prefix=prefix)
        self.add(group)
        return group, [c["name"] for c in group["children"]]

    def story(self):
        s = self.row.get("story")
        if not s:
            return None
        group, names = self.guards("StoryGroup", soldiers=s["enemies"] - s["enemies"] // 3,
                                   robots=s["enemies"] // 3, active=False, prefix="Trooper")
        self.scripts.append(comp("Story", story_canvas=STORY_PAGE, mobile_control="/MobileInput",
                                 story_statement_text=STORY_PAGE + "/StoryText", tik="/Sounds/Tik",
                                 missionStatements=s["text"], story_start_on_enemies=s["at"],
                                 new_enemies_on=self.path("StoryGroup"), car_canvas=CAR_CANVAS))
        return s["at"], names

    def kills_with_story(self, group, names, story):
        """Kills the guards in order; the interlude opens at its count and its troopers join."""
        for i, name in enumerate(names):
            if story and self.counted == story[0]:
                self.story_steps(story[1])
            self.steps.append(("kill", self.path(group, name)))
            self.counted += 1
        if story and self.counted == story[0]:
            self.story_steps(story[1])

    def story_steps(self, troopers):
        self.steps.append(("story", STORY_PAGE))
        for t in troopers:
            self.steps.append(("kill", self.path("StoryGroup", t)))
        self.counted += len(troopers)


def build_staged(lv):
    r = lv.row
    group, names = lv.guards("Enemies", soldiers=r["soldiers"], robots=0, active=False)
    late, late_names = lv.guards("Late", soldiers=r["late"], robots=0, active=False, prefix="Runner")
    x, z = lv.placer.take(20)
    lv.add(figure(lv.n, "HealthPack", "health_pickup", x, z, active=False))
    x, z = lv.placer.take(20)
    lv.add(figure(lv.n, "PowerPack1", "power_pickup", x, z, active=False))
    x, z = lv.placer.take(20)
    lv.add(figure(lv.n, "PowerPack2", "power_pickup", x, z, active=False))
    lv.scripts += [comp("level1", Enemies=lv.path("Enemies"), Health=lv.path("HealthPack"),
                        Power1=lv.path("PowerPack1"), Power2=lv.path("PowerPack2")),
                   comp("level1condition", Enemy=lv.path("Late"))]
    lv.steps.append(("until", 15.2))
    lv.kill_all("Enemies", names)
    lv.kill_all("Late", late_names)


def build_hostage(lv):
    group, names = lv.guards()
    x, z = lv.placer.take(26)
    lv.add(figure(lv.n, "Worker", "hostage", x, z, motion="hostage"))
    cx, cz = lv.placer.take(30)
    lv.add(obj("Captor", active=False, prefab="Enemy_Robot", position=p(lv.n, cx, cz),
               rotation=facing_start(lv.n, cx, cz)))
    lv.add(trigger(lv.n, "Rescue", "missincom", x, z + 1.5, "waypoint_marker", icon="ally",
                   fields={"Enemy": lv.path("Captor"), "Family": lv.path("Worker")}))
    lv.scripts.append(comp("level2condition", Man=lv.path("Worker")))
    lv.kill_all("Enemies", names)
    lv.steps.append(("enter", lv.path("Rescue"), 0))
    lv.counted += 1
    lv.steps.append(("kill", lv.path("Captor")))
    lv.counted += 1


def dino_forms(lv):
    dinos = []
    start, heading = start_point(lv.n)
    for r in range(ROBOTS):
        dinos.append(obj("Dino_%d" % r, prefab="Robot", tag="Player", active=False, position=start,
                         rotation=[0, heading, 0], components=[comp("MeshRenderer", model="beast_%d" % r),
                                                               comp("Animator", motion="beast", defaultState="idle")]
                         + dino_components(lv.n, lv.path("Dinos", "Dino_%d" % r), r), children=held_weapons()))
    lv.add(obj("Dinos", children=dinos))
    lv.scripts.append(comp("DinoLevel", dino_player=[lv.path("Dinos", "Dino_%d" % r) for r in range(ROBOTS)],
                           robot="/Robots", robot_btns=ROBOT_CANVAS + "/PlayerBtns", Map="/minmapCirlce"))


def build_meat(lv):
    dino_forms(lv)
    group, names = lv.guards()
    lv.add(obj("Meat", children=[trigger(lv.n, "Meat%d" % (i + 1), "pick_meat", *lv.placer.take(24), "sphere",
                                         size=(2, 2, 2), icon="pickup", color=(0.6, 0.2, 0.15))
                                 for i in range(lv.row["meat"])]))
    lv.steps.append(("until", 25.2))  # the dino arrives
    for i in range(lv.row["meat"]):
        lv.steps.append(("enter", lv.path("Meat", "Meat%d" % (i + 1)), 0))
    lv.counted += lv.row["meat"]
    lv.kill_all("Enemies", names)


def build_item(lv):
    group, names = lv.guards()
    x, z = lv.placer.take(24)
    lv.add(trigger(lv.n, "PowerCell", "level4rem", x, z, "power_pickup", size=(2, 2, 2), icon="pickup"))
    x, z = lv.placer.take(24)
    lv.add(figure(lv.n, "Foreman", "hostage", x, z, motion="hostage"))
    x, z = lv.placer.take(24)
    lv.add(figure(lv.n, "Worker", "hostage", x, z, motion="hostage"))
    lv.scripts.append(comp("level4condition", MAn=lv.path("Foreman"), MAn1=lv.path("Worker")))
    lv.kill_all("Enemies", names)
    lv.steps.append(("enter", lv.path("PowerCell"), 0))
    lv.counted += 1


def build_car_point(lv):
    group, names = lv.guards()
    x, z = lv.placer.take(20, gap=8)
    lv.add(figure(lv.n, "GetawayCar", "traffic_car_2", x, z, active=False))
    px, pz = lv.placer.take(32, gap=8)
    lv.add(trigger(lv.n, "Car_Point", "addEnemy", px, pz, "waypoint_marker", size=(5, 3, 5), active=False))
    lv.scripts.append(comp("level5condition", Car=lv.path("GetawayCar"), Car_Point=lv.path("Car_Point"),
                           Canves="/LevelCanvas/GetawayHint"))
    lv.kill_all("Enemies", names)
    lv.steps.append(("press", "/LevelCanvas/GetawayHint/Go"))
    lv.steps.append(("enter", lv.path("Car_Point"), 0))
    lv.counted += 1


def build_waves(lv):
    story = lv.story()
    groups = []
    kills = []
    for g, size in enumerate(lv.row["groups"]):
        robots = size // 3 + (1 if lv.n > 20 and g >= 4 else 0)
        robots = min(robots, size)
        group, names = lv.guards("Group%d" % (g + 1), soldiers=size - robots, robots=robots, active=False,
                                 prefix="G%dEnemy" % (g + 1))
        groups.append(lv.path("Group%d" % (g + 1)))
        kills.append(("Group%d" % (g + 1), names))
    lv.scripts.append(comp("Level_Enemy_ON", Enemies=groups))
    for group, names in kills:
        for name in names:
            if story and lv.counted == story[0]:
                lv.story_steps(story[1])
            lv.steps.append(("kill", lv.path(group, name)))
            lv.counted += 1
    if story and lv.counted == story[0]:
        lv.story_steps(story[1])


def build_drop(lv):
    story = lv.story()
    group, names = lv.guards()
    hx, hz = lv.placer.take(20, gap=10)
    lv.add(figure(lv.n, "Helicopter", "helicopter", hx, hz, rotation=[0, 0, 0], y=14))
    troopers = []
    for i in range(3):
        kind = "Enemy_Robot" if lv.n > 20 and i == 2 else "Enemy_Soldier"
        troopers.append(obj("Trooper%d" % (i + 1), prefab=kind, active=False,
                            position=p(lv.n, hx + (i - 1) * 3, hz + 2), rotation=facing_start(lv.n, hx, hz)))
    lv.add(obj("Drop", children=troopers))
    lv.scripts.append(comp("enemyOn", first_enemy=lv.path("Drop", "Trooper1"), second_enemy=lv.path("Drop", "Trooper2"),
                           third_enemy=lv.path("Drop", "Trooper3"), Helicopter=lv.path("Helicopter")))
    lv.steps.append(("until", 6.2))
    lv.kills_with_story("Enemies", names, story)
    for i in range(3):
        lv.steps.append(("kill", lv.path("Drop", "Trooper%d" % (i + 1))))
    lv.counted += 3


def build_keys(lv):
    group, names = lv.guards()
    keys = []
    for i in range(lv.row["keys"]):
        x, z = lv.placer.take(30)
        keys.append(trigger(lv.n, "Key%d" % (i + 1), "keyy", x, z, "key", size=(2, 2, 2), icon="pickup",
                            extra=[comp("key")]))
    lv.add(obj("Keys", children=keys))
    lv.kill_all("Enemies", names)
    for i in range(lv.row["keys"]):
        lv.steps.append(("enter", lv.path("Keys", "Key%d" % (i + 1)), 0))
    lv.counted += lv.row["keys"]


def build_tank(lv):
    group, names = lv.guards()
    lv.scripts.append(comp("Add_Enemy", Function_Call=TRANSFORMATION, Robot_Button=ROBOT_CANVAS + "/PlayerBtns",
                           Robot_Canves=ROBOT_CANVAS))
    lv.kill_all("Enemies", names)


def build_timer(lv):
    group, names = lv.guards(spread=34)
    # The countdown shows with its level, at the top below the HUD's kill counter.
    lv.add(canvas("TimerCanvas", [
        image("Back", (0.5, 1), (200, 56), (0, -290), color=(0, 0, 0), alpha=0.5),
        text("Time", "01:00", (0.5, 1), (200, 56), (0, -290), font=34, color=(1, 0.9, 0.4))], order=4))
    lv.scripts.append(comp("BonmusLevelTimer", timevalue=lv.row["seconds"], timertext=lv.path("TimerCanvas", "Time"),
                           gamehandler="/GameHandler"))
    lv.counted += len(names)  # every gangster counts; the countdown wins the level before they are all down
    lv.steps.append(("timer", lv.row["seconds"]))


def build_visit(lv):
    group, names = lv.guards()
    count = lv.row["points"]
    points = []
    for i in range(count):
        x, z = lv.placer.take(34, gap=12)
        script = "Add_Enemy1" if i % 2 else "addEnemy"
        extra = [comp("nextenemy", NextEnemyOn=lv.path("Points", "Point%d" % (i + 2)))] if i + 1 < count else []
        points.append(trigger(lv.n, "Point%d" % (i + 1), script, x, z, "waypoint_marker", size=(4, 3, 4),
                              active=None if i == 0 else False, extra=extra))
    lv.add(obj("Points", children=points))
    ax, az = lv.placer.take(30, gap=8)
    lv.add(trigger(lv.n, "AmbushZone", "mapbox", ax, az, "cube", size=(6, 3, 6), color=(0.3, 0.3, 0.3),
                   fields={"Enemies": lv.path("Ambush")}, marker=False))
    amb, amb_names = lv.guards("Ambush", soldiers=lv.row["ambush"] - lv.row["ambush"] // 3,
                               robots=lv.row["ambush"] // 3, active=False, prefix="Raider")
    lv.kill_all("Enemies", names)
    for i in range(count):
        # Add_Enemy1 points count a second after the entry; the next point shows once this one is counted.
        lv.steps.append(("enter", lv.path("Points", "Point%d" % (i + 1)), 1 if i % 2 else 0))
        lv.counted += 1
        if i == 0:
            lv.steps.append(("enter", lv.path("AmbushZone"), None))
            lv.kill_all("Ambush", amb_names)


def build_hunt(lv):
    ambulance = lv.row["vehicle"] == "ambulance"
    models = ["ambulance"] if ambulance else ["traffic_car_0", "traffic_car_1", "traffic_car_2", "police_car"]
    prefix = "HuntAmbulance" if ambulance else "HuntCar"
    cars = [hunt_vehicle(lv.n, "%s%d" % (prefix, i + 1), models[i % len(models)], lv.placer)
            for i in range(lv.row["cars"])]
    lv.add(obj("Targets", children=cars))
    if not ambulance:
        lv.scripts.append(comp("CarLevel", transformation=TRANSFORMATION, RoboCavas=ROBOT_CANVAS))
    lv.kill_all("Targets", [c["name"] for c in cars])


def build_portal(lv):
    group, names = lv.guards()
    px, pz = lv.placer.take(18, gap=8)
    ex, ez = lv.placer.take(34, gap=8)
    lv.add(obj("PortalExit", tag="new_position3", position=p(lv.n, ex, ez), rotation=facing_start(lv.n, 0, 0)))
    lv.add(trigger(lv.n, "Portal", "mission_portal", px, pz, "portal", size=(4, 4, 2), icon="objective",
                   fields={"Robots": ["/Robots/Robot_%d" % r for r in range(ROBOTS)],
                           "Animators": ["/Robots/Robot_%d" % r for r in range(ROBOTS)],
                           "Enemies": lv.path("Beyond"), "portal": lv.path("Portal")}))
    beyond = lv.row["beyond"]
    lv.guards("Beyond", soldiers=beyond - beyond // 3, robots=beyond // 3, active=False, prefix="Shade",
              spread=34)
    lv.kill_all("Enemies", names)
    lv.steps.append(("portal", lv.path("Portal")))
    lv.kill_all("Beyond", [c["name"] for c in lv.children[-1]["children"]])


def build_cage(lv):
    group, names = lv.guards()
    x, z = lv.placer.take(22, gap=6)
    lv.add(figure(lv.n, "Cage", "cage", x, z, rotation=[0, 0, 0]))
    lv.add(figure(lv.n, "Scout", "robot_1", x, z, motion="robot"))
    rx, rz = lv.placer.take(30)
    lv.add(obj("Reinforcement", prefab="Enemy_Robot", active=False, position=p(lv.n, rx, rz),
               rotation=facing_start(lv.n, rx, rz)))
    lv.scripts += [comp("cageee", Robot=lv.path("Scout"), cage=lv.path("Cage")),
                   comp("OneByOne", E1=lv.path("Reinforcement"))]
    lv.steps.append(("kill", lv.path("Enemies", names[0])))
    lv.steps.append(("kill", lv.path("Reinforcement")))
    lv.counted += 2
    lv.kill_all("Enemies", names[1:])


def build_rescue(lv):
    story = lv.story()
    group, names = lv.guards()
    families = []
    for i in range(lv.row["families"]):
        x, z = lv.placer.take(30, gap=8)
        families.append(figure(lv.n, "Family%d" % (i + 1), "hostage", x, z, motion="hostage"))
        families.append(figure(lv.n, "FamilyCar%d" % (i + 1), "traffic_car_1", x + 3, z, active=False))
        families.append(trigger(lv.n, "Reach%d" % (i + 1), "missinstate", x, z + 1.5, "waypoint_marker",
                                icon="ally", fields={"Family_CAr": lv.path("Families", "FamilyCar%d" % (i + 1))}))
    lv.add(obj("Families", children=families))
    for i in range(lv.row["families"]):
        lv.steps.append(("enter", lv.path("Families", "Reach%d" % (i + 1)), 1))  # counts a second later
        lv.counted += 1
    lv.kills_with_story("Enemies", names, story)


def build_remote(lv):
    group, names = lv.guards()
    hx, hz = lv.placer.take(26, gap=8)
    rx, rz = lv.placer.take(26)
    hut = lv.add(trigger(lv.n, "ControlHut", "keycatch", hx, hz, "building_3", size=(4, 3, 4), icon="objective",
                         fields={"remote": lv.path("Remote")}))
    hut["scale"] = [0.35, 0.35, 0.35]  # a small shed of the shop model
    lv.add(trigger(lv.n, "Remote", "REMOTE", rx, rz, "power_pickup", size=(2, 2, 2), icon="pickup", active=False))
    lv.steps.append(("enter", lv.path("ControlHut"), None))
    lv.steps.append(("enter", lv.path("Remote"), 0))
    lv.counted += 1
    lv.kill_all("Enemies", names)


def build_woman(lv):
    group, names = lv.guards()
    x, z = lv.placer.take(28, gap=6)
    lv.add(figure(lv.n, "Woman", "hostage", x, z, motion="hostage"))
    lv.add(obj("Captor", prefab="Enemy_Robot", position=p(lv.n, x + 2, z + 2), rotation=facing_start(lv.n, x, z)))
    lv.add(trigger(lv.n, "Captive", "offthis", x, z - 1.5, "waypoint_marker", icon="ally",
                   fields={"Enemy": lv.path("Captor"), "Woman": lv.path("Woman")}))
    lv.steps.append(("enter", lv.path("Captive"), None))
    lv.steps.append(("wait", 1.1))  # the captor shows himself a second later
    lv.steps.append(("kill", lv.path("Captor")))
    lv.counted += 1
    lv.kill_all("Enemies", names)


def build_clear(lv):
    story = lv.story()
    group, names = lv.guards()
    lv.kills_with_story("Enemies", names, story)


BUILDERS = {
    "staged": build_staged, "hostage": build_hostage, "meat": build_meat, "item": build_item,
    "car_point": build_car_point, "waves": build_waves, "drop": build_drop, "keys": build_keys,
    "tank": build_tank, "timer": build_timer, "visit": build_visit, "hunt": build_hunt, "portal": build_portal,
    "cage": build_cage, "rescue": build_rescue, "remote": build_remote, "woman": build_woman, "clear": build_clear,
}


_BUILT = {}


def built(n):
    if n not in _BUILT:
        lv = Level(n)
        kind = lv.row["kind"]
        if kind not in BUILDERS:
            raise ValueError("level %d: unknown kind %r" % (n, kind))
        BUILDERS[kind](lv)
        add_hazards(lv)
        if lv.row.get("story") and not any(c["class"] == "Story" for c in lv.scripts):
            raise ValueError("level %d: kind %r has no story interlude" % (n, kind))
        _BUILT[n] = lv
    return _BUILT[n]


def add_hazards(lv):
    """The district's hunt or traffic and its hazards, around what the objectives took."""
    place = lv.row["place"]
    ox, oz = origin(lv.n)
    buildings, props = district_props(lv.n)
    room = Clearance(lv.n, [xz for xz, _ in (BRIDGE_SPOTS if place == "bridge" else SPOTS)], lv.placer.buildings,
                     prop_footprints(props, ox, oz), lv.placer.taken, place == "bridge")
    for child in decorate_level(lv.n, lv.path(), lambda x, z, y=0: p(lv.n, x, z, y), room, place == "bridge"):
        lv.add(child)


def level_target(n):
    return built(n).counted


def objectives(n):
    """What a player does to win level n, in order (see write_level_scenarios.py)."""
    return built(n).steps


def level(n):
    lv = built(n)
    start, heading = start_point(n)
    buildings, props = district_props(n)
    ground = prop(n, "Ground", "cube", 0, 0, y=-0.49, scale=[110, 1, 110],
                  color=DISTRICTS[lv.row["place"]]["ground"])
    components = [comp("level_setting", enemies=lv.counted, Position=lv.path("StartPoint"))] + lv.scripts + [
        nav_surface()]
    return obj("Level%d" % n, active=False, components=components,
               children=[obj("StartPoint", position=start, rotation=[0, heading, 0]),
                         ground, obj("Buildings", children=buildings), obj("Props", children=props)]
               + lv.children)


def cutscene(n):
    """A flight from high behind the start point over the district to the fighting area."""
    start, heading = start_point(n)
    ox, oz = origin(n)
    a = math.radians(heading)
    back = [round(start[0] - 22 * math.sin(a), 1), 26, round(start[2] - 22 * math.cos(a), 1)]
    side = 1 if n % 2 else -1
    end = [round(ox + side * 28 * math.cos(a), 1), 14, round(oz - side * 28 * math.sin(a), 1)]
    return obj("CutScene%d" % n, active=False, components=[comp(
        "CutsceneFlyover", camera="/CutsceneCamera", **{"from": back}, to=end,
        lookAt=[ox, 0, oz], duration=18)])


def briefings():
    return [row(n)["briefing"] for n in range(1, LEVELS + 1)]
