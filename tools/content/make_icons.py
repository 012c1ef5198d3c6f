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


def polygon(*points):
    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return 1.0 if hit else 0.0
    return inside


def ring(cx, cy, r, width):
    return minus(circle(cx, cy, r), circle(cx, cy, r - width))


def ellipse(cx, cy, rx, ry):
    return lambda x, y: 1.0 if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1 else 0.0


def star(points, outer, inner):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / points
        corners.append((r * math.cos(a), r * math.sin(a)))
    return polygon(*corners)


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
    # The forms of the form buttons.
    "icon_robot": union(minus(box(-0.42, 0.1, 0.42, 0.72), circle(-0.18, 0.42, 0.1), circle(0.18, 0.42, 0.1)),
                        box(-0.6, -0.8, 0.6, 0.0), bar(0, 0.72, 0, 0.92, 0.05), circle(0, 0.92, 0.09)),
    "icon_tank": union(box(-0.9, -0.55, 0.9, -0.1), box(-0.4, -0.1, 0.35, 0.3), bar(0.3, 0.12, 0.95, 0.12, 0.08),
                       circle(-0.9, -0.33, 0.22), circle(0.9, -0.33, 0.22)),
    "icon_ufo": union(ellipse(0, -0.1, 0.95, 0.26), minus(circle(0, 0.0, 0.42), box(-1, -1, 1, -0.1)),
                      bar(-0.5, -0.45, -0.7, -0.8, 0.07), bar(0.5, -0.45, 0.7, -0.8, 0.07)),
    "icon_drone": union(box(-0.22, -0.15, 0.22, 0.15), bar(-0.62, -0.62, 0.62, 0.62, 0.07),
                        bar(-0.62, 0.62, 0.62, -0.62, 0.07), ring(-0.62, 0.62, 0.3, 0.09), ring(0.62, 0.62, 0.3, 0.09),
                        ring(-0.62, -0.62, 0.3, 0.09), ring(0.62, -0.62, 0.3, 0.09)),
    "icon_bike": union(ring(-0.55, -0.35, 0.36, 0.11), ring(0.55, -0.35, 0.36, 0.11), bar(-0.55, -0.35, -0.05, 0.15, 0.08),
                       bar(-0.05, 0.15, 0.55, -0.35, 0.08), bar(0.3, 0.4, 0.55, -0.35, 0.08), box(-0.35, 0.15, 0.05, 0.3)),
    # The attacks and actions.
    "icon_fire": union(ring(0, 0, 0.6, 0.12), circle(0, 0, 0.14), box(-0.05, 0.4, 0.05, 0.95), box(-0.05, -0.95, 0.05, -0.4),
                       box(0.4, -0.05, 0.95, 0.05), box(-0.95, -0.05, -0.4, 0.05)),
    "icon_missile": union(bar(-0.55, -0.55, 0.45, 0.45, 0.17), polygon((0.33, 0.57), (0.85, 0.85), (0.57, 0.33)),
                          polygon((-0.45, -0.2), (-0.85, -0.2), (-0.6, -0.6)), polygon((-0.2, -0.45), (-0.2, -0.85), (-0.6, -0.6))),
    "icon_power": polygon((0.2, 0.95), (-0.55, -0.08), (-0.05, -0.08), (-0.22, -0.95), (0.55, 0.12), (0.05, 0.12)),
    "icon_blast": star(8, 0.95, 0.45),
    "icon_jump": union(polygon((0, 0.9), (-0.7, 0.1), (0.7, 0.1)), box(-0.22, -0.75, 0.22, 0.15)),
    "icon_down": union(polygon((0, -0.9), (-0.7, -0.1), (0.7, -0.1)), box(-0.22, -0.15, 0.22, 0.75)),
    "icon_view": union(minus(box(-0.85, -0.5, 0.65, 0.45), circle(-0.1, -0.02, 0.32)), circle(-0.1, -0.02, 0.18),
                       polygon((0.65, 0.15), (0.95, 0.4), (0.95, -0.45), (0.65, -0.2))),
    "icon_pause": union(box(-0.55, -0.7, -0.15, 0.7), box(0.15, -0.7, 0.55, 0.7)),
    # The mission's tip picture: the stick on the left, the fire button on the right.
    "tip_controls": union(ring(-0.5, -0.2, 0.38, 0.07), circle(-0.5, -0.2, 0.16), ring(0.5, -0.2, 0.3, 0.07),
                          circle(0.5, -0.2, 0.2), polygon((-0.5, 0.75), (-0.65, 0.45), (-0.35, 0.45)),
                          box(-0.54, 0.25, -0.46, 0.45)),
}


def main():
    folder = os.path.join(out_folder(__doc__), "sprites")
    os.makedirs(folder, exist_ok=True)
    for name, shape in ICONS.items():
        png(os.path.join(folder, name + ".png"), draw(shape))
        print("wrote", os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
