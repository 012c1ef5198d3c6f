"""What the front end adds to the mission scene:

- the background music of the menus (kept across scenes, silent when turned
  off) in place of a music object of the mission's own;
- the fixed HUD and mission-end texts in the menu's languages: every text
  object that shows one of the English strings keyed "hud_*" or "end_*" in
  content/text/lang/en.json is named by that string's index, and one
  TranslationAlgorithm object lists them all. Texts that the game writes while
  it runs (counters, scores, briefings) are left alone.
"""
from menu_kit import ENGLISH, KEYS, comp, languages, music, obj

MISSION_KEYS = [k for k in KEYS if k.startswith(("hud_", "end_"))]


def _referenced(objects):
    """Every object path that a field of the scene names."""
    found = set()

    def values(v):
        if isinstance(v, str) and v.startswith("/"):
            found.add(v)
        elif isinstance(v, list):
            for x in v:
                values(x)
        elif isinstance(v, dict):
            for x in v.values():
                values(x)

    def walk(o):
        for c in o.get("components", []):
            values(c.get("fields", {}))
        for child in o.get("children", []):
            walk(child)
    for o in objects:
        walk(o)
    return found


def translation_object(objects):
    """Renames the translatable texts of `objects` in place and returns the object that translates them.
    An object that the scene refers to by its path keeps its name."""
    by_text = {ENGLISH[k]: k for k in MISSION_KEYS}
    referenced = _referenced(objects)
    paths = []

    def walk(o, prefix):
        path = prefix + "/" + o["name"]
        named = path in referenced or any(r.startswith(path + "/") for r in referenced)
        for c in o.get("components", []):
            shown = c.get("fields", {}).get("text") if c["class"] == "Text" else None
            if shown in by_text and not named:
                o["name"] = str(KEYS.index(by_text[shown]))
        path = prefix + "/" + o["name"]
        if any(c["class"] == "Text" for c in o.get("components", [])) and o["name"].isdigit():
            paths.append(path)
        for child in o.get("children", []):
            walk(child, path)
    for o in objects:
        walk(o, "")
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


def frontend_objects(objects):
    """Changes `objects` (a mission scene) as above and returns the objects to add to it."""
    _drop_own_music(objects)
    return [music(), translation_object(objects)]
