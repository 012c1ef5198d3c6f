#!/usr/bin/env python3
"""Writes the posters shown on models (MeshRenderer.texture) as PNG files into
content/sprites/: flat shapes, opaque, small enough to stay sharp on a wall."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_file import out_folder  # noqa: E402

WIDTH, HEIGHT = 64, 96
NAVY = (20, 24, 60)
ORANGE = (240, 140, 30)
YELLOW = (255, 230, 60)
CYAN = (60, 200, 230)
RED = (200, 40, 40)


def png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def showroom_colour(x, y):
    """The robot poster: a sun in the top left of an orange sky, a cyan robot, a red foot band."""
    if (x - 14) ** 2 + (y - 12) ** 2 <= 81:
        return YELLOW
    if y < 24:
        return ORANGE
    if y >= 86:
        return RED
    head = 26 <= x < 38 and 32 <= y < 42
    body = 20 <= x < 44 and 44 <= y < 70
    legs = (22 <= x < 30 or 34 <= x < 42) and 70 <= y < 82
    return CYAN if head or body or legs else NAVY


def main():
    folder = os.path.join(out_folder(__doc__), "sprites")
    os.makedirs(folder, exist_ok=True)
    rows = [[c for x in range(WIDTH) for c in showroom_colour(x, y) + (255,)] for y in range(HEIGHT)]
    png(os.path.join(folder, "poster_showroom.png"), WIDTH, HEIGHT, rows)


if __name__ == "__main__":
    main()
