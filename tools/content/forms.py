"""The robot's other forms: their objects, canvases and cameras, driven by the form controller."""
from scene_kit import canvas, comp, obj

ROBOTS = 4

# Paths the mission controller refers to.
PATHS = {
    "ufo": "/Forms/ufo", "UfoCan": "/Forms/UfoCan", "UfoCam": "/Forms/UfoCam", "bikeCan": "/Forms/bikeCan",
    "bikeCam": "/Forms/bikeCam", "Drone": "/Forms/Drone", "Drone_Can": "/Forms/Drone_Can",
    "Drone_Cam": "/Forms/Drone_Cam", "Carcanvas": "/Forms/Carcanvas", "Arcanvas": "/Forms/Arcanvas",
    "PlayerBtns": "/Forms/Arcanvas/PlayerBtns", "Robot_Button_1": "/Forms/Arcanvas/PlayerBtns/Robot_Button_1",
    "Robot_Button_2": "/Forms/Arcanvas/PlayerBtns/Robot_Button_2",
    "Robot_Button_3": "/Forms/Arcanvas/PlayerBtns/Robot_Button_3", "Lion_Buttons": "/Forms/Arcanvas/Lion_Buttons",
}


def bike(r):
    return obj("Bike_%d" % r, active=False, tag="Player", components=[
        comp("MeshRenderer", model="bike_%d" % r), comp("HealthStatus", health=120, maxHealth=120),
        comp("CapsuleCollider", radius=0.6, height=1.6)])


def bikes():
    return obj("Bikes", children=[bike(r) for r in range(ROBOTS)])


def form_placeholders():
    # The robot's other forms and their canvases and cameras; the form controller drives them.
    return obj("Forms", children=[
        obj("ufo", active=False), obj("Drone", active=False),
        canvas("UfoCan", [], active=False), canvas("bikeCan", [], active=False), canvas("Drone_Can", [], active=False),
        obj("UfoCam", active=False, components=[comp("Camera", depth=2)]),
        obj("bikeCam", active=False, components=[comp("Camera", depth=2)]),
        obj("Drone_Cam", active=False, components=[comp("Camera", depth=2)]),
        canvas("Carcanvas", [], active=False),
        canvas("Arcanvas", [obj("PlayerBtns", children=[
            obj("Robot_Button_1"), obj("Robot_Button_2"), obj("Robot_Button_3")]),
            obj("Lion_Buttons", active=False)], order=4),
    ])


