"""The showroom's attractions beside the robot on show, and the doors between
the showroom and the robot shop.

- a robot-to-car transformation show on a stage, played by the Transform and
  Reverse buttons;
- the player's robot's flying car hovering over the street, which fires a pair
  of shots from the Fire button and turns to glowing paint 3 s after the
  showroom opens;
- a spin stand: a robot model on a turntable that the player spins by dragging
  across it;
- the showroom's pilot card (profile_cards.py).
"""
from menu_kit import HEADER_Y, press
from profile_cards import confetti, showroom_pilot_card
from scene_kit import canvas, comp, obj

ROBOTS = 4
STAGE = "/TransformStage"
FLYING = "/FlyingCars"
DOOR = "/ShowroomDoor"

# A short burst shown while the models swap.
SWAP_BURST = comp("ParticleSystem", playOnAwake=True, loop=False, duration=0.3, rate=0, burst=60, lifetime=1.0,
                  speed=5, spread=90, size=0.5, gravity=1, color=[0.55, 0.85, 1.0], colorEnd=[0.9, 0.9, 1.0])


def door():
    """The object whose scene change the doors' buttons call."""
    return obj("ShowroomDoor", components=[comp("JsonConvert")])


def shop_door_button():
    """The shop's button into the showroom (bottom left, clear of the buy and actions buttons)."""
    return press("ShowroomButton", "Showroom", "JsonConvert.NAVIG", (0, 0), (160, 96), (100, 70), target=DOOR,
                 arg="Showroom", color=(0.35, 0.3, 0.55), font=24)


def transform_stage():
    return obj("TransformStage", position=[-2.8, 0, 7], rotation=[0, 160, 0], components=[
        comp("transformationmodels", Player=STAGE + "/Player", Car=STAGE + "/Car", Partical=STAGE + "/Burst",
             i=1.5, j=2, x=1.5, y=2)], children=[
        obj("Floor", static=True, position=[0, 0.05, 0], scale=[3, 0.1, 3], components=[
            comp("MeshRenderer", model="cube", color=[0.25, 0.28, 0.4])]),
        obj("Player", active=False, components=[comp("MeshRenderer", model="robot_1")]),
        obj("Car", active=False, components=[comp("MeshRenderer", model="car_1")]),
        obj("Burst", active=False, position=[0, 1, 0], components=[SWAP_BURST])])


def flying_cars():
    cars = [obj("FlyingCar_%d" % r, active=False, components=[comp("MeshRenderer", model="car_%d" % r),
                                                             comp("material_change", New="glow")])
            for r in range(ROBOTS)]
    return obj("FlyingCars", position=[2.6, 2.4, 8], rotation=[0, 200, 0], components=[
        comp("on_car", flying_car=[FLYING + "/FlyingCar_%d" % r for r in range(ROBOTS)],
             Fire_template="prefab:FX_Hit", Fire_points=[FLYING + "/Muzzle_L", FLYING + "/Muzzle_R"],
             fire_sound=FLYING + "/FireSound")], children=cars + [
        obj("Muzzle_L", position=[-0.5, 0.4, 2.1]), obj("Muzzle_R", position=[0.5, 0.4, 2.1]),
        obj("FireSound", components=[comp("AudioSource", clip="shot", volume=0.5)])])


def spin_stand():
    return obj("SpinStand", position=[-0.6, 0, 12], children=[
        obj("Base", static=True, position=[0, 0.15, 0], scale=[2.2, 0.3, 2.2], components=[
            comp("MeshRenderer", model="cube", color=[0.3, 0.3, 0.34])]),
        obj("Model", position=[0, 0.3, 0], rotation=[0, 180, 0], components=[
            comp("MeshRenderer", model="robot_2"), comp("BoxCollider", size=[1.8, 2.6, 1.4], center=[0, 1.3, 0]),
            comp("Rigidbody", mass=1, useGravity=False, angularDrag=2.5),
            comp("playermovements", speed=100)])])


def showroom_canvas():
    return canvas("ShowroomCanvas", [
        press("Back", "back", "JsonConvert.NAVIG", (0, 1), (150, 96), (95, HEADER_Y), target=DOOR,
              arg="InappPurchase", color=(0.4, 0.4, 0.45)),
        press("Transform", "Transform", "transformationmodels.Robottransformation", (0, 0), (220, 96), (130, 70),
              target=STAGE, font=26),
        press("Reverse", "Reverse", "transformationmodels.Robottransformationrevers", (0, 0), (220, 96),
              (360, 70), target=STAGE, font=26),
        press("Fire", "Fire", "on_car.tank_shooting", (1, 0), (200, 96), (-120, 70), target=FLYING,
              color=(0.75, 0.3, 0.2), font=28),
    ] + showroom_pilot_card("/ShowroomCanvas/", "/PilotConfetti"), order=1)


def showroom_pieces():
    return [door(), transform_stage(), flying_cars(), spin_stand(), confetti("PilotConfetti", [0, 2.5, 1.5]),
            showroom_canvas()]
