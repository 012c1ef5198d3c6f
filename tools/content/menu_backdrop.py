"""The main menu's backdrop: a robot on a plinth that the menu camera slowly
circles, seen dimly through the menu's backdrop colour."""
from scene_kit import comp, obj

# How much of the backdrop colour covers the turning robot.
BACKDROP_ALPHA = 0.72
# Close up, so that the robot fills the screen around the menu's buttons.
STAGE_VIEW = ((0, 2.4, -5.2), (2, 0, 0))


def menu_stage():
    return obj("MenuStage", children=[
        obj("Plinth", static=True, position=[0, 0.15, 0], scale=[3, 0.3, 3], components=[
            comp("MeshRenderer", model="cube", color=[0.25, 0.27, 0.33])]),
        obj("Robot", position=[0, 0.3, 0], rotation=[0, 180, 0], scale=[1.8, 1.8, 1.8], components=[
            comp("MeshRenderer", model="robot_0"), comp("Animator", motion="robot", defaultState="idle")])])


def circling(camera):
    """The menu camera, turning around the robot at 10 degrees a second."""
    camera["components"].append(comp("MovementCamera", target="/MenuStage/Robot", speedMove=0.5))
    return camera


def see_through(backdrop):
    backdrop["components"][1]["fields"]["alpha"] = BACKDROP_ALPHA
    return backdrop
