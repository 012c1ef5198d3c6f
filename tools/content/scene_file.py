"""Writes generated content files so that they can be reviewed and diffed.

A scene file holds one object per line: the object's name, tag, flags, transform
and components on its own line (vectors inline, "[0, 1.5, 0]"), its children on
the lines after it, indented by depth. Keys and lists keep the order the
generator gave them, and numbers are written as Python writes them, so the file
parses back to exactly the generator's data.
"""
import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
INDENT = "  "


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), allow_nan=False)


def _object_lines(o, depth, last):
    """The lines of object o and its children; the last line carries the list's closing bracket or a comma."""
    if not isinstance(o, dict):
        raise ValueError("scene objects must be JSON objects, got %r" % (o,))
    pad = INDENT * depth
    lines = []
    line = pad + "{"
    first = True
    for key, value in o.items():
        line += ("" if first else ", ") + _inline(key) + ": "
        first = False
        if key == "children" and isinstance(value, list) and value:
            lines.append(line + "[")
            for i, child in enumerate(value):
                lines.extend(_object_lines(child, depth + 1, i == len(value) - 1))
            # The children's list closes at the end of its last line; keys after it follow there.
            line = lines.pop() + "]"
        else:
            line += _inline(value)
    lines.append(line + "}" + ("" if last else ","))
    return lines


def scene_text(doc):
    """The text of a scene file for {"objects": [...]}."""
    if not isinstance(doc, dict) or list(doc) != ["objects"] or not isinstance(doc["objects"], list):
        raise ValueError('a scene is {"objects": [...]}, got keys %r' % (list(doc) if isinstance(doc, dict) else doc,))
    objects = doc["objects"]
    if not objects:
        return '{"objects": []}\n'
    lines = ['{"objects": [']
    for i, o in enumerate(objects):
        lines.extend(_object_lines(o, 1, i == len(objects) - 1))
    lines.append("]}")
    text = "\n".join(lines) + "\n"
    # Whatever the layout, the file must load as the data it was made from, keys in the same order.
    pairs = json.loads(text, object_pairs_hook=list)
    if pairs != json.loads(json.dumps(doc), object_pairs_hook=list):
        raise ValueError("scene text does not parse back to the scene's data")
    return text


def write_scene(doc, out_folder, name):
    """Writes out_folder/scenes/NAME.json and returns its path."""
    path = os.path.join(out_folder, "scenes", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = scene_text(doc)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    return path


def out_folder(description):
    """The content folder to write into: --out DIR, by default the repository's content/."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", metavar="DIR", default=CONTENT,
                        help="content folder to write into (default: %(default)s); files go to its "
                             "scenes/ or sprites/ as in content/")
    return os.path.abspath(parser.parse_args().out)
