#!/usr/bin/env python3
"""Gathers each harness's seed corpus into OUT/<harness>/: the shipped
content, the scenario scripts, the JSON and script texts written in the
tests, the few hand-made seeds under fuzz/seeds/, and deeply nested texts in
the forms each reader takes. Large scenes are also split into one scene per
top-level object, so that every seed fits the harnesses' input size limit.

    fuzz/seeds.py OUT
"""
import hashlib
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAX_LEN = 65536  # as fuzz/run's -max_len
RAW_STRING = re.compile(r'R"\((.*?)\)"', re.S)
# An ordinary C++ string literal with at least one \n inside: a script written inline.
SCRIPT_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*\\n(?:[^"\\\n]|\\.)*)"')


def raw_strings(folder):
    for source in sorted((ROOT / folder).rglob("*.cpp")):
        yield from RAW_STRING.findall(source.read_text())


def script_literals(folder):
    for source in sorted((ROOT / folder).rglob("*.cpp")):
        for literal in SCRIPT_LITERAL.findall(source.read_text()):
            yield literal.encode().decode("unicode_escape")


def scene_pieces(text):
    """The scene itself if small enough, else one scene per top-level object."""
    if len(text.encode()) <= MAX_LEN:
        yield text
    try:
        objects = json.loads(text).get("objects", [])
    except (ValueError, AttributeError):
        return
    if len(text.encode()) > MAX_LEN:
        for obj in objects:
            piece = json.dumps({"objects": [obj]})
            if len(piece) <= MAX_LEN:
                yield piece


def write(out, harness, texts):
    folder = out / harness
    folder.mkdir(parents=True, exist_ok=True)
    count = 0
    for text in texts:
        data = text if isinstance(text, bytes) else text.encode()
        if not data or len(data) > MAX_LEN:
            continue
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)
        count += 1
    return count


def nested(depth, open_="[", close="]", inner=""):
    return open_ * depth + inner + close * depth


# Nesting just past a sane depth, and about as deep as MAX_LEN allows.
DEPTHS = (300, 30000)
DEEP = {
    "scene": [f'{{"objects": [{{"name": "A", "components": [{{"class": "Text", "fields": {{"text": {nested(d)}}}}}]}}]}}'
              for d in DEPTHS] + [nested(d) for d in DEPTHS],
    "settings": [nested(d // 3, '{"a":', "}", "1") for d in DEPTHS],
    "scenario": [f"expect pos Ball == {nested(d)}\n" for d in DEPTHS],
    "values": [bytes([i, i]) + nested(d).encode() for i in range(4) for d in DEPTHS],
}


def files(pattern):
    return [p.read_bytes() for p in sorted(ROOT.glob(pattern))]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    content_tests = list(raw_strings("tests/engine/content"))
    scenes = [piece for p in sorted(ROOT.glob("content/scenes/*.json")) for piece in scene_pieces(p.read_text())]
    prefabs = files("content/prefabs/*.json")
    counts = {
        "scene": write(out, "scene", scenes + prefabs + content_tests + DEEP["scene"]),
        "prefab": write(out, "prefab", prefabs + content_tests + DEEP["scene"]),
        "settings": write(out, "settings", files("content/settings.json") + content_tests + files("fuzz/seeds/settings/*")
                          + DEEP["settings"]),
        "scenario": write(out, "scenario", files("tests/scenarios/*.scn") + files("docs/*.scn") + files("fuzz/seeds/scenario/*")
                          + list(raw_strings("tests/engine/platform")) + list(script_literals("tests/engine/platform"))
                          + DEEP["scenario"]),
        "values": write(out, "values", files("fuzz/seeds/values/*") + DEEP["values"]),
    }
    print("fuzz seeds: " + ", ".join(f"{h} {n}" for h, n in counts.items()))


if __name__ == "__main__":
    main()
