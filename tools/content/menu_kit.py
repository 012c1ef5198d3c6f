"""Shared pieces of the menu scenes: the translated texts, buttons sized for a
finger, loading bars, dialogs and the background music.

Every menu screen is laid out for a phone in either orientation: the canvas
keeps a 720-pixel shorter side, so whatever sits within 720 x 720 reference
pixels of the centre is on screen both ways; headers and footers are anchored
to the top and bottom edges. Buttons are at least MIN_TOUCH reference pixels each way.
"""
import json
import os

from scene_file import CONTENT
from scene_kit import canvas, comp, image, obj, panel, rect, stretch, text

LANGUAGE_FILES = ["en", "fr", "es", "nl", "it", "zh", "ja", "ko", "de", "ru", "pt", "hi", "id", "tr", "th",
                  "en-SG", "en-ZA"]
LANGUAGE_LISTS = ["English_Lang", "French_Lang", "Spanish_Lang", "Dutch_Lang", "Italian_Lang", "Chinese_lang",
                  "Japan_Lang", "Korean_Lang", "German_Lang", "Russian_Lang", "Portuguese_Lang", "Hindi_Lang",
                  "Indonesian_Lang", "Turkey_Lang", "Thai_Lang", "Singapore_Lang", "SouthAfrica_Lang"]


def _load(code):
    with open(os.path.join(CONTENT, "text", "lang", code + ".json"), encoding="utf-8") as f:
        return json.load(f)


ENGLISH = _load("en")  # {"key": "text", ...} in string order
KEYS = list(ENGLISH)


def languages(count=None):
    """Each language's strings in the order of the English file; every file translates every string.
    `count` keeps only the first strings (a scene that names no later index needs no more)."""
    out = {}
    for code, field in zip(LANGUAGE_FILES, LANGUAGE_LISTS):
        table = _load(code)
        if set(table) != set(KEYS):
            raise ValueError("%s.json: keys not in en.json: %s; missing: %s" % (
                code, sorted(set(table) - set(KEYS)), sorted(set(KEYS) - set(table))))
        out[field] = [table[k] for k in KEYS[:count]]
    return out


def index(key):
    return KEYS.index(key)


def say(key, anchor, size, offset=(0, 0), font=28, color=(1, 1, 1), active=None):
    """A translated text: its object is named by the string's index."""
    return text(str(index(key)), ENGLISH[key], anchor, size, offset, font=font, color=color, active=active)


def press(name, key_or_label, call, anchor, size, offset=(0, 0), color=(0.2, 0.45, 0.9), target="/Menu", arg=None,
          active=None, font=28, extra=None):
    """A button; a label that is a string key is translated."""
    if min(size) < MIN_TOUCH:
        raise ValueError("%s: a button of %r is smaller than %d reference pixels, too small for a finger"
                         % (name, size, MIN_TOUCH))
    click = {"target": target, "call": call}
    if arg is not None:
        click["arg"] = arg
    if key_or_label in ENGLISH:
        label = say(key_or_label, (0.5, 0.5), (size[0] - 12, size[1] - 8), font=font)
    else:
        label = text("Label", key_or_label, (0.5, 0.5), (size[0] - 12, size[1] - 8), font=font)
    clicks = [click] + (extra or [])
    return obj(name, active=active, components=[
        rect(anchor, size, offset), comp("Image", color=list(color)), comp("Button", onClick=clicks),
        comp("Animator", motion="button", defaultState="idle")], children=[label])


def dialog(name, children, size=(640, 460), active=False, offset=(0, 0)):
    """A centred dialog over a dimmed screen that takes every touch."""
    return panel(name, [image("Box", (0.5, 0.5), size, offset, color=(0.12, 0.14, 0.2), children=children)],
                 alpha=0.7, active=active)


def loading_bar(prefix, offset=(0, -120), seconds=4.5):
    """The bar's back, the bar (filled by LoadingBar) and its percentage; object names prefix + Back/Bar/Percent."""
    return [
        image(prefix + "Back", (0.5, 0.5), (560, 36), offset, color=(0.15, 0.15, 0.2)),
        obj(prefix + "Bar", components=[rect((0.5, 0.5), (560, 36), offset),
                                        comp("Image", color=[0.95, 0.7, 0.15], fillAmount=0),
                                        comp("LoadingBar", duration=seconds)]),
        text(prefix + "Percent", "0", (0.5, 0.5), (200, 50), (offset[0], offset[1] - 50), font=30),
    ]


def music():
    """The background music, kept alive across scenes by its first copy."""
    return obj("BGSound", tag="BGSound", components=[
        comp("MusicSetting"), comp("AudioSource", clip="music", loop=True, playOnAwake=True, volume=0.5),
        comp("Dontdestroyonload_sound")])


def camera(position=(0, 3, -8), rotation=(12, 0, 0)):
    return obj("Main Camera", tag="MainCamera", position=list(position), rotation=list(rotation),
               components=[comp("Camera", fieldOfView=55)])


def light():
    return obj("Sun", rotation=[50, -30, 0], components=[comp("Light", intensity=1.0),
                                                         comp("SkySettings", fogStart=60, fogEnd=200)])


def backdrop(color=(0.08, 0.1, 0.16)):
    return obj("Backdrop", components=[stretch(), comp("Image", color=list(color))])


# 48 CSS pixels is the least a finger hits reliably. A landscape phone of 844 x 390 CSS pixels whose
# home bar takes 21 of them shows the 720-pixel reference side in 369: 48 CSS pixels are 93.7 reference
# pixels there.
MIN_TOUCH = 94

# The top banner takes the top 100 reference pixels in the middle: screen headers sit below it.
HEADER_Y = -165


def coins(path_name="Coins", anchor=(1, 1), offset=(-120, HEADER_Y)):
    return image(path_name, anchor, (200, 64), offset, color=(0, 0, 0), alpha=0.5, children=[
        image("CoinIcon", (0, 0.5), (40, 40), (30, 0), color=(1, 0.8, 0.1), sprite="round"),
        text("Amount", "0", (0.5, 0.5), (130, 56), (22, 0), font=32, color=(1, 0.85, 0.2))])


__all__ = ["canvas", "comp", "image", "obj", "panel", "rect", "stretch", "text"]
