"""The robot's earned powers: the HUD buttons the level's attack pickups reveal, the object carrying the attacks they
run, what each robot carries to take pickups and burn with its fire power, and what the dinosaur forms carry to
collect coins and hold a weapon.

The buttons are hidden as authored. The missile and the fire power lock while they cool down and go after their
third use; the double shot goes after its eighth; the dragon shot hides for a moment after each press.
"""
from pickups_in_levels import ATTACK_BUTTON, BLAST_BUTTON, FIRE_BUTTON, FUEL_TRUCK_LEVELS, TURRET_BUTTON, WOLF_BUTTON
from scene_kit import alternative, button, comp, obj, portrait

ROBOTS = 4
ROOT = "/PlayerPowers"
ROBOT = "/Robots/Robot_%d"
DINO = "/Levels/Level%d/Dinos/Dino_%d"
DINO_LEVELS = (3, 21)
POWER_BUTTONS = "/HUD/PowerButtons/"
COIN_HUD = "/Forms/FormHud/"

# Right-thumb places, from the bottom-right corner, left of the power, missile and jump buttons: clear of the form
# rows, the top banner and the mini-map in both orientations. A mission is one level, and the missile, double shot and
# fire power orbs lie in different levels (by the level number's remainder by 4), as do the dragon shot's orb and the
# dinosaur forms' weapons: each pair of a place shares it as alternatives.
_SIZE = (100, 100)
_EARNED = (-310, 300)
_EXTRA = (-380, 190)
_BLAST_PLACE = (-380, 70)
# In portrait the stick's zone reaches those two: they go left of the mission power, above the creature row.
_EXTRA_PORTRAIT = (-280, 670)
_BLAST_PORTRAIT = (-390, 670)
_PLACES = {"MissileButton": _EARNED, "FirePowerButton": _EARNED, "DoubleShotButton": _EARNED,
           "DragonShotButton": _EXTRA}
_PICK_PLACE = _EXTRA
_COLOR = (0.85, 0.35, 0.1)


def _in_portrait(b, place):
    b["components"].insert(1, portrait((1, 0), _SIZE, place))
    return b


def _power_button(path, label, icon, calls):
    name = path.rsplit("/", 1)[1]
    b = button(name, label, calls[0][0], (1, 0), _SIZE, _PLACES[name], color=_COLOR, active=False, target=calls[0][1],
               font=18, icon=icon)
    click = next(c for c in b["components"] if c["class"] == "Button")
    click["fields"]["onClick"] = [{"target": target, "call": call} for call, target in calls]
    if _PLACES[name] == _EARNED:
        return alternative(b, "earned_attack")
    return alternative(_in_portrait(b, _EXTRA_PORTRAIT), "earned_extra")


def _blast_button(n):
    b = button((BLAST_BUTTON % n).rsplit("/", 1)[1], "BLAST", "CarHealth_dec.Blast", (1, 0), _SIZE, _BLAST_PLACE,
               color=_COLOR, active=False, target="/Levels/Level%d/FuelTruck/Truck" % n, font=18, icon="icon_blast")
    return _in_portrait(b, _BLAST_PORTRAIT)


def power_buttons():
    """The HUD group of the revealed attack buttons and the robots' pick-up buttons."""
    buttons = [
        _power_button(WOLF_BUTTON, "ROCKET", "icon_missile",
                      [("robo_attack.Robot_fire", ROOT), ("PowersController.FireBall_Power", ROOT)]),
        _power_button(FIRE_BUTTON, "FIRE", "icon_fire",
                      [("robo_attack.Second_Power", ROOT), ("PowersController.Fire_Power", ROOT)]),
        _power_button(ATTACK_BUTTON, "DOUBLE", "icon_fire",
                      [("robo_attack.Robot_shoot", ROOT), ("PowersController.MegicSpell_Power", ROOT)]),
        _power_button(TURRET_BUTTON, "DRAGON", "icon_blast", [("dragon_attack.Robot_fire", ROOT)]),
    ]
    # One pick-up button per dinosaur form: the one in play shows its own when a weapon is in reach.
    buttons += [alternative(_in_portrait(button("Pick_%d_%d" % (n, r), "PICK", "Weapon_handling.pick", (1, 0), _SIZE,
                                                _PICK_PLACE, color=(0.2, 0.45, 0.9), active=False, target=DINO % (n, r),
                                                font=18), _EXTRA_PORTRAIT),
                            "earned_extra") for n in DINO_LEVELS for r in range(ROBOTS)]
    # One blast button per level with a fuel truck, shown while the player stands at the truck.
    buttons += [_blast_button(n) for n in FUEL_TRUCK_LEVELS]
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


# The robot's skill slots: 0 its plain shot (the robot prefab's), 4 the burst of the power orbs and the wolf skill
# orb, 6 the rocket of the skill orb, 7 the crow skill orb's rocket.
SKILLS = ["prefab:Shot_Player", None, None, None, "prefab:Shot_Robot", None, "prefab:Missile_Robot",
          "prefab:Missile_Robot"]
COOLDOWNS = [0.3, 0, 0, 0, 0.5, 0, 1, 1]


def robot_power_components(r):
    """What robot r carries: its skill slots, the dragon shot's pickup and the power orbs' taker."""
    return [comp("AttackTrigger", skills=SKILLS, cooldowns=COOLDOWNS), comp("Turret", turret_btn=TURRET_BUTTON),
            comp("powersss")]


def robot_power_children():
    """The missile's muzzle, the fire power's burning plane and glow, and the weapons held in the hand."""
    return [obj("Shoot0", tag="Shoot0", position=[0, 1.6, 1.2]),
            obj("FirePlane", tag="E_Plane", active=False, position=[0, 0.8, 3], components=[
                comp("BoxCollider", isTrigger=True, size=[3, 1.6, 4]),
                comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, rate=80, burst=0, lifetime=0.5,
                     speed=4, spread=35, size=0.6, gravity=-1, color=[1.0, 0.6, 0.1], colorEnd=[0.7, 0.1, 0.0])]),
            obj("PowerGlow", active=False, position=[0, 1.1, 0], components=[
                comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, rate=40, burst=0, lifetime=0.4,
                     speed=1.5, spread=180, size=0.4, gravity=0, color=[1.0, 0.8, 0.3], colorEnd=[1.0, 0.3, 0.1])])]


def held_weapons():
    """The weapons a dinosaur form holds once it picks one up, hidden at first."""
    return [obj("Weapon%d" % (i + 1), active=False, position=[0.55, 1.4, 1.2], scale=[0.2, 0.2, 0.8 + 0.25 * i],
                components=[comp("MeshRenderer", model="cube", color=[0.2, 0.2, 0.22])]) for i in range(3)]


def dino_components(n, path, r):
    """The dinosaur form's coin collector and weapon handling. The first dinosaur level pays 10 a coin with a
    small coin flash, the second 20 a coin with a coin effect at the dinosaur."""
    if n < 10:
        collector = comp("Get_coins", coin_image=COIN_HUD + "CoinPickup")
    else:
        collector = comp("CoinsScriptPrefab", CoinImage="prefab:FX_Hit")
    return [collector, comp("Weapon_handling", Weapon1=path + "/Weapon1", Weapon2=path + "/Weapon2",
                            Weapon3=path + "/Weapon3", Pick=POWER_BUTTONS + "Pick_%d_%d" % (n, r),
                            Instenatiate1="prefab:FX_Hit", Instenatiate2="prefab:FX_Hit", Instenatiate3="prefab:FX_Hit")]
