"""The presentation pieces placed in scenes: the random sky, street lamps
with light cones, standing mirrors and a tower that flashes dark when hit.

Each function returns scene objects (see scene_kit); the scenes that want
them add them to their object list.
"""
from scene_kit import comp, obj

# Night first: the random sky turns the sun blue for the first sky of its list.
SKIES = ["prefab:Sky_Night", "prefab:Sky_Day", "prefab:Sky_Dusk", "prefab:Sky_Overcast"]


def random_sky(sun="/Sun"):
    return obj("SkyChange", components=[comp("SkyBox_Change", Skybox=SKIES, Directionallight=sun)])


def street_lamp(name, position, rotation=(0, 0, 0), color=(1.0, 0.86, 0.55, 0.22)):
    """A lamp post whose head shines a cone of light down onto the street."""
    return obj(name, static=True, position=list(position), rotation=list(rotation),
               components=[comp("MeshRenderer", model="lamp_post")], children=[
                   obj("Beam", position=[0, 5.0, 1.5], rotation=[90, 0, 0], components=[
                       comp("LightCone", wedges=24, dist=5.2, width=2.0, height=2.0, _color=list(color),
                            rangePercent=130)])])


def standing_mirror(name, position, yaw=0, size=(3.0, 2.2)):
    """A framed mirror on its edge, facing along its yaw (0: toward -Z)."""
    w, h = size
    return obj(name, static=True, position=list(position), rotation=[0, yaw, 0], children=[
        obj("Frame", static=True, position=[0, h / 2 + 0.1, 0.12], scale=[w + 0.3, h + 0.3, 0.2],
            components=[comp("MeshRenderer", model="cube", color=[0.32, 0.24, 0.16])]),
        obj("Glass", position=[0, h / 2 + 0.1, 0], rotation=[-90, 0, 0], scale=[w / 10, 1, h / 10],
            components=[comp("MeshRenderer", model="plane", material="mirror", color=[0.92, 0.95, 1.0]),
                        comp("MagicMirror", m_TextureSize=256)])])


def flashing_tower(name, position, model="building_3", rotation=(0, 0, 0)):
    """A building that goes dark for 3 s after 30 plane hits or a missile."""
    return obj(name, static=True, position=list(position), rotation=list(rotation), components=[
        comp("MeshRenderer", model=model),
        comp("BoxCollider", isTrigger=True, size=[10, 20, 10], center=[0, 10, 0]),
        comp("building_glow", Blast_particles="prefab:FX_Death", blackMaterial="black", buidling_down=0)])


def mission_showpieces():
    """The mission's street: a random sky, lamps along the road, a mirror behind the start, a flashing tower."""
    return [
        random_sky(),
        obj("Showpieces", children=[
            street_lamp("Lamp_L1", [-6, 0, 32], rotation=[0, 90, 0]),
            street_lamp("Lamp_R1", [6, 0, 46], rotation=[0, -90, 0]),
            standing_mirror("Mirror_Start", [0, 0, -26], yaw=180),
            flashing_tower("FlashTower", [-14, 0, 62]),
        ]),
    ]
