#!/usr/bin/env python3
"""Draws the game's 256x256 icon as a PNG: a red car seen from above on a
night-blue tile, a police light's red and blue glow behind it.

    python3 scripts/draw_icon.py OUT.png

Only the standard library; the same bytes every run."""
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 2  # per axis, for smooth edges


def rounded_box(x, y, cx, cy, hw, hh, r):
    """Signed distance to a rounded rectangle (negative inside)."""
    qx = abs(x - cx) - hw + r
    qy = abs(y - cy) - hh + r
    ox, oy = max(qx, 0.0), max(qy, 0.0)
    return (ox * ox + oy * oy) ** 0.5 + min(max(qx, qy), 0.0) - r


def glow(x, y, cx, cy, radius):
    d2 = ((x - cx) ** 2 + (y - cy) ** 2) / (radius * radius)
    return max(0.0, 1.0 - d2) ** 2


def over(dst, src, alpha):
    return tuple(d + (s - d) * alpha for d, s in zip(dst, src))


def shade(x, y):
    """RGBA of one sample; x, y in 0..1, y down."""
    if rounded_box(x, y, 0.5, 0.5, 0.48, 0.48, 0.16) > 0:
        return (0.0, 0.0, 0.0, 0.0)
    c = (0.05 + 0.06 * (1 - y), 0.07 + 0.08 * (1 - y), 0.18 + 0.12 * (1 - y))  # night sky
    c = over(c, (0.95, 0.12, 0.15), 0.75 * glow(x, y, 0.24, 0.28, 0.36))  # red light
    c = over(c, (0.15, 0.35, 1.0), 0.75 * glow(x, y, 0.76, 0.28, 0.36))  # blue light
    if rounded_box(x, y, 0.5, 0.57, 0.2, 0.33, 0.09) < 0.018:
        c = (0.02, 0.02, 0.03)  # shadow outline of the car
    if rounded_box(x, y, 0.5, 0.56, 0.19, 0.32, 0.08) < 0:
        c = (0.86 - 0.25 * x, 0.12, 0.1)  # body, lit from the left
        if rounded_box(x, y, 0.5, 0.42, 0.14, 0.07, 0.03) < 0:
            c = (0.55, 0.78, 0.95)  # windscreen
        elif rounded_box(x, y, 0.5, 0.74, 0.13, 0.05, 0.03) < 0:
            c = (0.35, 0.5, 0.65)  # rear window
        elif abs(x - 0.5) < 0.025 and 0.26 < y < 0.86:
            c = (0.98, 0.92, 0.9)  # stripe
    for hx in (0.37, 0.63):  # headlights
        if ((x - hx) ** 2 + (y - 0.27) ** 2) < 0.03 ** 2:
            c = (1.0, 0.97, 0.75)
    return c + (1.0,)


def pixels():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter: none
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = shade((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [v / acc[3] if acc[3] > 0 else 0.0 for v in acc[:3]]
            row += bytes(min(255, max(0, round(v * 255))) for v in rgb + [alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_icon.py OUT.png")
    with open(sys.argv[1], "wb") as out:
        out.write(png(pixels()))


if __name__ == "__main__":
    main()
