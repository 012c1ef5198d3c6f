#!/usr/bin/env python3
"""Writes content/fonts/*.ttf: the glyphs that the menu languages need and the
main font (DejaVu Sans) lacks, cut out of Debian's fonts for Chinese,
Japanese and Korean (fonts-wqy-microhei), Devanagari (fonts-lohit-deva) and
Thai (fonts-tlwg-garuda-ttf). The renderer draws a character from the first
of these files that has it, so only the characters in use travel with the
game (and the browser download stays small).

Run it again after changing content/text/lang/*.json or the language names.
"""
import glob
import io
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    # fontTools comes as Debian's python3-fonttools: run under Debian's Python when another one is first on PATH.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_fonts: needs fontTools (Debian package python3-fonttools, scripts/install-deps installs it)")

import logging  # noqa: E402

from scene_file import CONTENT, out_folder  # noqa: E402

logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops on the way are no news

MAIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
# Output name, source file, font number inside a collection. Earlier files win.
SOURCES = [
    ("1-cjk.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0),
    ("2-devanagari.ttf", "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", 0),
    ("3-thai.ttf", "/usr/share/fonts/truetype/tlwg/Garuda.ttf", 0),
]


def characters():
    """Every character of the language files and of the language names on the menu."""
    from make_menu_scenes import NATIVE_NAMES
    chars = set("".join(NATIVE_NAMES))
    for path in sorted(glob.glob(os.path.join(CONTENT, "text", "lang", "*.json"))):
        with open(path, encoding="utf-8") as f:
            chars.update("".join(json.load(f).values()))
    return chars


def covered(font):
    return set(font.getBestCmap() or {})


def cut(source, number, codepoints):
    """The bytes of a font holding only `codepoints` of the source, made the same way every run."""
    font = TTFont(source, fontNumber=number, recalcTimestamp=False, lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out, reorderTables=True)
    return out.getvalue()


def main():
    out = out_folder(__doc__)
    missing = {ord(c) for c in characters() if not c.isspace()} - covered(TTFont(MAIN, lazy=True))
    folder = os.path.join(out, "fonts")
    os.makedirs(folder, exist_ok=True)
    for name, source, number in SOURCES:
        if not os.path.exists(source):
            sys.exit("make_fonts: %s is missing (scripts/install-deps installs it)" % source)
        wanted = missing & covered(TTFont(source, fontNumber=number, lazy=True))
        missing -= wanted
        if not wanted:
            continue
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(cut(source, number, wanted))
        print("wrote", path, "(%d characters)" % len(wanted))
    if missing:
        sys.exit("make_fonts: no font draws %s" % " ".join("U+%04X" % c for c in sorted(missing)))


if __name__ == "__main__":
    main()
