"""The robot's forms in the mission scene: the form controller, the UFO, the drone and the bikes, the
in-between models, the forms' cameras and control canvases, and the form buttons.

The form buttons sit in a row at the right edge of the screen, above the right thumb's fire and power buttons;
each vehicle and creature canvas puts its way back to the robot in the first slot of that row, nearest the edge.
The creature forms (dinosaur, spider, helicopter, ball and the beast) have their own row: on a landscape screen
along the top, between the status at the left and the mini-map in the top-right corner; on a portrait one above
the form buttons' row. Every form is dressed in the chosen robot's colours (BikeTexture picks the robot's model of
that form).
"""
from attacks import (muzzle_points, ball_attack_buttons, bike_attack_buttons, car_attack_buttons, dino_attack_buttons,
                     drone_attack_buttons, heli_attack_buttons, robot_attack_buttons, spider_attack_buttons,
                     tank_attack_buttons, ufo_attack_buttons)
from scene_kit import alternative, button, canvas, comp, image, labelled, obj, portrait, stretch, text

ROBOTS = 4
DINO_LEVELS = (3, 21)
CONTROLLER = "/Transformation"  # the object carrying the form controller; the form buttons call it
CREATURES = "/Forms/CreatureForms"  # the creature forms' switch, and which controls each form shows
BEAST_SWITCH = "/Forms/playerset"
POWERS = "/Forms/Power_Handler"
CREATURE_PATH = "/Forms/Creatures/"
# The creature forms in the order of the switch's lists, with their model family and entry label.
CREATURE_FORMS = [("Dino", "dino", "DINO"), ("Spider", "spider", "SPIDER"), ("Heli", "heli", "HELI"),
                  ("Ball", "ball", "BALL")]

ROBOT_CANVAS = "/Forms/Arcanvas"
CAR_CANVAS = "/Forms/Carcanvas"

# Paths the mission controller refers to.
PATHS = {
    "ufo": "/Forms/ufo", "UfoCan": "/Forms/UfoCan", "UfoCam": "/Forms/UfoCam", "bikeCan": "/Forms/bikeCan",
    "bikeCam": "/Forms/bikeCam", "Drone": "/Forms/Drone", "Drone_Can": "/Forms/Drone_Can",
    "Drone_Cam": "/Forms/Drone_Cam", "Carcanvas": CAR_CANVAS, "Arcanvas": ROBOT_CANVAS,
    "PlayerBtns": ROBOT_CANVAS + "/PlayerBtns", "Robot_Button_1": ROBOT_CANVAS + "/PlayerBtns/Robot_Button_1",
    "Robot_Button_2": ROBOT_CANVAS + "/PlayerBtns/Robot_Button_2",
    "Robot_Button_3": ROBOT_CANVAS + "/PlayerBtns/Robot_Button_3", "Lion_Buttons": ROBOT_CANVAS + "/Lion_Buttons",
}

# The row of form buttons: anchored at the bottom-right corner, above the fire and power buttons (attacks.py),
# first slot nearest the right edge.
ROW_Y = 430
SLOTS = [-60, -170, -280, -390, -500]
SLOT_SIZE = (100, 100)

# The icon on each form or action button, by its label.
ICONS = {"CAR": "icon_car", "TANK": "icon_tank", "UFO": "icon_ufo", "DRONE": "icon_drone", "BIKE": "icon_bike",
         "ROBOT": "icon_robot", "FIRE": "icon_fire", "SHOOT": "icon_fire", "VIEW": "icon_view", "DOWN": "icon_down"}

# The row of creature buttons (dinosaur, spider, helicopter, ball, beast); the robot's mission power sits at its far
# end. On a landscape screen it hangs from the top, below the top banner's band, and starts left of the mini-map
# (a quarter of the screen's height, in the top-right corner), so it stays clear of the map, and of the robot on
# a screen squarer than 16:9; its far end keeps clear of the health bar on a 1280-wide one.
CREATURE_TOP = -180
CREATURE_TOP_SLOTS = [-290, -398, -506, -614, -722, -830]  # the last is the power's
# On a portrait screen it runs above the form buttons' row, starting one slot in from the right edge, and the
# power sits above its start, where the row has no room left.
CREATURE_ROW_Y = ROW_Y + 110
CREATURE_SLOTS = [-170, -280, -390, -500, -610]
CREATURE_SIZE = (100, 100)
POWER_PORTRAIT = (CREATURE_SLOTS[0], CREATURE_ROW_Y + 110)

# The new player's hint: on a landscape screen between the form buttons' row and the attack buttons under it.
HINT_Y = ROW_Y - 65
HINT_SIZE = (380, 28)

FORM_COLOR = (0.55, 0.3, 0.85)
CREATURE_COLOR = (0.7, 0.4, 0.15)
BACK_COLOR = (0.2, 0.65, 0.35)
FIRE_COLOR = (0.9, 0.3, 0.2)


def form_button(name, label, op, slot, color=FORM_COLOR, active=None):
    return button(name, label, "Transformation." + op, (1, 0), SLOT_SIZE, (SLOTS[slot], ROW_Y),
                  color=color, active=active, target=CONTROLLER, font=18, icon=ICONS.get(label))


def fire_button(name, op, active=None):
    """A vehicle's fire button, where the robot's is: the big round one under the right thumb."""
    o = button(name, "FIRE", "Transformation." + op, (1, 0), (160, 160), (-110, 110), color=FIRE_COLOR, active=active,
               target=CONTROLLER, font=26, icon=ICONS["FIRE"])
    o["components"][1]["fields"]["sprite"] = "round"
    # The form controls hide the robot's fire button in the forms that fire with their own.
    return alternative(o, "fire")


def hold_button(name, label, control, slot):
    """An on-screen hold button of the touch-controls layer (a named button such as "Descend")."""
    return obj(name, components=[
        comp("RectTransform", anchorMin=[1, 0, 0], anchorMax=[1, 0, 0], size=[SLOT_SIZE[0], SLOT_SIZE[1], 0],
             offset=[SLOTS[slot], ROW_Y, 0]),
        comp("Image", color=[0.3, 0.3, 0.35], alpha=0.8, sprite="rounded"), comp("TouchButton", button=control)],
        children=labelled(label, SLOT_SIZE, 18, ICONS.get(label)))


def portrait_at(o, anchor, size, offset):
    """Gives `o` its own place on a portrait screen."""
    o["components"].insert(1, portrait(anchor, size, offset))
    return o


def creature_button(name, label, call, slot, arg=None, target=CREATURES):
    b = button(name, label, call, (1, 1), CREATURE_SIZE, (CREATURE_TOP_SLOTS[slot], CREATURE_TOP),
               color=CREATURE_COLOR, arg=arg, target=target, font=18)
    return portrait_at(b, (1, 0), CREATURE_SIZE, (CREATURE_SLOTS[slot], CREATURE_ROW_Y))


def power_button(name, label, call):
    """At the far end of the creature row (above its start on a portrait screen); hidden until the level offers it.
    A level offers one power, so the powers are alternatives."""
    b = button(name, label, call, (1, 1), CREATURE_SIZE, (CREATURE_TOP_SLOTS[-1], CREATURE_TOP),
               color=(0.55, 0.3, 0.85), active=False, target=POWERS, font=18)
    return alternative(portrait_at(b, (1, 0), CREATURE_SIZE, POWER_PORTRAIT), "mission_power")


def dressed(models):
    """Gives a form the chosen robot's colours: one model name per robot."""
    return comp("BikeTexture", BikeMaterials=list(models))


COIN_HUD = "/Forms/FormHud/"


def coin_collector():
    """The coin collector every player form carries: coins pay into the balance, bonus coins count toward the
    mission objective, each flashing its indicator."""
    return comp("CoinsScript", CoinImage=COIN_HUD + "CoinPickup", bonusCoinImage=COIN_HUD + "BonusPickup",
                coinsSOund=COIN_HUD + "CoinSound")


def robot_muzzles():
    """Children of each robot: its two muzzle points for the robot's fire button, and the
    points its powers and special attacks start from."""
    return [obj("Shoot1", tag="Shoot1", position=[-0.45, 1.5, 0.9]),
            obj("Shoot2", tag="Shoot2", position=[0.45, 1.5, 0.9])] + muzzle_points("robot")


def bike(r):
    return obj("Bike_%d" % r, prefab="Bike_%d" % r, active=False, components=[coin_collector()])


def bikes():
    return obj("Bikes", children=[bike(r) for r in range(ROBOTS)])


def in_between(name, model):
    return obj(name, prefab="Transforming", active=False, components=[comp("MeshRenderer", model=model)])


def in_between_models():
    # Robot to car and back is one pair for every robot; the other forms have a pair per robot.
    cars = ["transform_car_%d" % r for r in range(ROBOTS)]
    models = [in_between("RobotAnimated1", "transform_car_0"), in_between("RobotAnimatedReverse1", "transform_car_0")]
    for m in models:
        m["components"].append(dressed(cars))
    for form in ("tank", "drone", "ufo", "bike"):
        for r in range(ROBOTS):
            models.append(in_between("To_%s_%d" % (form, r), "transform_%s_%d" % (form, r)))
            models.append(in_between("From_%s_%d" % (form, r), "transform_%s_%d" % (form, r)))
    return obj("InBetween", children=models)


def cameras():
    return [
        obj("UfoCam", active=False, components=[
            comp("Camera", depth=2, fieldOfView=60), comp("FlightCamera", target="/Forms/ufo")]),
        obj("Drone_Cam", active=False, components=[
            comp("Camera", depth=2, fieldOfView=60), comp("FlightCamera", target="/Forms/Drone")]),
        obj("bikeCam", active=False, components=[
            comp("Camera", depth=2, fieldOfView=60),
            comp("BikeCamera", bikes=["/Bikes/Bike_%d" % r for r in range(ROBOTS)])]),
        obj("CarCam", tag="CarCamera", active=False, components=[
            comp("Camera", depth=2, fieldOfView=60), comp("CarCamera")]),
        obj("BallCam", active=False, components=[
            comp("Camera", depth=2, fieldOfView=60), comp("cameraball", player=CREATURE_PATH + "Ball")]),
    ]


def robot_canvas():
    return canvas("Arcanvas", [
        obj("PlayerBtns", children=[
            form_button("Robot_Button_1", "CAR", "Robotcar_come", 0),
            form_button("Robot_Button_2", "TANK", "Robot_Tank", 1),
            obj("Robot_Button_3", children=[
                form_button("UFO_Btn", "UFO", "Player_UFO", 2),
                form_button("Drone_Btn", "DRONE", "Player_Jet", 3),
                form_button("Bike_Btn", "BIKE", "Player_BIKE", 4)])]),
        obj("Lion_Buttons", active=False),
        obj("Power_btns", children=robot_attack_buttons()),
        button("ShootButton", "SHOOT", "Transformation.shooting", (1, 0), (100, 100), (-320, 300),
               color=FIRE_COLOR, target=CONTROLLER, font=18, icon=ICONS["SHOOT"]),
        # Hints for a new player; the first return to the robot puts them away. On a landscape screen they run in
        # the gap under the form buttons' row, on a portrait one above the creature row's far end.
        portrait_at(text("ATK_btn", "Tap a form to transform", (1, 0), HINT_SIZE, (-330, HINT_Y), font=22,
                         color=(1, 0.9, 0.5)), (0, 0), HINT_SIZE, (200, CREATURE_ROW_Y + 75)),
        portrait_at(image("coinImage", (1, 0), (28, 28), (-540, HINT_Y), color=(1, 0.8, 0.1), sprite="round"),
                    (0, 0), (28, 28), (62, CREATURE_ROW_Y + 75)),
        # The robot's once-a-mission power: odd levels offer THROW, even levels SLAM.
        obj("MissionPowers", children=[
            power_button("Power_btn_1", "SLAM", "Power_Handler.Power1"),
            power_button("Power_btn_2", "THROW", "Power_Handler.Power2")]),
        obj("CreatureBtns", children=[
            creature_button(name + "_Btn", label, "CreatureForms.Creature_come", i, arg=i)
            for i, (name, _, label) in enumerate(CREATURE_FORMS)]
            + [creature_button("Beast_Btn", "BEAST", "playerset.transform_bane_tiger", 4, target=BEAST_SWITCH)]),
        # Each robot's extra form buttons; no robot brings one to this scene.
        obj("RobotExtras", children=[obj("Robot_btn_%d" % r, active=False) for r in range(ROBOTS)]
            + [obj("Robot_btn2_%d" % r, active=False) for r in range(ROBOTS)]),
    ], order=4)


def car_canvas():
    return canvas("Carcanvas", [
        obj("car_btns", active=False, children=[form_button("Robot", "ROBOT", "car_robot", 0, BACK_COLOR)]
            + car_attack_buttons()),
        obj("tank_Btns", active=False, children=[
            form_button("Robot", "ROBOT", "tank_robot", 0, BACK_COLOR),
            fire_button("Fire", "tank_shooting")] + tank_attack_buttons()),
        fire_button("car_fire", "Car_shooting", active=False),
        button("View", "VIEW", "GameHandler.Camera_Change", (1, 0), SLOT_SIZE, (SLOTS[1], ROW_Y),
               color=(0.3, 0.3, 0.35), font=18, icon=ICONS["VIEW"]),
    ], order=4, active=False)


def flying_canvas(name, back_op, attack_buttons):
    return canvas(name, [form_button("Robot", "ROBOT", back_op, 0, BACK_COLOR),
                         hold_button("Down", "DOWN", "Descend", 1)] + attack_buttons, order=4, active=False)


def bike_canvas():
    return canvas("bikeCan", [form_button("Robot", "ROBOT", "Bike_Robot", 0, BACK_COLOR),
                              fire_button("Fire", "bike_shooting")]
                  + bike_attack_buttons(), order=4, active=False)


def form_hud():
    return canvas("FormHud", [
        text("Hight_Limits", "HEIGHT LIMIT", (0.5, 1), (420, 60), (0, -200), font=40, color=(1, 0.35, 0.2),
             active=False),
        # The coin collectors' indicators, by the coin balance.
        text("CoinPickup", "+20", (0, 1), (90, 40), (300, -100), font=30, color=(1, 0.85, 0.2), active=False),
        text("BonusPickup", "BONUS +1", (0, 1), (160, 40), (330, -100), font=28, color=(0.5, 1, 0.5),
             active=False),
        obj("CoinSound", components=[comp("AudioSource", clip="coin", spatial=False)]),
        # In the beast form its icon takes the robot's place, by the robot's name.
        image("BeastIcon", (0, 1), (40, 40), (140, -135), color=(0.95, 0.6, 0.15), sprite="round", active=False),
        obj("RobotIcons", children=[
            image("Robot_Icon_%d" % r, (0, 1), (40, 40), (140, -135), color=(0.6, 0.8, 1.0), sprite="round",
                  active=False) for r in range(ROBOTS)]),
    ], order=5)


def back_button(call, target=CREATURES):
    return button("Robot", "ROBOT", call, (1, 0), SLOT_SIZE, (SLOTS[0], ROW_Y), color=BACK_COLOR, target=target,
                  font=18, icon=ICONS["ROBOT"])


def creature_canvases():
    """The creature forms' control canvases: the way back to the robot and the form's attacks."""
    back = back_button("CreatureForms.Creature_robot")
    return [
        canvas("DinoCan", [back] + dino_attack_buttons(), order=4, active=False),
        canvas("SpiderCan", [back] + spider_attack_buttons(), order=4, active=False),
        canvas("HeliCan", [back, hold_button("Down", "DOWN", "Descend", 1)] + heli_attack_buttons(), order=4,
               active=False),
        # The ball's attack hides its buttons while it burns; the way back stays.
        canvas("BallCan", [back] + ball_attack_buttons(CREATURES) + [
            obj("DashFlash", active=False, components=[stretch(), comp("Image", color=[1, 0.6, 0.2], alpha=0.18)])],
            order=4, active=False),
        canvas("BeastCan", [
            back_button("playerset.transform_tiger_bane", target=BEAST_SWITCH),
            # The beast's own bar, out of its greater health, beside the HUD's coins; shorter on a portrait screen,
            # where the mini-map is at their right.
            portrait_at(image("BeastBar", (0, 1), (240, 12), (470, -215), color=(0.2, 0.2, 0.2), children=[
                obj("BeastHealth", components=[stretch(), comp("Image", color=[0.95, 0.6, 0.15], fillAmount=1)])]),
                (0, 1), (130, 12), (415, -215)),
        ], order=4, active=False),
    ]


def creature_forms():
    """The creature form models (one each, in the chosen robot's colours) with their muzzle and guide points."""
    forms = [obj(name, prefab=name, active=False,
                 components=[dressed("%s_%d" % (family, r) for r in range(ROBOTS)), coin_collector()],
                 children=muzzle_points(family)) for name, family, _ in CREATURE_FORMS]
    forms.append(obj("Beast", prefab="Beast", active=False,
                     components=[dressed("beast_%d" % r for r in range(ROBOTS)), coin_collector()],
                     children=muzzle_points("beast")))
    return obj("Creatures", children=forms)


def creature_switches():
    """The creature forms' switch (which also shows FIRE and JUMP only where they work) and the beast's."""
    robots = per_robot("/Robots/Robot_%d")
    # The dino levels put the robot into a dinosaur of their own, which fires and jumps as the robot does.
    level_dinos = ["/Levels/Level%d/Dinos/Dino_%d" % (n, r) for n in DINO_LEVELS for r in range(ROBOTS)]
    walkers = robots + [CREATURE_PATH + "Dino", CREATURE_PATH + "Spider", CREATURE_PATH + "Beast"] + level_dinos
    return [
        obj("CreatureForms", components=[
            comp("CreatureForms", Robots=robots,
                 Creatures=[CREATURE_PATH + n for n, _, _ in CREATURE_FORMS] + [CREATURE_PATH + "Beast"],
                 Canvases=["/Forms/%sCan" % n for n, _, _ in CREATURE_FORMS] + ["/Forms/BeastCan"],
                 Cameras=[None, None, None, "/Forms/BallCam", None],
                 Buttons=[ROBOT_CANVAS + "/CreatureBtns/%s_Btn" % n for n, _, _ in CREATURE_FORMS]
                 + [ROBOT_CANVAS + "/CreatureBtns/Beast_Btn"], touch_canvas=ROBOT_CANVAS,
                 Robot_Camera="/Robot_Camera", MiniMap="/minmapCirlce",
                 Transformation_Particle="prefab:Transformation_Particle",
                 Transformation_Sound=CONTROLLER + "/Transformation_Sound"),
            comp("FormControls", FireForms=robots + [CREATURE_PATH + "Beast"] + level_dinos, JumpForms=walkers,
                 FireButton="/MobileInput/FireButton", JumpButton="/MobileInput/JumpButton"),
            comp("ballrotation", rb1=CREATURE_PATH + "Ball", fast_button="/Forms/BallCan/ballcanves/Dash",
                 eplane="/Forms/BallCan/DashFlash")]),
        obj("Power_Handler", components=[comp(
            "Power_Handler", Transformers=robots, Power_btn_1=ROBOT_CANVAS + "/MissionPowers/Power_btn_1",
            Power_btn_2=ROBOT_CANVAS + "/MissionPowers/Power_btn_2", particle_Prefab_1="prefab:FX_Cracks",
            particle_Prefab_2="prefab:Power_Throw", cracks_collider="prefab:Cracks_Blast",
            sound_power_1="/Attacks/Sounds/special_attack_robot2", sound_power_2="/Attacks/Sounds/special_attack_robot",
            Projectile_position=[0.4, 1.5, 1.2])]),
        obj("playerset", components=[comp(
            "playerset", transformers=robots, tigers=[CREATURE_PATH + "Beast"] * ROBOTS, Camerashemra="/Robot_Camera",
            tiger_btn="/Forms/BeastCan/Robot", tiger_btns="/Forms/BeastCan",
            bane_btn=ROBOT_CANVAS + "/CreatureBtns/Beast_Btn", bane_btns=ROBOT_CANVAS,
            TransformerIcon="/Forms/FormHud/RobotIcons", GorrilaIcon="/Forms/FormHud/BeastIcon",
            HealthImage="/Forms/BeastCan/BeastBar/BeastHealth")]),
    ]


def forms():
    # The robot's other forms and their canvases and cameras; the form controller drives them.
    return obj("Forms", children=[
        obj("ufo", prefab="UFO", active=False, components=[dressed(per_robot("ufo_%d")), coin_collector()],
            children=muzzle_points("ufo")),
        obj("Drone", prefab="Drone", active=False, components=[dressed(per_robot("drone_%d")), coin_collector()],
            children=muzzle_points("drone")),
        creature_forms(),
        in_between_models(),
    ] + cameras() + [
        flying_canvas("UfoCan", "UFO_Robot", ufo_attack_buttons()),
        flying_canvas("Drone_Can", "Jet_Robot", drone_attack_buttons()),
        bike_canvas(), car_canvas(), robot_canvas(), form_hud(),
    ] + creature_canvases() + creature_switches())


def per_robot(pattern):
    return [pattern % r for r in range(ROBOTS)]


def form_controller():
    """The object carrying the form controller, with its two sounds."""
    ib = "/Forms/InBetween/"
    fields = {
        "Robots": per_robot("/Robots/Robot_%d"), "cars": per_robot("prefab:Car_%d"),
        "tanks": per_robot("prefab:Tank_%d"), "Bikes": per_robot("/Bikes/Bike_%d"),
        "RobotToBike": per_robot(ib + "To_bike_%d"), "RobotToBikeReverse": per_robot(ib + "From_bike_%d"),
        "MechToTank": per_robot(ib + "To_tank_%d"), "MechToTankReverse": per_robot(ib + "From_tank_%d"),
        "MechToJet": per_robot(ib + "To_drone_%d"), "MechToJetReverse": per_robot(ib + "From_drone_%d"),
        "MechToUFO": per_robot(ib + "To_ufo_%d"), "MechToUFOReverse": per_robot(ib + "From_ufo_%d"),
        "Robot_Icons": per_robot("/Forms/FormHud/RobotIcons/Robot_Icon_%d"),
        "Robot_btns": per_robot(ROBOT_CANVAS + "/RobotExtras/Robot_btn_%d"),
        "Robot_btns2": per_robot(ROBOT_CANVAS + "/RobotExtras/Robot_btn2_%d"),
        "UFO": "/Forms/ufo", "Drone": "/Forms/Drone",
        "RobotAnimated1": ib + "RobotAnimated1", "RobotAnimatedReverse1": ib + "RobotAnimatedReverse1",
        "Robot_Camera": "/Robot_Camera", "CAr_cam": "/Forms/CarCam", "UFO_cam": "/Forms/UfoCam",
        "Drone_cam": "/Forms/Drone_Cam", "bikeCAM": "/Forms/bikeCam",
        "UFO_canvas": "/Forms/UfoCan", "Drone_canvas": "/Forms/Drone_Can", "bikeCanvas": "/Forms/bikeCan",
        "car_canvas": CAR_CANVAS, "car_btns": CAR_CANVAS + "/car_btns", "tank_Btns": CAR_CANVAS + "/tank_Btns",
        "car_fire": CAR_CANVAS + "/car_fire", "touch_canvas": ROBOT_CANVAS,
        "coinImage": ROBOT_CANVAS + "/coinImage", "ShootButton": ROBOT_CANVAS + "/ShootButton",
        "Power_btns": ROBOT_CANVAS + "/Power_btns", "ATK_btn": ROBOT_CANVAS + "/ATK_btn",
        "jmp_btn": "/MobileInput/JumpButton", "robot_btns": ROBOT_CANVAS + "/PlayerBtns",
        "CAr_btn": ROBOT_CANVAS + "/PlayerBtns/Robot_Button_1", "tank_button": ROBOT_CANVAS + "/PlayerBtns/Robot_Button_2",
        "balltorobotbtn": "/Forms/BallCan",
        "HealthImage": "/HUD/HealthBar/Fill", "MiniMap": "/minmapCirlce", "Hight_Limits": "/Forms/FormHud/Hight_Limits",
        "Transformation_Particle": "prefab:Transformation_Particle", "Particle": "prefab:Shot_Robot",
        "car_particle": "prefab:Shot_Car",
        "Transformation_Sound": CONTROLLER + "/Transformation_Sound", "Fireee": CONTROLLER + "/Fireee",
    }
    return obj(CONTROLLER.strip("/"), components=[comp("Transformation", **fields)], children=[
        obj("Transformation_Sound", components=[comp("AudioSource", clip="transform")]),
        obj("Fireee", components=[comp("AudioSource", clip="shot", volume=0.6)]),
    ])
