#!/usr/bin/env python3
"""Writes the stage skies and billboard textures: assets/textures/sky_NN.png
(fifteen panoramas, one per sky index, and sky_apocalypse.png) and
billboard_NN.png (eighteen posters, one per texture index), and the weather
templates every stage shares (rain, snowfall, thunder ambience, billboard). Run from
anywhere: `python3 scripts/gen_skies.py [--out DIR]`; each run writes the
same files and prints their paths under the asset folder.

A panorama wraps round the viewer: x by heading (the middle column looks
along +z), y by elevation (bottom row straight down, middle row the horizon).
Below the horizon a sky is the plain gradient from its horizon to its bottom
colour, linear in the sine of the elevation, as the scenes' gradient skies
were, so the classic camera (which looks 55 degrees down and sees a single
sky colour) keeps each stage's background. Above it: the top colour, soft
clouds or stars, and a glow round the sun.
"""
import math
import os
import random
import struct
import sys
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import weather  # noqa: E402
from stagekit.scene import AssetWriter  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SKY_W, SKY_H = 128, 64
BOARD_W, BOARD_H = 128, 64


def png(width, height, rows):
    """PNG bytes of RGB rows (top row first), each a list of (r, g, b) in 0..1."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b in row:
            raw += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Noise:
    """Seeded value noise that wraps round the heading."""

    def __init__(self, seed, cells_x, cells_y):
        rng = random.Random(seed)
        self.cx, self.cy = cells_x, cells_y
        self.v = [[rng.random() for _ in range(cells_x)] for _ in range(cells_y + 1)]

    def at(self, u, v):
        x, y = u * self.cx, v * self.cy
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        y0 = max(0, min(self.cy - 1, y0))

        def val(i, j):
            return self.v[j][i % self.cx]

        top = val(x0, y0) + (val(x0 + 1, y0) - val(x0, y0)) * fx
        bottom = val(x0, y0 + 1) + (val(x0 + 1, y0 + 1) - val(x0, y0 + 1)) * fx
        return top + (bottom - top) * fy


# Each sky: top, horizon, bottom colours; cloud cover 0..1 with its colour;
# stars 0..1; the sun's heading and elevation (degrees) with its glow colour.
SKIES = [
    # 0 mall: a clear summer day over the car park
    dict(top=(0.24, 0.46, 0.8), horizon=(0.77, 0.82, 0.87), bottom=(0.42, 0.42, 0.44), clouds=0.35,
         cloud=(0.97, 0.97, 0.98), sun=(40, 35), glow=(1.0, 0.95, 0.8)),
    # 1 suburbia: bright blue with fair-weather puffs
    dict(top=(0.2, 0.5, 0.9), horizon=(0.8, 0.88, 0.95), bottom=(0.4, 0.5, 0.38), clouds=0.3,
         cloud=(1, 1, 1), sun=(-30, 45), glow=(1, 0.97, 0.85)),
    # 2 cemetery: a bruised dusk
    dict(top=(0.12, 0.1, 0.2), horizon=(0.45, 0.36, 0.45), bottom=(0.16, 0.18, 0.16), clouds=0.6,
         cloud=(0.28, 0.25, 0.32), sun=(70, 4), glow=(0.8, 0.45, 0.35)),
    # 3 highway: hazy blue
    dict(top=(0.3, 0.5, 0.78), horizon=(0.82, 0.84, 0.84), bottom=(0.4, 0.4, 0.42), clouds=0.2,
         cloud=(0.92, 0.92, 0.94), sun=(10, 40), glow=(1, 0.95, 0.85)),
    # 4 square: overcast city grey
    dict(top=(0.5, 0.54, 0.6), horizon=(0.78, 0.78, 0.76), bottom=(0.45, 0.44, 0.42), clouds=0.8,
         cloud=(0.7, 0.71, 0.73), sun=(0, 50), glow=(0.95, 0.93, 0.88)),
    # 5 oldtown: golden afternoon
    dict(top=(0.32, 0.5, 0.78), horizon=(0.95, 0.85, 0.65), bottom=(0.45, 0.38, 0.3), clouds=0.3,
         cloud=(1, 0.92, 0.8), sun=(-60, 20), glow=(1, 0.85, 0.55)),
    # 6 desert: deep blue over an orange haze
    dict(top=(0.15, 0.35, 0.75), horizon=(0.98, 0.78, 0.5), bottom=(0.7, 0.45, 0.25), clouds=0.05,
         cloud=(1, 0.95, 0.9), sun=(20, 60), glow=(1, 0.95, 0.75)),
    # 7 arena: evening under floodlights
    dict(top=(0.05, 0.07, 0.2), horizon=(0.5, 0.35, 0.4), bottom=(0.25, 0.2, 0.17), clouds=0.25,
         cloud=(0.3, 0.25, 0.35), stars=0.3, sun=(90, 2), glow=(0.95, 0.5, 0.3)),
    # 8 airport: wide pale sky with high streaks
    dict(top=(0.28, 0.52, 0.86), horizon=(0.85, 0.9, 0.95), bottom=(0.45, 0.47, 0.48), clouds=0.25,
         cloud=(0.98, 0.98, 1), sun=(-20, 50), glow=(1, 0.97, 0.88)),
    # 9 beach: vivid azure
    dict(top=(0.1, 0.45, 0.9), horizon=(0.7, 0.9, 0.95), bottom=(0.85, 0.78, 0.55), clouds=0.15,
         cloud=(1, 1, 1), sun=(0, 55), glow=(1, 1, 0.9)),
    # 10 hockey: a steel-grey winter evening
    dict(top=(0.18, 0.22, 0.32), horizon=(0.62, 0.66, 0.72), bottom=(0.7, 0.72, 0.76), clouds=0.5,
         cloud=(0.5, 0.53, 0.6), sun=(45, 8), glow=(0.9, 0.8, 0.75)),
    # 11 finland: pale winter light, a low pink sun
    dict(top=(0.5, 0.62, 0.8), horizon=(0.95, 0.85, 0.85), bottom=(0.85, 0.88, 0.92), clouds=0.35,
         cloud=(0.95, 0.93, 0.95), sun=(-45, 6), glow=(1, 0.75, 0.65)),
    # 12 trailerpark: dusty, bleached and hot
    dict(top=(0.42, 0.58, 0.78), horizon=(0.93, 0.87, 0.7), bottom=(0.62, 0.54, 0.4), clouds=0.15,
         cloud=(0.98, 0.95, 0.88), sun=(30, 50), glow=(1, 0.95, 0.75)),
    # 13 launchsite: clear deep blue
    dict(top=(0.08, 0.28, 0.7), horizon=(0.72, 0.82, 0.92), bottom=(0.45, 0.46, 0.47), clouds=0.1,
         cloud=(1, 1, 1), sun=(-10, 60), glow=(1, 0.98, 0.9)),
    # 14 moon: black and starry
    dict(top=(0.0, 0.0, 0.02), horizon=(0.03, 0.03, 0.06), bottom=(0.01, 0.01, 0.02), clouds=0.0,
         cloud=(0, 0, 0), stars=1.0, sun=(60, 30), glow=(0.3, 0.3, 0.35)),
]
APOCALYPSE = dict(top=(0.2, 0.03, 0.02), horizon=(0.75, 0.3, 0.12), bottom=(0.3, 0.1, 0.06), clouds=0.7,
                  cloud=(0.18, 0.08, 0.06), sun=(0, 15), glow=(1, 0.45, 0.15))


def sky_rows(spec, seed):
    noise = Noise(seed, 8, 6)
    fine = Noise(seed + 1, 24, 12)
    rng = random.Random(seed + 2)
    stars = set()
    for _ in range(int(spec.get("stars", 0) * 220)):
        stars.add((rng.randrange(SKY_W), rng.randrange(SKY_H // 2 + 1, SKY_H)))
    sun_u = spec["sun"][0] / 360.0 + 0.5
    sun_e = math.radians(spec["sun"][1])
    rows = []
    for y in range(SKY_H - 1, -1, -1):  # top row first
        v = (y + 0.5) / SKY_H
        elevation = (v - 0.5) * math.pi
        s = math.sin(elevation)
        row = []
        for x in range(SKY_W):
            u = (x + 0.5) / SKY_W
            if s < 0:
                row.append(mix(spec["horizon"], spec["bottom"], -s))
                continue
            c = mix(spec["horizon"], spec["top"], s)
            heading = (u - sun_u) * 2 * math.pi
            cos_angle = math.cos(elevation) * math.cos(sun_e) * math.cos(heading) + math.sin(elevation) * math.sin(sun_e)
            c = mix(c, spec["glow"], max(0.0, cos_angle) ** 24 * 0.9)
            cover = spec.get("clouds", 0)
            if cover > 0:
                # Banks of cloud, flattened towards the horizon.
                n = 0.7 * noise.at(u, v) + 0.3 * fine.at(u, v)
                t = max(0.0, min(1.0, (n - (1 - cover)) / 0.3))
                amount = t * t * (3 - 2 * t) * min(1.0, s * 5)
                c = mix(c, spec["cloud"], amount * 0.85)
            if (x, y) in stars:
                c = mix(c, (1, 1, 0.95), 0.4 + 0.6 * rng.random())
            row.append(c)
        rows.append(row)
    return rows


# A 3 x 5 capital font for the posters: each glyph five rows of three bits.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101111011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100110101010", "7": "111001010010010", "8": "010101010101010", "9": "010101011001110",
    "-": "000000111000000", "!": "010010010000010", " ": "000000000000000",
}

# The poster on each texture index: background, ink, accent and its lines.
BOARDS = [
    ((0.95, 0.8, 0.15), (0.75, 0.1, 0.1), (1, 1, 1), ["BIG", "SALE!"]),          # 0 mall
    ((0.55, 0.8, 0.55), (0.15, 0.3, 0.15), (1, 1, 1), ["OPEN", "HOUSE"]),        # 1 suburbia
    ((0.2, 0.2, 0.25), (0.85, 0.85, 0.8), (0.5, 0.1, 0.5), ["REST IN", "PEACE"]),  # 2 cemetery
    ((0.1, 0.45, 0.2), (1, 1, 1), (0.95, 0.95, 0.95), ["EXIT 24", "CITY"]),       # 3 highway
    ((0.55, 0.05, 0.04), (0.05, 0.03, 0.03), (0.95, 0.75, 0.2), ["THE END", "IS NIGH"]),  # 4 square, the mode
    ((0.9, 0.85, 0.7), (0.5, 0.15, 0.1), (0.2, 0.4, 0.2), ["MARKET", "DAY"]),     # 5 oldtown
    ((0.95, 0.65, 0.3), (0.35, 0.15, 0.05), (1, 0.95, 0.8), ["LAST GAS", "90 MI"]),  # 6 desert
    ((0.1, 0.1, 0.12), (1, 0.35, 0.05), (1, 0.9, 0.1), ["MONSTER", "NIGHT"]),     # 7 arena
    ((0.15, 0.35, 0.7), (1, 1, 1), (0.95, 0.8, 0.2), ["FLY", "ZUVO AIR"]),       # 8 airport
    ((0.2, 0.75, 0.85), (0.98, 0.95, 0.6), (1, 0.5, 0.4), ["SURF", "SHOP"]),      # 9 beach
    ((0.9, 0.92, 0.95), (0.1, 0.2, 0.6), (0.8, 0.1, 0.1), ["GO", "TEAM!"]),       # 10 hockey
    ((0.65, 0.15, 0.12), (1, 1, 1), (0.2, 0.3, 0.6), ["SAUNA", "HOT"]),           # 11 finland
    ((0.95, 0.75, 0.8), (0.35, 0.2, 0.5), (0.3, 0.7, 0.7), ["LOTS FOR", "RENT"]),  # 12 trailerpark
    ((0.9, 0.9, 0.9), (0.1, 0.1, 0.15), (0.9, 0.3, 0.1), ["T-MINUS", "10"]),      # 13 launchsite
    ((0.1, 0.1, 0.2), (0.8, 0.85, 0.9), (0.4, 0.5, 0.9), ["MOON", "BASE"]),       # 14 moon
    ((0.9, 0.2, 0.15), (1, 1, 1), (0.1, 0.1, 0.1), ["RALLY", "X"]),              # 15 rallycross
    ((0.3, 0.6, 0.85), (1, 1, 1), (0.2, 0.5, 0.25), ["LAKE", "VIEW"]),           # 16 lakeside
    ((0.4, 0.28, 0.15), (0.95, 0.9, 0.7), (0.2, 0.4, 0.15), ["TIMBER", "CO"]),   # 17 forest
]


def board_rows(background, ink, accent, lines):
    px = [[background for _ in range(BOARD_W)] for _ in range(BOARD_H)]
    # A frame and a stripe in the accent colour.
    for x in range(BOARD_W):
        for y in (0, 1, BOARD_H - 2, BOARD_H - 1):
            px[y][x] = accent
        px[BOARD_H - 9][x] = accent
    for y in range(BOARD_H):
        for x in (0, 1, BOARD_W - 2, BOARD_W - 1):
            px[y][x] = accent
    scale = 3
    for i, line in enumerate(lines):
        width = len(line) * 4 * scale - scale
        x0 = (BOARD_W - width) // 2
        y0 = 8 + i * 6 * scale
        for j, ch in enumerate(line):
            bits = FONT.get(ch, FONT[" "])
            for r in range(5):
                for c in range(3):
                    if bits[r * 3 + c] == "1":
                        for dy in range(scale):
                            for dx in range(scale):
                                xx, yy = x0 + (j * 4 + c) * scale + dx, y0 + r * scale + dy
                                if 0 <= xx < BOARD_W and 0 <= yy < BOARD_H:
                                    px[yy][xx] = ink
    return px


def write(root, rel, data, written):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    written.append(rel)


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    written = []
    assert len(SKIES) == len(weather.SKIES) and len(BOARDS) == len(weather.BILLBOARDS)
    for i, spec in enumerate(SKIES):
        write(root, "textures/%s.png" % weather.SKIES[i], png(SKY_W, SKY_H, sky_rows(spec, 100 + i)), written)
    write(root, "textures/%s.png" % weather.APOCALYPSE_SKY, png(SKY_W, SKY_H, sky_rows(APOCALYPSE, 99)), written)
    for i, board in enumerate(BOARDS):
        write(root, "textures/%s.png" % weather.BILLBOARDS[i], png(BOARD_W, BOARD_H, board_rows(*board)), written)
    templates = AssetWriter(root)
    weather.write_templates(templates)
    for rel in written + templates.written:
        print(rel)


if __name__ == "__main__":
    main()
