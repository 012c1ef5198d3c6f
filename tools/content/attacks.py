"""The player's attack buttons on each form's canvas, and the object carrying the attack controller.

The *_attack_buttons() functions return UI objects for the form canvases (forms.py places them).
Each object the attack controller refers to carries a marker naming its field; attacks_object(scene_objects)
finds the marked objects wherever they were placed, points the controller's fields at their paths and drops
the markers. A field whose object is not in the scene stays empty (the controller skips it).
"""
import sys

from scene_kit import button, canvas, comp, obj, stretch, text

ROBOTS = 4
ROOT = "/Attacks"
_MARK = "_attacks_field"

# The robot models (per robot) and the drone, placed by the mission scene and forms.py.
ROBOT_PATHS = ["/Robots/Robot_%d" % r for r in range(ROBOTS)]
DRONE_PATH = "/Forms/Drone"

# Button places, from the bottom-right corner: around the fire button under the right thumb, below the row of
# form buttons (forms.py).
_MAIN = (-270, 190)
_SECOND = (-200, 300)
_THIRD = (-80, 300)
_SIZE = (100, 100)
_ICONS = {"POWER": "icon_power", "MISSILE": "icon_missile", "ROCKET": "icon_missile", "BLAST": "icon_blast",
          "FIRE": "icon_fire", "SHOOT": "icon_fire"}
_CHARGE_COLOR = (0.85, 0.35, 0.1)
_PLAIN_COLOR = (0.2, 0.45, 0.9)
_POWER_COLOR = (0.55, 0.3, 0.9)


def _marked(o, field):
    o[_MARK] = field
    return o


def _button(field, label, op, place, color=_CHARGE_COLOR, name=None):
    return _marked(button(name or field, label, "Attacks." + op, (1, 0), _SIZE, place, color=color, target=ROOT,
                          font=18, icon=_ICONS.get(label)), field)


def _plain_button(name, label, op, place, color=_PLAIN_COLOR):
    # Not referred to by the controller: only its click matters.
    return button(name, label, "Attacks." + op, (1, 0), _SIZE, place, color=color, target=ROOT, font=18,
                  icon=_ICONS.get(label))


def _count(field, place):
    # The charge left, at the top-right corner of its button.
    return _marked(text(field, "0", (1, 0), (50, 36), (place[0] + 38, place[1] + 38), font=26,
                        color=(1, 0.9, 0.3)), field)


def _rocket(field, missile_field, label, op, place):
    # The rocket button is shown while its charge lasts; the missile button inside it is locked by the cool-down.
    return _marked(obj(field, children=[_button(missile_field, label, op, place)]), field)


def robot_attack_buttons():
    return [
        _button("Button", "POWER", "Power1", _SECOND, color=_POWER_COLOR), _count("Power_Counts", _SECOND),
        _button("Button2", "MISSILE", "specialattack", _MAIN), _count("counts", _MAIN),
        _plain_button("Power2Button", "BLAST", "power2", _THIRD, color=_POWER_COLOR),
    ]


def car_attack_buttons():
    return [_button("carButtonMissile", "MISSILE", "carSpecialAttack", _MAIN)]


def tank_attack_buttons():
    return [_rocket("Car_Rocket_Button", "tankButtonMissile", "ROCKET", "tankSpecialAttack", _MAIN),
            _count("count_TAnks", _MAIN)]


def ufo_attack_buttons():
    return [
        _button("UFO_btn_missile", "MISSILE", "UFOspecialattack", _MAIN),
        _rocket("UFO_Rocket_Button", "UFO_btn_missile1", "FIRE", "UFOspecialattack1", _SECOND),
        _count("UFO_Power_Counts", _SECOND),
        _plain_button("UFO_ShootButton", "SHOOT", "UFO_shoot", _THIRD),
    ]


def drone_attack_buttons():
    return [
        _rocket("JEt_Rocket_Button", "Jet_btn_missile", "MISSILE", "Jetspecialattack", _MAIN),
        _count("JET_Power_Counts", _MAIN),
        _plain_button("Drone_ShootButton", "SHOOT", "Drone_shoot", _SECOND),
    ]


def dino_attack_buttons():
    return [_plain_button("Dino_ShootButton", "BITE", "Dino_shoot", _MAIN, color=_CHARGE_COLOR),
            _plain_button("Dino_Shoot2Button", "ROAR", "Dino_shoot2", _SECOND)]


def spider_attack_buttons():
    return [_button("SpiderButtonMissile", "MISSILE", "SpiderSpecialattack", _MAIN)]


def heli_attack_buttons():
    return [_button("Heli_btn_missile", "MISSILE", "Helispecialattack", _MAIN),
            _plain_button("Heli_ShootButton", "SHOOT", "Heli_shoot", _SECOND)]


def ball_attack_buttons(dash_target="/Forms/CreatureForms"):
    """The ball's attack group (hidden while the ball burns): its fire and its dash."""
    return [_marked(obj("ballcanves", children=[
        _button("Button3", "FIRE", "ball_attack", _MAIN),
        button("Dash", "DASH", "ballrotation.fastmovefuncation", (1, 0), _SIZE, _SECOND, color=_POWER_COLOR,
               target=dash_target)]), "ballcanves")]


def bike_attack_buttons():
    return [_rocket("Bike_Rocket_Button", "bikeButtonMissile", "ROCKET", "bikeSpecialAttack", _MAIN),
            _count("Bike_Power_Counts", _MAIN)]


# The tagged muzzle and effect points each form model carries (local positions), as muzzle_points(form) gives them.
FORM_POINTS = {
    "robot": [("Power1", (0, 1.2, 1.4)), ("Power2", (-0.45, 1.3, 0.8)), ("Power3", (0.45, 1.3, 0.8)),
              ("Shoot", (-0.45, 1.5, 1.0)), ("Shoot5", (0.45, 1.5, 1.0)), ("tank_direction_robot", (0, 1.5, 0)),
              ("particle_Obj_1", (0, 0.05, 2.5)), ("particle_Obj_2", (0.4, 1.5, 1.2))],
    "car": [("PowerCar", (-0.8, 1.0, 1.6)), ("PowerCar1", (0.8, 1.0, 1.6))],
    "tank": [("TankPower", (-0.9, 1.6, 1.4)), ("TankPower1", (0.9, 1.6, 1.4))],
    "bike": [("bike_missile1", (-0.4, 0.9, 1.0)), ("bike_missile2", (0.4, 0.9, 1.0))],
    "drone": [("JetPower", (0, -0.3, 1.2)), ("B_Shoot1", (-0.6, 0, 1.0)), ("B_Shoot2", (0.6, 0, 1.0)),
              ("JetMove", (0, 0, 0))],
    "ufo": [("UFO_Power", (0, -0.4, 1.6)), ("UFO_Power1", (0, 0.2, 1.8)), ("UFO_Shoot1", (-1.0, 0, 1.4)),
            ("UFO_Shoot2", (1.0, 0, 1.4)), ("JETMOVEFIRE", (0, 0, 0))],
    "heli": [("HeliPower", (0, 0.4, 1.8)), ("H_Shoot1", (-0.5, 0.6, 1.5)), ("H_Shoot2", (0.5, 0.6, 1.5)),
             ("JetMove", (0, 1, 0))],
    "spider": [("PowerSpider", (-0.3, 1.0, 1.5)), ("PowerSpider1", (0.3, 1.0, 1.5))],
    "dino": [("D_Shoot1", (-0.25, 1.6, 2.0)), ("D_Shoot2", (0.25, 1.6, 2.0)), ("D_Shoot3", (0, 1.4, 2.2)),
             ("Dragion", (0, 2, 0))],
    "ball": [("ball_Power", (0, 0.9, 1.5)), ("ball_Power2", (0, 1.4, 1.5)), ("Tank_direction_Ball", (0, 0.9, 0))],
    "beast": [("Lion", (0, 1.2, 0))],
}


def muzzle_points(form):
    """Children for a form model: the points the attack controller finds by their tags."""
    return [obj(tag, tag=tag, position=list(pos)) for tag, pos in FORM_POINTS[form]]


def _exists(objects, path):
    names = path.strip("/").split("/")
    for name in names:
        match = next((o for o in objects if o["name"] == name), None)
        if match is None:
            return False
        objects = match.get("children", [])
    return True


def _find_marked(objects, parent_path, found):
    for o in objects:
        path = parent_path + "/" + o["name"]
        field = o.pop(_MARK, None)
        if field is not None and field not in found:
            found[field] = path
        _find_marked(o.get("children", []), path, found)


def _sound(name, clip):
    return obj(name, components=[comp("AudioSource", clip=clip, spatial=False)])


def _effect_plane(r):
    # A short flash over the screen while the robot releases its power.
    tints = [(0.6, 0.4, 1.0), (0.3, 0.8, 1.0), (1.0, 0.8, 0.3), (0.4, 1.0, 0.5)]
    return obj("E_plane_%d" % r, active=False,
               components=[stretch(), comp("Image", color=list(tints[r % len(tints)]), alpha=0.25)])


def attacks_object(scene_objects=()):
    """The root object(s) of the attack controller, added to the scene's roots.

    Pass the scene's other roots so that the controller's button and text fields find the attack buttons.
    """
    found = {}
    _find_marked(scene_objects, "", found)

    def known(path):
        return not scene_objects or _exists(scene_objects, path)

    fields = {
        "Players": [p if known(p) else None for p in ROBOT_PATHS], "Particles": ["prefab:FX_RobotPower"] * ROBOTS,
        "E_planes": ["/AttackFlash/E_plane_%d" % r for r in range(ROBOTS)],
        "robot_atk": "prefab:Shot_Robot", "Ball_atk": "prefab:Shot_Ball", "Dino_atk": "prefab:Shot_Dino",
        "Dino_atk2": "prefab:Shot_Dino2", "Shakti": "prefab:Missile_Shakti", "firepartical": "prefab:FX_Fire",
        "Robot_fir": ROOT + "/Sounds/Robot_fir", "special_attack_robot": ROOT + "/Sounds/special_attack_robot",
        "special_attack_robot2": ROOT + "/Sounds/special_attack_robot2",
        "Dino_Power_Sound": ROOT + "/Sounds/Dino_Power_Sound",
        "Drone": DRONE_PATH if known(DRONE_PATH) else None,
    }
    wanted = ["Button", "Button2", "Button3", "SpiderButtonMissile", "Heli_btn_missile", "ballcanves", "carButtonMissile", "tankButtonMissile", "bikeButtonMissile", "Jet_btn_missile",
              "UFO_btn_missile", "UFO_btn_missile1", "Car_Rocket_Button", "UFO_Rocket_Button", "JEt_Rocket_Button",
              "Bike_Rocket_Button", "counts", "Power_Counts", "count_TAnks", "UFO_Power_Counts", "JET_Power_Counts",
              "Bike_Power_Counts"]
    missing = [f for f in wanted if f not in found]
    if scene_objects and missing:
        print("attacks: not on any canvas yet: " + ", ".join(missing), file=sys.stderr)
    fields.update(found)
    return [
        obj("Attacks", components=[comp("Attacks", **fields)], children=[obj("Sounds", children=[
            _sound("Robot_fir", "shot"), _sound("special_attack_robot", "missile"),
            _sound("special_attack_robot2", "explosion"), _sound("Dino_Power_Sound", "explosion")])]),
        canvas("AttackFlash", [_effect_plane(r) for r in range(ROBOTS)], order=5),
    ]
