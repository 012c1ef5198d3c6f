"""The pickups, parked cars, spawners and movers strewn over the district levels, richer as the campaign goes on.

Health and power orbs lie in most levels; the robot's attack pickups appear from the level where their attack is
first met; guard spawners, parked cars that leave a wreck and an ambush behind and gun caches that release one are
kept to the levels won by kills (anything tagged "Enemy" that dies counts toward the level's counter); scenery that
a rocket knocks out, drifting crates and a scout that crosses the sky dress the districts.

Every spot comes from the district's Clearance, so nothing lands on a start point, a building, a prop, a road or an
objective.
"""
from scene_kit import comp, obj

# The HUD buttons the attack pickups reveal (player_powers.py makes them).
POWER_BUTTONS = "/HUD/PowerButtons/"
WOLF_BUTTON = POWER_BUTTONS + "MissileButton"
ATTACK_BUTTON = POWER_BUTTONS + "DoubleShotButton"
FIRE_BUTTON = POWER_BUTTONS + "FirePowerButton"
TURRET_BUTTON = POWER_BUTTONS + "DragonShotButton"

BLAST_BUTTON = POWER_BUTTONS + "Blast_%d"

# Levels won by killing enemies where guards come in on the way (the other kill levels, 6 and 40, keep to their
# own enemies).
KILL_LEVELS = (17, 20, 26, 34)
# Kill levels with a gun cache; the last waves level has enough guards without one.
GUN_CACHE_LEVELS = (20, 26)
# Kill levels with a gang's kiosk to bring down.
KIOSK_LEVELS = (20, 34)
# The tank missions: the robot's power charges are no use there.
TANK_LEVELS = (9, 29)
# The dinosaur levels: their forms pick up a weapon.
WEAPON_LEVELS = (3, 21)
# Levels with a fuel truck to blow up by remote: its blast counts like a kill.
FUEL_TRUCK_LEVELS = (17, 26)


class NoRoom(Exception):
    """The district has no room left for a piece; the level goes without it."""


def spot(room, radius, near=8.0):
    """A free point of the district, nearer the start if the wished distance has no room left."""
    for r, n in ((radius, near), (radius, 8.0), (min(radius, 1.5), 6.0)):
        try:
            return room.spot(r, near=n)
        except ValueError:
            continue
    raise NoRoom()


def free(room, radius=1.5):
    """The one free spot of a small pickup, or none when the district is full."""
    try:
        return [spot(room, radius)]
    except NoRoom:
        return []


SPIN = comp("vRotateObject", rotationSpeed=[0, 90, 0])


def orb(name, at, x, z, tag=None, script=None, color=(0.9, 0.6, 0.2), fields=None):
    """A glowing orb with a trigger volume, turning on the spot."""
    components = [comp("MeshRenderer", model="power_pickup", material="glow", color=list(color)),
                  comp("SphereCollider", isTrigger=True, radius=0.8, center=[0, 0.6, 0]), SPIN]
    if script:
        components.append(comp(script, **(fields or {})))
    return obj(name, tag=tag, position=at(x, z), components=components)


# The orbs that reveal an attack button or fire a skill of the robot at once: from the first level on, in every
# level whose number leaves the remainder when divided by the step.
ATTACK_ORBS = [
    # first, step, remainder, name, the orb's script or tag and look
    (4, 4, 0, "WolfPickup", dict(script="wolf", color=(1.0, 0.45, 0.2), fields={"Wolf_btn": WOLF_BUTTON})),
    (5, 4, 1, "AttackPickup", dict(script="attack", color=(0.3, 0.7, 1.0), fields={"E_Attack": ATTACK_BUTTON})),
    (8, 4, 2, "FirePickup", dict(script="fireAttack", color=(1.0, 0.25, 0.1), fields={"FireAttack": FIRE_BUTTON})),
    # The robots carry the Turret behaviour: this orb is taken by its tag.
    (10, 5, 0, "TurretPickup", dict(tag="Turret", color=(0.5, 1.0, 0.4))),
    (7, 6, 1, "WolfSkillPickup", dict(script="wolff", color=(0.8, 0.8, 0.8))),
    (9, 6, 3, "CrowSkillPickup", dict(script="crow", color=(0.25, 0.2, 0.35))),
    # Taken by the robot's powersss behaviour through its tag.
    (3, 3, 0, "PowerOrb", dict(tag="Power", color=(0.9, 0.9, 0.3))),
]


def attack_pickups(n, at, room):
    """The level's attack orbs, in the table's order."""
    found = []
    for first, step, remainder, name, kind in ATTACK_ORBS:
        if n >= first and n % step == remainder:
            for x, z in free(room):
                found.append(orb(name, at, x, z, **kind))
    return found


def pickups(n, level_path, at, room):
    """Health, power charge and skill pickups; the attack orbs; a weapon for the dinosaur forms."""
    found = []
    health = power = None
    if n >= 2:
        for x, z in free(room):
            health = obj("HealthPickup", prefab="Pickup_Health", position=at(x, z), components=[SPIN])
            found.append(health)
    if n >= 3 and n % 2 == 1 and n not in TANK_LEVELS:
        for x, z in free(room):
            power = obj("PowerPickup", prefab="Pickup_Power", position=at(x, z))
            found.append(power)
    if n >= 6 and n % 3 == 0:
        for x, z in free(room):
            found.append(obj("SkillPickup", prefab="Pickup_Skill", position=at(x, z), components=[SPIN]))
    if n in WEAPON_LEVELS:
        for x, z in free(room):
            found.append(obj("WeaponPickup", tag="Weapon", position=at(x, z, 0.4), components=[
                comp("MeshRenderer", model="cube", color=[0.3, 0.3, 0.35]), comp("BoxCollider", isTrigger=True,
                                                                                    size=[1.6, 1.6, 1.6]),
                comp("Weapon_Number", Number=1 + n % 3)]))
    found += attack_pickups(n, at, room)
    if health and power:
        # The orbs leave the mini-map once the first enemy of the level is down.
        found.append(obj("PickupMarkers", components=[comp(
            "IconDestroy", Bottle1="%s/Pickups/PowerPickup" % level_path,
            Health="%s/Pickups/HealthPickup" % level_path, IconOff=1)]))
    return obj("Pickups", children=found) if found else None


def guard_spawn(name, position, shown=False):
    """Where a guard comes into the level when this object is shown (hidden as authored unless `shown`, for a
    group hidden as a whole). The guard is spawned at the scene's root, like every guard of the posts: the level's
    target counts what its root holds, and a guard that comes in on the way is a kill to spare."""
    return obj(name, active=None if shown else False, position=position,
               components=[comp("EnemySpawner", Enemey="prefab:Enemy_Guard")])


def parked_car(n, level_path, at, room):
    """A parked car that the player's shots wreck; an ambushing guard jumps out of it."""
    x, z = spot(room, 3.5, near=14)
    group = "%s/Ambush" % level_path
    return obj("Ambush", children=[
        obj("ParkedCar", position=at(x, z), rotation=[0, 30 + n * 13 % 120, 0], components=[
            comp("MeshRenderer", model="traffic_car_2", color=[0.55, 0.2, 0.15]),
            comp("BoxCollider", isTrigger=True, size=[2.2, 2.0, 4.8], center=[0, 1.0, 0]),
            comp("destroycar", spawnCar="prefab:Wreck", Enemy=group + "/AmbushGuard")]),
        guard_spawn("AmbushGuard", at(x, z))])


def fuel_truck(n, level_path, at, room):
    """A fuel truck the player blows up with the remote: standing at it shows the blast button."""
    x, z = spot(room, 3.5, near=14)
    group = "%s/FuelTruck/" % level_path
    turn = [0, 60 + n * 11 % 90, 0]
    return obj("FuelTruck", children=[
        obj("Truck", position=at(x, z), rotation=turn, components=[
            comp("MeshRenderer", model="traffic_car_2", color=[0.85, 0.55, 0.1]),
            comp("BoxCollider", isTrigger=True, size=[4, 2.5, 6.5], center=[0, 1.0, 0]),
            comp("CarHealth_dec", On_Object=group + "Truck", Off_Object=group + "TruckWreck",
                 Blast_particles=group + "TruckBlast", Blastbutton=BLAST_BUTTON % n, blast=group + "TruckBlast",
                 remote=group + "Truck/Remote", btn1=BLAST_BUTTON % n)],
            children=[obj("Remote", position=[0, 2.3, 0], scale=[0.3, 0.3, 0.3], components=[
                comp("MeshRenderer", model="sphere", material="glow", color=[1.0, 0.2, 0.2])])]),
        obj("TruckWreck", prefab="Wreck", active=False, position=at(x, z), rotation=turn),
        obj("TruckBlast", position=at(x, z, 1), components=[
            comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2, rate=0, burst=40, lifetime=1.2,
                 speed=7, spread=80, size=0.8, gravity=-1, color=[1.0, 0.7, 0.2], colorEnd=[0.3, 0.3, 0.3]),
            comp("AudioSource", clip="explosion", spatial=True)])])


def kiosk(n, level_path, at, room):
    """A gang's kiosk that twenty shots or one rocket bring down; its fall counts like a kill."""
    x, z = spot(room, 3, near=14)
    group = "%s/Kiosk/" % level_path
    turn = [0, n * 23 % 180, 0]
    return obj("Kiosk", children=[
        obj("Shop", position=at(x, z), rotation=turn, components=[
            comp("MeshRenderer", model="cube", color=[0.3, 0.5, 0.7]),
            comp("BoxCollider", isTrigger=True, size=[1, 1, 1], center=[0, 0.5, 0]), comp("MiniMapMarker", icon="target"),
            comp("Shop_blaster", On_shop=group + "Shop", Off_shop=group + "ShopRuin", Blast_particles=group + "ShopBlast",
                 glow_particles=group + "ShopGlow", blast=group + "ShopBlast")], scale=[4, 3, 3]),
        obj("ShopRuin", active=False, position=at(x, z), rotation=turn, scale=[4, 0.8, 3],
            components=[comp("MeshRenderer", model="cube", color=[0.2, 0.2, 0.2])]),
        obj("ShopBlast", position=at(x, z, 1.5), components=[
            comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2, rate=0, burst=50, lifetime=1.2,
                 speed=8, spread=80, size=0.9, gravity=-1, color=[1.0, 0.7, 0.2], colorEnd=[0.3, 0.3, 0.3]),
            comp("AudioSource", clip="explosion", spatial=True)]),
        obj("ShopGlow", position=at(x, z, 1.5), components=[
            comp("ParticleSystem", playOnAwake=False, loop=True, duration=0.3, rate=40, burst=0, lifetime=0.3,
                 speed=2, spread=180, size=0.5, gravity=0, color=[0.6, 0.9, 1.0], colorEnd=[0.2, 0.4, 1.0])])])


def gun_cache(n, level_path, at, room, robot_missions):
    """A gun on the ground that, once taken, brings out the guards waiting around it."""
    x, z = spot(room, 4, near=16)
    script = "Gun_Scripts_Robot" if robot_missions else "gun_scripts"
    path = "%s/GunCache" % level_path
    return obj("GunCache", children=[
        obj("Gun", position=at(x, z, 0.3), components=[
            comp("MeshRenderer", model="cube", color=[0.15, 0.15, 0.15]), SPIN,
            comp("BoxCollider", isTrigger=True, size=[1.8, 1.6, 1.8]),
            comp("MiniMapMarker", icon="pickup"), comp(script, Enemies=path + "/CacheGuards")]),
        obj("CacheGuards", active=False, children=[guard_spawn("CacheGuard1", at(x + 4, z + 2), True),
                                                   guard_spawn("CacheGuard2", at(x - 4, z - 2), True)])])


def spawner(at, room):
    """A guard post that sends one guard into the level as it begins."""
    x, z = spot(room, 2, near=18)
    return obj("GuardPost", position=at(x, z), components=[
        comp("MeshRenderer", model="cylinder", color=[0.4, 0.2, 0.2]), comp("EnemySpawner", Enemey="prefab:Enemy_Guard"),
        comp("AutoSetRotation", rotationSet=[0, 45, 0])], scale=[1.5, 0.2, 1.5])


def billboard(n, at, room):
    """A billboard that a rocket knocks flat for a moment and a coin prize for hitting it."""
    x, z = spot(room, 2.5, near=12)
    return obj("Billboard", tag="Environment", position=at(x, z, 2), rotation=[0, n * 37 % 180, 0], components=[
        comp("MeshRenderer", model="cube", color=[0.9, 0.85, 0.3]), comp("BoxCollider", isTrigger=True,
                                                                         size=[1, 1, 1]),
        comp("ENV_Again")], scale=[4, 2.5, 0.3])


def campfire(at, room):
    """A fire that burns on in a corner of the district."""
    x, z = spot(room, 2, near=20)
    return obj("Campfire", position=at(x, z), components=[
        comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, rate=30, burst=0, lifetime=0.8, speed=2,
             spread=20, size=0.5, gravity=-1, color=[1.0, 0.7, 0.2], colorEnd=[0.6, 0.1, 0.0]),
        comp("partical_trigger"), comp("firepartical")])


def crates(n, at, room):
    """A crate pushed off its stack as the level begins."""
    x, z = spot(room, 2.5, near=14)
    return obj("Crate", position=at(x, z, 1.5), components=[
        comp("MeshRenderer", model="cube", color=[0.55, 0.4, 0.2]), comp("BoxCollider", size=[1, 1, 1]),
        comp("Rigidbody", mass=20), comp("AutoAddForce", force=60, direction=[0, 0, -1])], scale=[1.2, 1.2, 1.2])


def sky_traffic(n, level_path, at):
    """A scout that flies over the district to the far corner, looking back at the start, and a balloon that
    drifts off with the wind."""
    return [
        obj("Scout", position=at(-30, -30, 18), components=[
            comp("MeshRenderer", model="cube", color=[0.3, 0.3, 0.4]), comp("MovingLookingEvent", onMoving=True,
                                                                            onLooking=True, lockYAngle=True,
                                                                            stopWhenReach=True, moveSpeed=4,
                                                                            lookSpeed=2,
                                                                            destinationPosition=at(30, 30, 18),
                                                                            lookAtObject=level_path + "/StartPoint")],
            scale=[1.5, 0.4, 1.5], children=[obj("Rotor", position=[0, 0.8, 0], scale=[2.5, 0.1, 0.3], components=[
                comp("MeshRenderer", model="cube", color=[0.1, 0.1, 0.1]),
                comp("vRotateObject", rotationSpeed=[0, 720, 0])])]),
        obj("Balloon", position=at(0, 0, 30), components=[
            comp("MeshRenderer", model="sphere", color=[0.9, 0.3, 0.3]),
            comp("MoveObject", MovementDirection=[[0.6, 0, 0.3], [-0.5, 0, 0.4], [0.2, 0, -0.6]])],
            scale=[3, 3.5, 3]),
    ]


def optional(make, *args):
    """The piece `make` builds, or nothing when the district is full."""
    try:
        return [make(*args)]
    except NoRoom:
        return []


def place_in_level(n, level_path, at, room, bridge):
    """What the level gets from this module, as children of its root."""
    children = []
    found = pickups(n, level_path, at, room)
    if found:
        children.append(found)
    if n in KILL_LEVELS:
        children += optional(spawner, at, room)
        children += optional(parked_car, n, level_path, at, room)
        if n in FUEL_TRUCK_LEVELS:
            children += optional(fuel_truck, n, level_path, at, room)
        if n in KIOSK_LEVELS:
            children += optional(kiosk, n, level_path, at, room)
        if n in GUN_CACHE_LEVELS:
            children += optional(gun_cache, n, level_path, at, room, n >= 26)
    props = []
    if n >= 5 and n % 5 in (0, 3):
        props += optional(billboard, n, at, room)
    if n % 7 == 2:
        props += optional(campfire, at, room)
    if n >= 4 and n % 6 == 5 and not bridge:
        props += optional(crates, n, at, room)
    if n % 8 == 6:
        props += sky_traffic(n, level_path, at)
    if props:
        children.append(obj("Dressing", children=props))
    return children
