"""The mission's story panels: the briefing typed into the instruction panel, the story page of the
interludes, the level hints (the getaway car of level 5, the bonus countdown), and the reveal of the
victory and failure panels.

Everything is laid out in reference pixels of 1280 x 720 scaled by the shorter side, so a phone in
portrait sees a screen 720 wide: every box here is at most 640 wide and centred, or anchored at the top
below the HUD's kill counter, clear of the joystick (bottom left) and the fire and form buttons (right).
"""
from levels import briefings
from mission_ui import card_button, on_card
from scene_kit import button, canvas, comp, image, obj, panel, portrait, text

TEXT_WIDTH = 620
STAR_COLOR = (1, 0.82, 0.15)


def child(o, name):
    for c in o.get("children", []):
        if c["name"] == name:
            return c
    raise ValueError("%s has no child %s" % (o["name"], name))


def hidden(o):
    o["active"] = False
    return o


def with_briefing(instruction_canvas):
    """The instruction panel types the level's briefing; its continue button waits for the last letter."""
    panel_obj = child(instruction_canvas, "InstructionPanel")
    briefing = child(panel_obj, "Briefing")
    for c in briefing["components"]:
        if c["class"] == "Text":
            c["fields"]["text"] = ""
        if c["class"] == "RectTransform":
            c["fields"]["size"] = [TEXT_WIDTH, 240, 0]
    hidden(child(panel_obj, "Continue"))
    panel_obj["children"].append(text("REC", "Tip: a stronger robot from the shop makes this mission easier.",
                                      (0.5, 0.5), (TEXT_WIDTH, 40), (0, -75), font=22,
                                      color=(1, 0.8, 0.3), active=False))
    panel_obj["components"].append(comp(
        "MissonStatements", missionStatements=briefings(), letterPause=0.1,
        continueBtn="/InstructionCanvas/InstructionPanel/Continue", REC="/InstructionCanvas/InstructionPanel/REC",
        tik="/Sounds/Tik", minmapCircle="/minmapCirlce"))
    return instruction_canvas


def with_victory_reveal(victory):
    """The victory panel's parts and buttons appear one after the other, the stars among them."""
    p = child(victory, "Panel")
    for name in ("Title", "CompleteScore", "DoubleCoin_Btn", "Next", "Home", "Restart"):
        hidden(child(p, name))
    # On the card, either side of the score: the trophy at its left, the stars at its right.
    p["children"].append(on_card(image("Trophy", (0.5, 0.5), (64, 64), color=STAR_COLOR, sprite="round",
                                       active=False), (64, 64), (-205, 165)))
    for i in range(3):
        p["children"].append(on_card(image("Star%d" % (i + 1), (0.5, 0.5), (36, 36), color=STAR_COLOR,
                                           sprite="round", active=False), (36, 36), (170 + 42 * i, 165)))
    base = "/MC_Canvas/Panel/"
    victory["components"].append(comp(
        "missionComp", MCCanvas=base + "Title", MC_Image=base + "Trophy", ScoreText=base + "CompleteScore",
        Double_COins=base + "DoubleCoin_Btn", star1=base + "Star1", star2=base + "Star2", star3=base + "Star3",
        Next=base + "Next", Home=base + "Home", restart=base + "Restart"))
    return victory


def with_failure_reveal(failure):
    p = child(failure, "Panel")
    for name in ("Title", "Restart", "Home"):
        hidden(child(p, name))
    p["children"].append(text("Hint", "Ironport still needs you. Try another robot or another way in.",
                              (0.5, 0.5), (TEXT_WIDTH, 60), (0, 100), font=26, active=False))
    # On the card under the home button, clear of the medium rectangle.
    level_map = card_button("Map", "Level map", "GameHandler.Next", (0, -215), color=(0.3, 0.5, 0.8))
    level_map["active"] = False
    p["children"].append(level_map)
    base = "/MF_Canvas/Panel/"
    failure["components"].append(comp("missionFail", MCFail=base + "Title", MC_Text=base + "Hint",
                                      btn1=base + "Restart", btn2=base + "Home", btn3=base + "Map"))
    return failure


def story_canvas():
    """The interludes' story page. Its continue control's script sits on the canvas, which is always on,
    so the page's flags are reset whenever the mission scene loads."""
    page = panel("StoryPage", [
        text("Heading", "INCOMING", (0.5, 0.5), (TEXT_WIDTH, 60), (0, 190), font=40, color=(1, 0.8, 0.3)),
        text("StoryText", "", (0.5, 0.5), (TEXT_WIDTH, 260), (0, 20), font=30),
        button("Continue", "Continue", "story_can_enem_contr.story_continue", (0.5, 0.5), (300, 100), (0, -190),
               color=(0.2, 0.7, 0.3), target="/StoryCanvas"),
    ], alpha=0.7, active=False)
    c = canvas("StoryCanvas", [page], order=11)
    c["components"].append(comp("story_can_enem_contr", story_canvas="/StoryCanvas/StoryPage"))
    return c


def level_canvas():
    """Hints of single levels, hidden until their level's script shows them."""
    # A box under the counter icons, between the stick and the attack buttons, under the kill counter and timer of
    # a landscape screen. There it keeps its height above the bottom, where the attack buttons' rows are, whatever
    # the screen's height.
    getaway = image("GetawayHint", (0.5, 0), (400, 160), (0, 260), color=(0, 0, 0), alpha=0.55, active=False,
                    children=[
                        text("Say", "Getaway car here: drive it to the point!", (0.5, 1), (390, 36), (0, -20),
                             font=20),
                        button("Go", "Go", "level5condition.play", (0.5, 0), (160, 100), (0, 60),
                               color=(0.2, 0.7, 0.3), target="/Levels/Level5")])
    getaway["components"].insert(1, portrait((0.5, 1), (400, 160), (0, -302)))
    return canvas("LevelCanvas", [getaway], order=7)


def story_objects():
    """Objects of the story and briefing that come after the mission controller."""
    return [obj("CutSceneSkip", components=[comp("Skip_CutScene", Cut_Skip="/GameHandler")]),
            story_canvas(), level_canvas()]


def tick_sound():
    return obj("Tik", components=[comp("AudioSource", clip="tick", volume=0.4)])
