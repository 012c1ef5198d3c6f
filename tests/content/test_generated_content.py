#!/usr/bin/env python3
"""The scene file layout of the generators, and the check that committed content is what they make."""
import json
import math
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, HERE)

import check_generated  # noqa: E402
from scene_file import scene_text  # noqa: E402


def walk(objects, depth=1):
    """(depth, object) for every object, parents before children, in file order."""
    for o in objects:
        yield depth, o
        yield from walk(o.get("children", []), depth + 1)


COMPONENTS = [{"class": "Text", "fields": {"text": "x", "color": [1, 0.85, 0.2]}}]

SCENES = {
    "flat": {"objects": [{"name": "A"}, {"name": "B", "tag": "Player", "active": False}]},
    "three levels, the last child deepest": {"objects": [
        {"name": "Root", "components": COMPONENTS, "children": [
            {"name": "Mid", "position": [0, 1.5, 0], "children": [{"name": "Leaf", "rotation": [0, 180, 0]}]},
            {"name": "Tail", "children": [{"name": "Deep", "children": [{"name": "Deeper"}]}]}]},
        {"name": "After"}]},
    "keys after the children stay after them": {"objects": [
        {"name": "P", "children": [{"name": "C"}], "scale": [2, 2, 2], "components": COMPONENTS}]},
    "an empty list of children": {"objects": [{"name": "Lonely", "children": []}]},
    "texts that need escapes": {"objects": [
        {"name": "Say \"hi\"\\now", "components": [{"class": "Text", "fields": {"text": "line\nbreak \u00e9\u26a1"}}]}]},
    "numbers as written": {"objects": [
        {"name": "N", "position": [-0.0, 1e-07, 123456789012], "scale": [0.1, 0.30000000000000004, 1.0]}]},
    "a last root with children": {"objects": [{"name": "A"}, {"name": "Z", "children": [{"name": "Y"}]}]},
}


class SceneLayout(unittest.TestCase):
    def test_each_object_on_its_own_line_indented_by_depth_and_loading_as_the_data(self):
        for label, doc in SCENES.items():
            with self.subTest(label):
                text = scene_text(doc)
                self.assertTrue(text.endswith("]}\n") and not text.endswith("\n\n"), text)
                # Same keys in the same order, same lists, same numbers.
                self.assertEqual(json.loads(text, object_pairs_hook=list),
                                 json.loads(json.dumps(doc), object_pairs_hook=list))
                lines = text.split("\n")[:-1]
                objects = list(walk(doc["objects"]))
                self.assertEqual(len(lines), len(objects) + 2, text)
                self.assertEqual(lines[0], '{"objects": [')
                self.assertEqual(lines[-1], "]}")
                for line, (depth, o) in zip(lines[1:], objects):
                    self.assertTrue(line.startswith("  " * depth + '{"name": ' + json.dumps(o["name"])), line)
                    self.assertNotEqual(line[2 * depth], " ", line)

    def test_vectors_and_components_stay_on_the_object_line(self):
        line = scene_text(SCENES["three levels, the last child deepest"]).split("\n")[2]
        self.assertIn('"position": [0, 1.5, 0]', line)
        self.assertTrue(line.endswith('"children": ['), line)

    def test_refuses_what_is_no_scene(self):
        cases = {
            "not a number": {"objects": [{"name": "Bad", "position": [math.nan, 0, 0]}]},
            "other top-level keys": {"objects": [], "root": {}},
            "a prefab": {"root": {"name": "Coin"}},
            "an object that is no object": {"objects": [["name", "A"]]},
        }
        for label, doc in cases.items():
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    scene_text(doc)

    def test_no_objects(self):
        self.assertEqual(json.loads(scene_text({"objects": []})), {"objects": []})


class GeneratedContentCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="mechshift-check-")
        self.content = os.path.join(self.tmp, "content")
        shutil.copytree(os.path.join(ROOT, "content"), self.content)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_check(self, generators=os.path.join(ROOT, "tools", "content")):
        return check_generated.check(self.content, generators, sys.executable)

    def test_a_changed_or_missing_file_is_named_with_its_command(self):
        def change_demo_line(content):
            path = os.path.join(content, "scenes", "Demo.json")
            with open(path) as f:
                lines = f.read().split("\n")
            lines[4] = lines[4].replace('"static": true', '"static": false')
            with open(path, "w") as f:
                f.write("\n".join(lines))

        def flip_icon_byte(content):
            path = os.path.join(content, "sprites", "icon_car.png")
            with open(path, "r+b") as f:
                f.seek(40)
                b = f.read(1)
                f.seek(40)
                f.write(bytes([b[0] ^ 1]))

        def drop_trailing_newline(content):
            path = os.path.join(content, "scenes", "Main_Scene.json")
            with open(path, "rb") as f:
                data = f.read()
            with open(path, "wb") as f:
                f.write(data.rstrip(b"\n"))

        def remove_scene(content):
            os.remove(os.path.join(content, "scenes", "Main_Scene.json"))

        cases = [
            (change_demo_line, "scenes/Demo.json differs", "make_demo_scene.py", "first at line 5"),
            (flip_icon_byte, "sprites/icon_car.png differs", "make_icons.py", None),
            (drop_trailing_newline, "scenes/Main_Scene.json differs", "make_main_scene.py", "longer"),
            (remove_scene, "scenes/Main_Scene.json is not committed", "make_main_scene.py", None),
        ]
        for damage, what, script, where in cases:
            with self.subTest(damage.__name__):
                shutil.rmtree(self.content)
                shutil.copytree(os.path.join(ROOT, "content"), self.content)
                damage(self.content)
                problems, _ = self.run_check()
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(what, problems[0])
                self.assertIn("regenerate it with: python3 tools/content/" + script, problems[0])
                if where:
                    self.assertIn(where, problems[0])

    def test_a_generator_that_fails_or_ignores_its_out_folder_fails_the_check(self):
        cases = {
            "fails": ("import sys\nsys.exit(3)\n", "failed (exit 3)"),
            "ignores --out": ("print('wrote somewhere else')\n", "wrote nothing into its --out folder"),
        }
        for label, (source, expected) in cases.items():
            with self.subTest(label):
                generators = os.path.join(self.tmp, "generators_" + label.split()[0])
                os.makedirs(generators)
                with open(os.path.join(generators, "make_thing.py"), "w") as f:
                    f.write(source)
                problems, _ = self.run_check(generators)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("make_thing.py", problems[0])
                self.assertIn(expected, problems[0])

    def test_two_generators_writing_the_same_file(self):
        generators = os.path.join(self.tmp, "generators")
        os.makedirs(generators)
        source = textwrap.dedent("""\
            import os, sys
            out = sys.argv[sys.argv.index("--out") + 1]
            os.makedirs(os.path.join(out, "scenes"))
            open(os.path.join(out, "scenes", "Demo.json"), "w").write("{}")
            """)
        for name in ("make_a.py", "make_b.py"):
            with open(os.path.join(generators, name), "w") as f:
                f.write(source)
        problems, _ = self.run_check(generators)
        self.assertTrue(any("written by both" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
