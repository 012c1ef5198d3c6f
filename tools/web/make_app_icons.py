#!/usr/bin/env python3
"""Writes the web app's icons, web/icon-192.png and web/icon-512.png: a robot's
head on the game's night-blue tile, drawn from simple shapes (the output is
committed; run again after changing a shape)."""
import math
import os
import struct
import zlib

WEB = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "web")

NIGHT = (18, 23, 42)
BLUE = (51, 102, 230)
STEEL = (214, 222, 240)
VISOR = (28, 36, 66)
GLOW = (90, 220, 255)
GOLD = (255, 204, 51)


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - (hw - r), abs(y - cy) - (hh - r)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r <= 0


def colour_at(x, y):
    """The picture in unit coordinates (0..1, y down); later shapes lie on top."""
    c = NIGHT
    if math.hypot(x - 0.5, y - 0.55) < 0.42:
        c = tuple(int(a + (b - a) * 0.35) for a, b in zip(NIGHT, BLUE))
    if abs(x - 0.5) < 0.018 and 0.14 < y < 0.3:
        c = STEEL  # antenna
    if math.hypot(x - 0.5, y - 0.13) < 0.045:
        c = GOLD
    if rounded_box(x, y, 0.5, 0.55, 0.27, 0.24, 0.09):
        c = STEEL  # head
    if rounded_box(x, y, 0.5, 0.5, 0.2, 0.09, 0.06):
        c = VISOR
    for eye in (0.41, 0.59):
        if math.hypot(x - eye, y - 0.5) < 0.045:
            c = GLOW
    if rounded_box(x, y, 0.5, 0.69, 0.12, 0.025, 0.02):
        c = VISOR  # mouth grille
    for ear in (0.2, 0.8):
        if rounded_box(x, y, ear, 0.56, 0.035, 0.09, 0.03):
            c = BLUE
    return c


def png(path, size, samples=3):
    rows = []
    for py in range(size):
        row = bytearray(b"\x00")
        for px in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    acc = [a + b for a, b in zip(acc, c)]
            row += bytes(int(round(a / samples ** 2)) for a in acc) + b"\xff"
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


def main():
    for size in (192, 512):
        path = os.path.join(WEB, "icon-%d.png" % size)
        png(path, size)
        print("wrote", path)


if __name__ == "__main__":
    main()
