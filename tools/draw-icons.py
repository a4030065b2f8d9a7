#!/usr/bin/env python3
"""Draws Kelvarin's icons: the program (a house and a coin on a blue tile) and its document
(a page with the same house and coin). One list of shapes per picture gives both the SVG and
the PNG sizes, so they always match. Standard library only; run it after changing a shape:

    tools/draw-icons.py            # writes desktop/icons/hicolor/...
"""
import math
import os
import struct
import sys
import zlib

APP_ID = "com.larkmoor.Kelvarin"
MIME_ICON = "application-x-kelvarin"
SIZES = (16, 24, 32, 48, 64, 128, 256)
BLUE, WHITE, GOLD, AMBER, GREY, PAPER = "#2e6da4", "#ffffff", "#f2b705", "#c98a00", "#8a8f98", "#fbfbf8"


def rounded_square(x0, y0, x1, y1, r, steps=8):
    points = []
    for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for k in range(steps + 1):
            a = math.radians(start + 90 * k / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def house(dx, dy, s):
    """A house with its door cut out, in a 36-unit box at (dx, dy) scaled by s."""
    body = [(0, 18), (18, 0), (36, 18), (32, 18), (32, 38), (4, 38), (4, 18)]
    door = [(13, 24), (23, 24), (23, 38), (13, 38)]
    at = lambda pts: [(dx + s * x, dy + s * y) for x, y in pts]
    return at(body), at(door)


def coin(cx, cy, r):
    return [("circle", AMBER, (cx, cy, r)), ("circle", GOLD, (cx, cy, r * 0.78)),
            ("poly", AMBER, [(cx - r * 0.12, cy - r * 0.5), (cx + r * 0.12, cy - r * 0.5),
                             (cx + r * 0.12, cy + r * 0.5), (cx - r * 0.12, cy + r * 0.5)])]


def program_icon():
    body, door = house(12, 10, 1.0)
    return [("poly", BLUE, rounded_square(2, 2, 62, 62, 10)), ("poly", WHITE, body),
            ("poly", BLUE, door)] + coin(47, 46, 12)


def document_icon():
    page = [(10, 2), (42, 2), (56, 16), (56, 62), (10, 62)]
    inner = [(12, 4), (41, 4), (54, 17), (54, 60), (12, 60)]
    fold = [(42, 2), (42, 16), (56, 16)]
    body, door = house(17, 18, 0.8)
    return [("poly", GREY, page), ("poly", PAPER, inner), ("poly", GREY, fold), ("poly", BLUE, body),
            ("poly", PAPER, door)] + coin(44, 50, 9)


def svg(shapes):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">']
    for kind, colour, geometry in shapes:
        if kind == "circle":
            cx, cy, r = geometry
            out.append(f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{colour}"/>')
        else:
            points = " ".join(f"{x:.2f},{y:.2f}" for x, y in geometry)
            out.append(f'  <polygon points="{points}" fill="{colour}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def inside(kind, geometry, x, y):
    if kind == "circle":
        cx, cy, r = geometry
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    result = False
    n = len(geometry)
    for i in range(n):
        (x1, y1), (x2, y2) = geometry[i], geometry[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def png(shapes, size, samples=4):
    scale = 64 / size
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = None
                    for kind, fill, geometry in shapes:
                        if inside(kind, geometry, x, y):
                            colour = fill
                    if colour:
                        cr, cg, cb = rgb(colour)
                        r, g, b, a = r + cr, g + cg, b + cb, a + 1
            n = samples * samples
            if a:
                row += bytes((round(255 * r / a), round(255 * g / a), round(255 * b / a), round(255 * a / n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + \
        chunk(b"IEND", b"")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop", "icons", "hicolor")
    for context, name, shapes in (("apps", APP_ID, program_icon()), ("mimetypes", MIME_ICON, document_icon())):
        write(os.path.join(root, "scalable", context, name + ".svg"), svg(shapes))
        for size in SIZES:
            write(os.path.join(root, f"{size}x{size}", context, name + ".png"), png(shapes, size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
