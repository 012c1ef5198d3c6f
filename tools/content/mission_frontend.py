"""What the front end adds to the mission scene:

- the background music of the menus (kept across scenes, silent when turned
  off) in place of a music object of the mission's own;
- the fixed HUD and mission-end texts in the menu's languages: every text
  object that shows one of the English strings keyed "hud_*" or "end_*" in
  content/text/lang/en.json is named by that string's index (the scene's
  paths to it follow), and one TranslationAlgorithm object lists them all.
  Texts that the game writes while it runs (counters, scores) are left alone;
- the level briefings in the same languages: the strings keyed "briefing_N"
  replace the briefing panel's English when the scene is built.
"""
from menu_kit import ENGLISH, KEYS, comp, languages, music, obj
from scene_kit import move_paths

MISSION_KEYS = [k for k in KEYS if k.startswith(("hud_", "end_"))]


def translation_object(objects):
    """Renames the translatable texts of `objects` in place (and the paths that name them) and returns
    the object that translates them."""
    by_text = {ENGLISH[k]: k for k in MISSION_KEYS}
    paths, moved = [], {}

    def walk(o, old_prefix, prefix):
        old_path = old_prefix + "/" + o["name"]
        for c in o.get("components", []):
            shown = c.get("fields", {}).get("text") if c["class"] == "Text" else None
            if shown in by_text:
                o["name"] = str(KEYS.index(by_text[shown]))
        path = prefix + "/" + o["name"]
        if path != old_path:
            moved[old_path] = path
        if any(c["class"] == "Text" for c in o.get("components", [])) and o["name"].isdigit():
            paths.append(path)
        for child in o.get("children", []):
            walk(child, old_path, path)
    for o in objects:
        walk(o, "", "")
    move_paths(objects, moved)
    fields = {"LocalizeAbleText": paths}
    fields.update(languages())
    return obj("Localization", components=[comp("TranslationAlgorithm", **fields)])


def _drop_own_music(objects):
    """Removes looping "music" sources that are not the shared one."""
    def keep(o):
        return not (o.get("tag") != "BGSound" and any(
            c["class"] == "AudioSource" and c.get("fields", {}).get("clip") == "music" for c in o.get("components", [])))

    def walk(o):
        if "children" in o:
            o["children"] = [c for c in o["children"] if keep(c)]
            for child in o["children"]:
                walk(child)
    objects[:] = [o for o in objects if keep(o)]
    for o in objects:
        walk(o)


BRIEFINGS = "/InstructionCanvas/InstructionPanel"


def _check_briefings(objects):
    """The English briefing strings must be the level table's: a stale copy would show other words."""
    def find(o, path):
        for c in o.get("components", []):
            if c["class"] == "MissonStatements" and path == BRIEFINGS:
                return c["fields"]["missionStatements"]
        for child in o.get("children", []):
            found = find(child, path + "/" + child["name"])
            if found is not None:
                return found
        return None
    table = next(f for f in (find(o, "/" + o["name"]) for o in objects) if f is not None)
    english = [ENGLISH.get("briefing_%d" % (n + 1)) for n in range(len(table))]
    stale = [n + 1 for n, (a, b) in enumerate(zip(table, english)) if a != b]
    if stale:
        raise ValueError("content/text/lang/en.json: briefing_N differs from the level table for levels %s" % stale)


def frontend_objects(objects):
    """Changes `objects` (a mission scene) as above and returns the objects to add to it."""
    _drop_own_music(objects)
    _check_briefings(objects)
    localization = translation_object(objects)
    localization["components"].append(comp("BriefingLanguage", statements=BRIEFINGS, translation="/Localization",
                                           firstString=KEYS.index("briefing_1")))
    return [music(), localization]
