"""The hazards, targets and movers placed in the levels: the navigation mesh of
every level, the car and ambulance hunts, and patrols on their routes."""
from scene_kit import comp, obj

# Level numbers of the hunts; their vehicles count a point for every hit.
CAR_HUNTS = (12, 32)
AMBULANCE_HUNTS = (15, 35)
HUNT_VEHICLES = 3


def nav_surface(ground="/Ground"):
    """The level's navigation mesh, built from the scene's ground and the level's buildings."""
    return comp("NavSurface", ground=ground, margin=30)


def route(name, points):
    """Waypoints for patrols, as children of one object."""
    return obj(name, children=[obj("Waypoint%d" % (i + 1), position=p) for i, p in enumerate(points)])


def patrol_vehicle(name, prefab, position, waypoint_paths, speed=5, yaw=0):
    return obj(name, prefab=prefab, position=position, rotation=[0, yaw, 0],
               components=[comp("Patrolligpoints", waypoints=waypoint_paths, speed=speed, StoppingDistance=2,
                                sequenced=False)])


def hunt(level_path, prefab, label):
    """A route along the road and vehicles patrolling it at random."""
    points = [[-8, 0, 6], [8, 0, 6], [8, 0, 40], [-8, 0, 40], [0, 0, 62]]
    paths = ["%s/Hunt/Route/Waypoint%d" % (level_path, i + 1) for i in range(len(points))]
    vehicles = [patrol_vehicle("%s%d" % (label, i + 1), prefab, points[(i * 2 + 1) % len(points)], paths,
                               speed=4 + i)
                for i in range(HUNT_VEHICLES)]
    return obj("Hunt", children=[route("Route", points)] + vehicles)


def traffic(level_path, n):
    """Two traffic cars driving at random between the ends of the road and the level's sides."""
    points = [[-6, 0, -8], [6, 0, 70], [-40, 0, 30], [40, 0, 30]]
    paths = ["%s/Traffic/Route/Waypoint%d" % (level_path, i + 1) for i in range(len(points))]
    cars = [obj("TrafficCar%d" % (i + 1), prefab="TrafficCar", position=points[(i + n) % len(points)],
                components=[comp("Patrolligpoints", waypoints=paths, speed=6, StoppingDistance=2,
                                 sequenced=False)])
            for i in range(2)]
    return obj("Traffic", children=[route("Route", points)] + cars)


def hazards(n):
    """Water that drowns the player and a pit that kills enemies, at the level's edges, and a
    burning bus by the road that leaves coins when it is shot (with the bomb whose blast it plays)."""
    found = []
    if n % 3 == 1:
        found.append(obj("Bomb", tag="bomb", position=[14, 0, 28],
                         components=[comp("AudioSource", clip="explosion", spatial=True)]))
        found.append(obj("BurningBus", prefab="BurningBus", position=[14, 0, 28], rotation=[0, 15, 0]))
    if n % 4 == 3:
        found.append(obj("Water", prefab="Water", position=[-52, 0.05, 20 + (n % 3) * 10], scale=[14, 0.1, 24]))
    if n % 6 == 4:
        found.append(obj("KillZone", prefab="KillZone", position=[52, 0.05, 40], scale=[10, 0.1, 10]))
    return obj("Hazards", children=found) if found else None


def decorate_level(n, root):
    """Adds the level's navigation mesh and its hazards to level root n; returns the root."""
    root.setdefault("components", []).append(nav_surface())
    path = "/Levels/" + root["name"]
    if n in CAR_HUNTS:
        root["children"].append(hunt(path, "HuntCar", "HuntCar"))
    elif n in AMBULANCE_HUNTS:
        root["children"].append(hunt(path, "Ambulance", "Ambulance"))
    elif n % 2 == 0:
        root["children"].append(traffic(path, n))
    extra = hazards(n)
    if extra:
        root["children"].append(extra)
    return root
