#!/usr/bin/env python3
"""Writes the HUD icons as small PNG files into content/sprites/ (white shapes
on transparency, tinted by the Image colour), drawn from simple shapes."""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_file import out_folder  # noqa: E402

SIZE = 64


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw(inside):
    """inside(x, y) in -1..1 (y up) -> coverage 0..1; 4x4 supersampling for smooth edges."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            cover = 0.0
            for sy in range(4):
                for sx in range(4):
                    x = (px + (sx + 0.5) / 4) / SIZE * 2 - 1
                    y = 1 - (py + (sy + 0.5) / 4) / SIZE * 2
                    cover += inside(x, y)
            a = int(round(255 * cover / 16))
            row += [255, 255, 255, a]
        rows.append(row)
    return rows


def circle(cx, cy, r):
    return lambda x, y: 1.0 if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else 0.0


def box(x0, y0, x1, y1):
    return lambda x, y: 1.0 if x0 <= x <= x1 and y0 <= y <= y1 else 0.0


def union(*shapes):
    return lambda x, y: 1.0 if any(s(x, y) for s in shapes) else 0.0


def minus(a, *holes):
    return lambda x, y: 1.0 if a(x, y) and not any(h(x, y) for h in holes) else 0.0


def bar(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return 1.0 if math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width else 0.0
    return inside


ICONS = {
    # A helmeted head and shoulders.
    "icon_enemy": union(circle(0, 0.3, 0.42), box(-0.75, -0.9, 0.75, -0.3), box(-0.55, 0.1, 0.55, 0.35)),
    # Crossed bones over a skull.
    "icon_kill": union(minus(circle(0, 0.2, 0.6), circle(-0.25, 0.25, 0.15), circle(0.25, 0.25, 0.15)),
                       box(-0.3, -0.6, 0.3, -0.2), bar(-0.85, -0.85, 0.85, 0.0, 0.1), bar(0.85, -0.85, -0.85, 0.0, 0.1)),
    # A car from the side.
    "icon_car": union(box(-0.9, -0.35, 0.9, 0.1), box(-0.45, 0.1, 0.4, 0.45), circle(-0.5, -0.4, 0.22),
                      circle(0.5, -0.4, 0.22)),
    # A medical cross.
    "icon_ambulance": union(box(-0.25, -0.8, 0.25, 0.8), box(-0.8, -0.25, 0.8, 0.25)),
}


def main():
    folder = os.path.join(out_folder(__doc__), "sprites")
    os.makedirs(folder, exist_ok=True)
    for name, shape in ICONS.items():
        png(os.path.join(folder, name + ".png"), draw(shape))
        print("wrote", os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
