"""The player's attack buttons on each form's canvas, and the object carrying the attack controller."""


def robot_attack_buttons():
    return []


def car_attack_buttons():
    return []


def tank_attack_buttons():
    return []


def ufo_attack_buttons():
    return []


def drone_attack_buttons():
    return []


def bike_attack_buttons():
    return []


def attacks_object():
    """The root object(s) of the attack controller, added to the scene's roots."""
    return []
