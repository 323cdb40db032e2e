#!/usr/bin/env python3
"""Draws the tool bar images, resources/bitmaps/<id>.png, 22x22 each:

    998 help     a question mark on a blue disc
      1 new      a blank page with a star
      2 open     an open folder
      3 close    a folder with a red cross
      4 exit     a door with an arrow leaving it
      5 add      the archive box with a green plus
      6 delete   the archive box with a red minus
      7 view     a magnifying glass
      8 extract  a blue arrow rising out of the archive box
     13 copy     two overlapping pages
     14 search   a magnifying glass over a page of lines
     15 again    the magnifying glass with a green arrow turning round
     16 exit     the door with the arrow leaving it (the viewer's Exit)

Each image is a stack of shapes (later ones on top) in pixel coordinates,
y down, sampled 4x4 per pixel so that edges stay smooth at this size. The
archive box uses the colours of the program icon (make_icon.py). Standard
library only; run it again after changing a shape."""
import math
import struct
import zlib
from pathlib import Path

SIZE = 22
SAMPLES = 4

# --- shapes: each is a test "does the point (x, y) lie inside" ----------------


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def polygon(*points):
    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def line(x0, y0, x1, y1, width):
    """A stroke with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2
    return inside


def outline(points, width=1.0):
    edges = [line(*a, *b, width) for a, b in zip(points, points[1:] + points[:1])]
    return lambda x, y: any(edge(x, y) for edge in edges)


def arc(cx, cy, r, width, start, end):
    """Degrees counted counter-clockwise from the right, as on paper."""
    lo, hi = min(start, end), max(start, end)

    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx))
        return any(lo <= a + turn <= hi for turn in (-360, 0, 360))
    return inside


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(90 + 36 * i)
        points.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return points


# --- colours -------------------------------------------------------------------

INK = (48, 48, 48, 255)
WHITE = (255, 255, 255, 255)
PAPER_FOLD = (214, 214, 214, 255)
BLUE = (42, 111, 214, 255)
BLUE_DARK = (24, 70, 150, 255)
YELLOW = (250, 200, 20, 255)
ORANGE = (200, 120, 0, 255)
FOLDER = (224, 176, 74, 255)
FOLDER_FRONT = (246, 212, 122, 255)
FOLDER_DARK = (138, 99, 20, 255)
RED = (212, 32, 32, 255)
RED_DARK = (130, 16, 16, 255)
GREEN = (46, 158, 62, 255)
GREEN_DARK = (24, 100, 36, 255)
BOX = (196, 142, 72, 255)
BOX_LID = (222, 174, 104, 255)
BOX_DARK = (120, 80, 36, 255)
ZIP = (70, 70, 80, 255)
DOOR = (160, 98, 45, 255)
DOOR_DARK = (96, 56, 22, 255)
GLASS = (207, 230, 255, 255)
FRAME = (58, 88, 132, 255)
HANDLE = (72, 72, 80, 255)

# --- the images ----------------------------------------------------------------


def box(top):
    """The archive box from the program icon: a lid, a body, a zipper."""
    body = [(3.5, top + 3.5), (18.5, top + 3.5), (18.5, 19.5), (3.5, 19.5)]
    lid = [(2.5, top + 0.5), (19.5, top + 0.5), (19.5, top + 3.5), (2.5, top + 3.5)]
    return [
        (polygon(*body), BOX), (outline(body), BOX_DARK),
        (polygon(*lid), BOX_LID), (outline(lid), BOX_DARK),
        (rect(10, top + 1, 12, 19), ZIP),
    ]


def help_():
    return [
        (disc(11, 11, 10.2), BLUE), (ring(11, 11, 10, 1.2), BLUE_DARK),
        (arc(11, 8, 3.6, 2.8, -60, 180), WHITE),
        (line(12.8, 11.1, 11, 13.2, 2.8), WHITE), (line(11, 13.2, 11, 14.2, 2.8), WHITE),
        (disc(11, 17.3, 1.6), WHITE),
    ]


def new():
    page = [(3.5, 1.5), (11.5, 1.5), (15.5, 5.5), (15.5, 20.5), (3.5, 20.5)]
    fold = [(11.5, 1.5), (11.5, 5.5), (15.5, 5.5)]
    spark = star(16, 6.5, 5.6, 2.4)
    return [
        (polygon(*page), WHITE), (outline(page), INK),
        (polygon(*fold), PAPER_FOLD), (outline(fold), INK),
        (polygon(*spark), YELLOW), (outline(spark, 0.9), ORANGE),
    ]


def folder_back(right):
    back = [(1.5, 4.5), (7.5, 4.5), (9.5, 6.5), (right, 6.5), (right, 18.5), (1.5, 18.5)]
    return [(polygon(*back), FOLDER), (outline(back), FOLDER_DARK)]


def open_():
    flap = [(5.5, 9.5), (21, 9.5), (17.5, 18.5), (1.5, 18.5)]
    return folder_back(18) + [(polygon(*flap), FOLDER_FRONT), (outline(flap), FOLDER_DARK)]


def close():
    front = [(1.5, 9.5), (20.5, 9.5), (20.5, 18.5), (1.5, 18.5)]
    cross = [((12, 11), (20, 19)), ((20, 11), (12, 19))]
    return (folder_back(20.5) + [(polygon(*front), FOLDER_FRONT), (outline(front), FOLDER_DARK)]
            + [(line(*a, *b, 5), WHITE) for a, b in cross]
            + [(line(*a, *b, 2.8), RED) for a, b in cross])


def exit_():
    arrow = [(9.5, 9.5), (14.5, 9.5), (14.5, 5.5), (20.5, 11.5), (14.5, 17.5), (14.5, 13.5), (9.5, 13.5)]
    return [
        (rect(3, 2, 14, 21), DOOR_DARK), (rect(4, 3, 13, 21), DOOR),
        (disc(6.5, 12, 1.1), YELLOW),
        (polygon(*arrow), GREEN), (outline(arrow), GREEN_DARK),
    ]


def add():
    plus = [(14, 9), (18, 9), (18, 13), (22, 13), (22, 17), (18, 17), (18, 21), (14, 21),
            (14, 17), (10, 17), (10, 13), (14, 13)]
    plus = [(x - 0.5, y - 0.5) for x, y in plus]
    return box(5) + [(polygon(*plus), GREEN), (outline(plus), GREEN_DARK)]


def delete():
    minus = [(9.5, 12.5), (21.5, 12.5), (21.5, 16.5), (9.5, 16.5)]
    return box(5) + [(polygon(*minus), RED), (outline(minus), RED_DARK)]


def view():
    return [
        (line(13.5, 13.5, 19.5, 19.5, 4), HANDLE),
        (disc(9, 9, 6.6), FRAME), (disc(9, 9, 5.1), GLASS),
        (arc(9, 9, 3.4, 1.2, 100, 170), WHITE),
    ]


def extract():
    arrow = [(11, 1), (17.5, 7.5), (13.5, 7.5), (13.5, 15.5), (8.5, 15.5), (8.5, 7.5), (4.5, 7.5)]
    return box(10) + [(polygon(*arrow), BLUE), (outline(arrow), BLUE_DARK)]


def page_at(x, y, w, h):
    corners = [(x + 0.5, y + 0.5), (x + w - 0.5, y + 0.5), (x + w - 0.5, y + h - 0.5), (x + 0.5, y + h - 0.5)]
    return [(polygon(*corners), WHITE), (outline(corners), INK)]


def copy():
    lines = [(rect(10, 11 + 3 * i, 17, 11.8 + 3 * i), INK) for i in range(3)]
    return page_at(2, 2, 11, 14) + page_at(8, 7, 12, 14) + lines


def search():
    lines = [(rect(3, 3 + 3 * i, 17, 3.8 + 3 * i), PAPER_FOLD) for i in range(5)]
    return lines + [
        (line(14.5, 14.5, 20, 20, 3.6), HANDLE),
        (disc(10, 10, 5.8), FRAME), (disc(10, 10, 4.4), GLASS),
        (arc(10, 10, 2.9, 1.1, 100, 170), WHITE),
    ]


def again():
    return [
        (line(11.5, 11.5, 17, 17, 3.6), HANDLE),
        (disc(8, 8, 5.6), FRAME), (disc(8, 8, 4.2), GLASS),
        (arc(15, 15, 5, 2, 200, 350), GREEN),
        (polygon((19.5, 11), (21.5, 17), (16, 15.5)), GREEN_DARK),
    ]


IMAGES = {998: help_, 1: new, 2: open_, 3: close, 4: exit_, 5: add, 6: delete, 7: view, 8: extract,
          13: copy, 14: search, 15: again, 16: exit_}

# --- rendering and PNG ------------------------------------------------------------


def render(layers):
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    for shape, colour in reversed(layers):
                        if shape(x, y):
                            a = colour[3] / 255
                            for i in range(3):
                                total[i] += colour[i] * a
                            total[3] += a
                            break
            n = SAMPLES * SAMPLES
            alpha = total[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(total[i] / n / alpha) for i in range(3)) + (round(alpha * 255),))
        pixels.append(row)
    return pixels


def png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n"
                           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = Path(__file__).resolve().parent.parent / "resources" / "bitmaps"
    out.mkdir(parents=True, exist_ok=True)
    for number, draw in IMAGES.items():
        png(out / f"{number}.png", render(draw()))


if __name__ == "__main__":
    main()
