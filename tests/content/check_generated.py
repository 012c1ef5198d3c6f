#!/usr/bin/env python3
"""Checks that the committed generated content is what the generators make.

Runs every tools/content/make_*.py with --out into a temporary folder of its
own and compares each file it writes, byte for byte, with the same file under
content/. Names each file that differs or is not committed, with the command
that regenerates it. Exits 0 when everything matches, 1 otherwise.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def first_difference(made, committed):
    """Where two texts first differ, as "line N", or None for binary files."""
    try:
        a = made.decode("utf-8").split("\n")
        b = committed.decode("utf-8").split("\n")
    except UnicodeDecodeError:
        return None
    for n, (x, y) in enumerate(zip(a, b), 1):
        if x != y:
            return "line %d" % n
    return "line %d (one file is longer)" % (min(len(a), len(b)) + 1)


def files_under(folder):
    found = []
    for base, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(base, name), folder).replace(os.sep, "/"))
    return sorted(found)


def check(content, generators, python):
    """(problems, files checked): the problems one text each, none when the committed files match."""
    scripts = sorted(glob.glob(os.path.join(generators, "make_*.py")))
    if not scripts:
        return ["no generators (make_*.py) in %s" % generators], []
    problems = []
    made_by = {}
    content_name = os.path.relpath(content, ROOT) if content.startswith(ROOT + os.sep) else content
    with tempfile.TemporaryDirectory(prefix="mechshift-generated-") as tmp:
        for script in scripts:
            command = "python3 " + (os.path.relpath(script, ROOT) if script.startswith(ROOT + os.sep) else script)
            out = os.path.join(tmp, os.path.splitext(os.path.basename(script))[0])
            run = subprocess.run([python, script, "--out", out], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append("%s failed (exit %d):\n%s%s" % (command, run.returncode, run.stdout, run.stderr))
                continue
            written = files_under(out) if os.path.isdir(out) else []
            if not written:
                problems.append("%s wrote nothing into its --out folder" % command)
            for rel in written:
                if rel in made_by:
                    problems.append("%s/%s is written by both %s and %s" % (content_name, rel, made_by[rel], command))
                    continue
                made_by[rel] = command
                committed_path = os.path.join(content, rel)
                with open(os.path.join(out, rel), "rb") as f:
                    made = f.read()
                if not os.path.isfile(committed_path):
                    problems.append("%s/%s is not committed; regenerate it with: %s" % (content_name, rel, command))
                    continue
                with open(committed_path, "rb") as f:
                    committed = f.read()
                if made != committed:
                    where = first_difference(made, committed)
                    problems.append("%s/%s differs from what %s makes%s; regenerate it with: %s"
                                    % (content_name, rel, command, " (first at %s)" % where if where else "", command))
    return problems, sorted(made_by)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.join(ROOT, "content"),
                        help="the committed content folder (default: %(default)s)")
    parser.add_argument("--generators", default=os.path.join(ROOT, "tools", "content"),
                        help="the folder of make_*.py generators (default: %(default)s)")
    args = parser.parse_args(argv)
    problems, checked = check(os.path.abspath(args.content), os.path.abspath(args.generators), sys.executable)
    for p in problems:
        print("FAIL: " + p)
    if problems:
        return 1
    print("generated content matches: " + ", ".join(checked))
    return 0


if __name__ == "__main__":
    sys.exit(main())
