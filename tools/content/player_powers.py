"""The robot's earned powers: the HUD buttons the level's attack pickups reveal, the object carrying the attacks they
run, and what each robot carries to take pickups, hold a weapon and burn with its fire power.

The buttons are hidden as authored. The missile and the fire power lock while they cool down and go after their
third use; the double shot goes after its eighth; the dragon shot hides for a moment after each press.
"""
from pickups_in_levels import ATTACK_BUTTON, FIRE_BUTTON, TURRET_BUTTON, WOLF_BUTTON
from scene_kit import button, comp, obj

ROBOTS = 4
ROOT = "/PlayerPowers"
ROBOT = "/Robots/Robot_%d"
COIN_HUD = "/Forms/FormHud/"

# Right-thumb places, from the bottom-right corner: the free end of the creature row and the row above it.
_SIZE = (100, 100)
_PLACES = {"MissileButton": (-60, 540), "FirePowerButton": (-60, 650), "DoubleShotButton": (-170, 650),
           "DragonShotButton": (-280, 650)}
_PICK_PLACE = (-390, 650)
_COLOR = (0.85, 0.35, 0.1)


def _power_button(path, label, icon, calls):
    name = path.rsplit("/", 1)[1]
    b = button(name, label, calls[0][0], (1, 0), _SIZE, _PLACES[name], color=_COLOR, active=False, target=calls[0][1],
               font=18, icon=icon)
    click = next(c for c in b["components"] if c["class"] == "Button")
    click["fields"]["onClick"] = [{"target": target, "call": call} for call, target in calls]
    return b


def power_buttons():
    """The HUD group of the revealed attack buttons and the robots' pick-up buttons."""
    buttons = [
        _power_button(WOLF_BUTTON, "MISSILE", "icon_missile",
                      [("robo_attack.Robot_fire", ROOT), ("PowersController.FireBall_Power", ROOT)]),
        _power_button(FIRE_BUTTON, "FIRE", "icon_fire",
                      [("robo_attack.Second_Power", ROOT), ("PowersController.Fire_Power", ROOT)]),
        _power_button(ATTACK_BUTTON, "DOUBLE", "icon_fire",
                      [("robo_attack.Robot_shoot", ROOT), ("PowersController.MegicSpell_Power", ROOT)]),
        _power_button(TURRET_BUTTON, "DRAGON", "icon_blast", [("dragon_attack.Robot_fire", ROOT)]),
    ]
    # One pick-up button per robot: the one in play shows its own when a weapon is in reach.
    buttons += [button("Pick_%d" % r, "PICK", "Weapon_handling.pick", (1, 0), _SIZE, _PICK_PLACE,
                       color=(0.2, 0.45, 0.9), active=False, target=ROBOT % r, font=18) for r in range(ROBOTS)]
    return obj("PowerButtons", children=buttons)


def _sound(name, clip):
    return obj(name, components=[comp("AudioSource", clip=clip, spatial=False)])


def player_powers_object():
    """The root carrying the robot's button attacks and the power buttons' counters."""
    robots = [ROBOT % r for r in range(ROBOTS)]
    sounds = ROOT + "/Sounds/"
    return obj("PlayerPowers", components=[
        comp("robo_attack", plane=[p + "/FirePlane" for p in robots], Robots=robots, robot_atk="prefab:Shot_Robot",
             Shakti="prefab:Missile_Robot", Robot_fir=sounds + "Shot", second_power=sounds + "Fire",
             Robot_particles=[p + "/PowerGlow" for p in robots], power2button=FIRE_BUTTON, buttonAnim=WOLF_BUTTON,
             buttonINt=FIRE_BUTTON, buttonINt2=WOLF_BUTTON),
        comp("dragon_attack", Robots=robots, robot_atk="prefab:Shot_Robot", Atk_btn=TURRET_BUTTON,
             Robot_fir=sounds + "Shot"),
        comp("PowersController", FireButton=FIRE_BUTTON, FireBallButton=WOLF_BUTTON, MegicSpellButton=ATTACK_BUTTON,
             Sound_Fire=sounds + "Fire", Sound_FireBall=sounds + "Missile", Sound_Spell=sounds + "Shot"),
    ], children=[
        obj("Sounds", children=[_sound("Shot", "shot"), _sound("Fire", "explosion"), _sound("Missile", "missile")]),
        # Follows the camera of the form in play.
        obj("CameraMarker", components=[comp("target_player", RobotCamera="/Robot_Camera")]),
    ])


def robot_power_components(r):
    """What robot r carries: the dragon shot's pickup, the power orbs' taker and the weapon handling."""
    path = ROBOT % r
    return [comp("Turret", turret_btn=TURRET_BUTTON), comp("powersss"),
            comp("Weapon_handling", Weapon1=path + "/Weapon1", Weapon2=path + "/Weapon2", Weapon3=path + "/Weapon3",
                 Pick="/HUD/PowerButtons/Pick_%d" % r, Instenatiate1="prefab:FX_Hit", Instenatiate2="prefab:FX_Hit",
                 Instenatiate3="prefab:FX_Hit")]


def robot_power_children():
    """The missile's muzzle, the fire power's burning plane and glow, and the weapons held in the hand."""
    weapons = [obj("Weapon%d" % (i + 1), active=False, position=[0.55, 1.1, 0.5], scale=[0.15, 0.15, 0.7 + 0.2 * i],
                   components=[comp("MeshRenderer", model="cube", color=[0.2, 0.2, 0.22])]) for i in range(3)]
    return [obj("Shoot0", tag="Shoot0", position=[0, 1.6, 1.2]),
            obj("FirePlane", tag="E_Plane", active=False, position=[0, 0.8, 3], components=[
                comp("BoxCollider", isTrigger=True, size=[3, 1.6, 4]),
                comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, rate=80, burst=0, lifetime=0.5,
                     speed=4, spread=35, size=0.6, gravity=-1, color=[1.0, 0.6, 0.1], colorEnd=[0.7, 0.1, 0.0])]),
            obj("PowerGlow", active=False, position=[0, 1.1, 0], components=[
                comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, rate=40, burst=0, lifetime=0.4,
                     speed=1.5, spread=180, size=0.4, gravity=0, color=[1.0, 0.8, 0.3], colorEnd=[1.0, 0.3, 0.1])])
            ] + weapons


def dino_coin_collector(n):
    """The dinosaur forms' coin collector: a small coin flash and 10 a coin in the first dinosaur level, a coin
    effect at the dinosaur and 20 a coin in the second."""
    if n < 10:
        return comp("Get_coins", coin_image=COIN_HUD + "CoinPickup")
    return comp("CoinsScriptPrefab", CoinImage="prefab:FX_Hit")
