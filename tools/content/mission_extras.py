"""Pieces of the mission's street that belong to no level: the tip picture,
barrels that the fire attack burns down and a marker cube that goes when the
player walks into it.

They stand in the gap between the Grand Bridge and Downtown districts, by the
street lamps, away from every level's paths, and their colliders are triggers
only, so nothing runs into them.
"""
from scene_kit import comp, obj

# Hidden until the player asks for it with the H key: on a phone it would cover the fire buttons.
TIP = "tip_controls"


def tip():
    return obj("TipOverlay", components=[comp("ShowTip", tip=TIP, show=False)])


def barrel(i, x, z):
    return obj("Barrel_%d" % i, position=[x, 0.7, z], components=[
        comp("MeshRenderer", model="cube", color=[0.55, 0.22, 0.12]),
        comp("BoxCollider", isTrigger=True, size=[1, 1, 1]), comp("ball_destroy")], scale=[1.0, 1.4, 1.0])


def marker_cube():
    return obj("MarkerCube", position=[0, 0.6, 52], components=[
        comp("MeshRenderer", model="cube", material="glow", color=[0.3, 0.8, 1.0]),
        comp("BoxCollider", isTrigger=True, size=[1.2, 1.2, 1.2]), comp("cube_testing", Key="/StreetExtras/MarkerCube")])


def mission_extras():
    return [tip(), obj("StreetExtras", children=[barrel(0, -1.5, 36), barrel(1, 1.5, 38), barrel(2, -1.2, 41),
                                                 marker_cube()])]
