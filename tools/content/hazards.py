"""The hazards, targets and movers placed in the district levels: the navigation mesh of every level,
the patrolling vehicles of the car and ambulance hunts, traffic on the district's roads, water that
drowns the player, pits that kill enemies and burning buses that leave coins.

Everything here is placed after the level's objectives, around what they took: clear of the district's
start points, its buildings and props, and every enemy, pickup and trigger of the level, so a hazard
never sits on an objective spot or changes what the level counts.
"""
import math
import random

from pickups_in_levels import place_in_level
from scene_kit import comp, obj

# Level numbers of the hunts; every hit on one of their patrolling vehicles counts a point as well.
CAR_HUNTS = (12, 32)
AMBULANCE_HUNTS = (15, 35)
HUNT_VEHICLES = 3

# Routes, from the district's origin: inside the ring of buildings and away from the start corners.
ROUTE = [(28, 0), (0, 28), (-28, 0), (0, -28)]
HUNT_ROUTE = [(24, 4), (4, 24), (-24, -4), (-4, -24), (0, 0)]
# The bridge's deck is 24 m wide: its traffic keeps to the road, its hazards to the deck.
BRIDGE_ROUTE = [(-5, -38), (5, -14), (-5, 14), (5, 38)]
BRIDGE_HALF_WIDTH = 11
# The district's ground is 110 m across.
GROUND_HALF = 53


def nav_surface(ground="/Ground"):
    """The level's navigation mesh, built from the scene's ground and the level's buildings. The district's
    own objects already span its ground, so a narrow margin covers it and keeps the build short."""
    return comp("NavSurface", ground=ground, margin=6)


def route(name, at, points):
    """Waypoints for patrols, as children of one object."""
    return obj(name, children=[obj("Waypoint%d" % (i + 1), position=at(x, z)) for i, (x, z) in enumerate(points)])


def patrol_vehicle(name, prefab, position, waypoint_paths, speed=5, yaw=0):
    return obj(name, prefab=prefab, position=position, rotation=[0, yaw, 0],
               components=[comp("Patrolligpoints", waypoints=waypoint_paths, speed=speed, StoppingDistance=2,
                                sequenced=False)])


def patrol(level_path, at, group, points, prefab, label, count, first, speeds):
    """A route and `count` vehicles on it, the first standing at point `first`, the others further on."""
    paths = ["%s/%s/Route/Waypoint%d" % (level_path, group, i + 1) for i in range(len(points))]
    vehicles = []
    for i in range(count):
        x, z = points[(first + i) % len(points)]
        nx, nz = points[(first + i + 1) % len(points)]
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 1)
        vehicles.append(patrol_vehicle("%s%d" % (label, i + 1), prefab, at(x, z), paths, speed=speeds[i % len(speeds)],
                                       yaw=yaw))
    return obj(group, children=[route("Route", at, points)] + vehicles)


def hunt(level_path, at, prefab, label):
    """Hunt vehicles patrolling the district at random; each hit on one counts."""
    return patrol(level_path, at, "Hunt", HUNT_ROUTE, prefab, label, HUNT_VEHICLES, 0, (4, 5, 6))


def traffic(level_path, at, n, bridge):
    """Two traffic cars driving at random round the district's roads."""
    points = BRIDGE_ROUTE if bridge else ROUTE
    first = 1 if bridge else n % len(points)  # on the bridge, the inner points: the ends are its start points
    return patrol(level_path, at, "Traffic", points, "TrafficCar", "TrafficCar", 2, first, (6,))


# Flat or long props that hazards may stand next to or on.
FLAT_PROPS = ("Road", "Path", "Deck", "River", "Water", "Track", "Street", "Avenue", "Helipad", "Edge", "Rail")


def prop_footprints(props, ox, oz):
    """(x, z, radius) from the district's origin of every prop that takes room on the ground."""
    out = []
    for o in props:
        if o["name"].rstrip("0123456789") in FLAT_PROPS:
            continue
        model = next(c["fields"]["model"] for c in o["components"] if c["class"] == "MeshRenderer")
        sx, _, sz = o.get("scale") or [1, 1, 1]
        r = max(sx, sz) / 2 if model in ("cube", "cylinder") else 1.5 * max(sx, sz)
        out.append((o["position"][0] - ox, o["position"][2] - oz, r))
    return out


class Clearance:
    """Finds room for hazards in a district, away from what is already there."""

    def __init__(self, n, starts, buildings, props, taken, bridge):
        self.rng = random.Random(n * 104729)
        self.starts = starts
        self.buildings = buildings
        self.props = props
        self.taken = list(taken)
        self.bridge = bridge

    def spot(self, radius, near=8.0, far=44.0):
        """A point whose circle of `radius` keeps clear of starts, buildings, props and objectives."""
        for _ in range(600):
            a = self.rng.uniform(0, 2 * math.pi)
            r = self.rng.uniform(near, far)
            x, z = r * math.sin(a), r * math.cos(a)
            if self.bridge:
                x = self.rng.uniform(-BRIDGE_HALF_WIDTH + radius, BRIDGE_HALF_WIDTH - radius)
            if max(abs(x), abs(z)) + radius > GROUND_HALF:
                continue
            if any(math.hypot(x - a_, z - b_) < radius + 14 for a_, b_ in self.starts):
                continue
            if any(math.hypot(x - a_, z - b_) < radius + 9 for a_, b_ in self.buildings):
                continue
            if any(math.hypot(x - a_, z - b_) < radius + r_ + 2 for a_, b_, r_ in self.props):
                continue
            if any(math.hypot(x - a_, z - b_) < radius + 7 for a_, b_ in self.taken):
                continue
            self.taken.append((x, z))
            return round(x, 1), round(z, 1)
        raise ValueError("no room left in the district for a hazard")


def hazards(n, at, room):
    """Water that drowns the player, a pit that kills enemies, and a burning bus that leaves coins when it
    is shot (with the bomb whose blast it plays)."""
    found = []
    if n % 3 == 1:
        x, z = room.spot(5.5, near=12)
        found.append(obj("Bomb", tag="bomb", position=at(x, z),
                         components=[comp("AudioSource", clip="explosion", spatial=True)]))
        found.append(obj("BurningBus", prefab="BurningBus", position=at(x, z), rotation=[0, 15 + n * 7 % 60, 0]))
    if n % 4 == 3:
        x, z = room.spot(5, near=16)
        found.append(obj("Water", prefab="Water", position=at(x, z, 0.05), scale=[7, 0.1, 7]))
    if n % 6 == 4:
        x, z = room.spot(4, near=20)
        found.append(obj("KillZone", prefab="KillZone", position=at(x, z, 0.05), scale=[6, 0.1, 6]))
    return obj("Hazards", children=found) if found else None


def decorate_level(n, level_path, at, room, bridge):
    """The level's hunt or traffic and its hazards, as children of its root. `at(x, z[, y])` gives a
    point of the district from its origin; `room` is the district's Clearance."""
    children = []
    # Hazards keep off the roads the vehicles drive.
    room.taken += HUNT_ROUTE if n in CAR_HUNTS + AMBULANCE_HUNTS else BRIDGE_ROUTE if bridge else ROUTE
    if n in CAR_HUNTS:
        children.append(hunt(level_path, at, "HuntCar", "HuntCar"))
    elif n in AMBULANCE_HUNTS:
        children.append(hunt(level_path, at, "Ambulance", "Ambulance"))
    else:
        children.append(traffic(level_path, at, n, bridge))
    extra = hazards(n, at, room)
    if extra:
        children.append(extra)
    children += place_in_level(n, level_path, at, room, bridge)
    return children
