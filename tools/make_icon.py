#!/usr/bin/env python3
"""Draws Pelzor's program icon (resources/icons/pelzor.png, 64x64) and the
About box logo (resources/icons/logo.png, 160x48): a parcel held shut by a
zipper. Standard library only; run it again after changing a colour."""
import struct
import zlib
from pathlib import Path


def png(path, width, height, pixel):
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    Path(path).write_bytes(data)


BOX = (196, 142, 72, 255)
BOX_DARK = (120, 80, 36, 255)
ZIP = (70, 70, 80, 255)
TEETH = (215, 215, 225, 255)
CLEAR = (0, 0, 0, 0)


def icon(x, y):
    if not (6 <= x <= 57 and 10 <= y <= 57):
        return CLEAR
    if x in (6, 57) or y in (10, 57):
        return BOX_DARK
    if 28 <= x <= 35:  # the zipper down the middle
        if x in (28, 35):
            return ZIP
        return TEETH if (y // 3) % 2 == 0 else ZIP
    if 10 <= y <= 17:
        return BOX_DARK if y == 17 else (222, 174, 104, 255)  # the lid
    return BOX


def logo(x, y):
    if 4 <= x <= 44 and 4 <= y <= 43:
        return icon(int((x - 4) * 64 / 41), int((y - 4) * 64 / 40) + 0)
    # Three bars to the right: the rows of an archive listing.
    for i, top in enumerate((10, 22, 34)):
        if top <= y <= top + 5 and 54 <= x <= 150 - 18 * i:
            return (60 + 30 * i, 90 + 20 * i, 140, 255)
    return CLEAR


root = Path(__file__).resolve().parent.parent / "resources" / "icons"
root.mkdir(parents=True, exist_ok=True)
png(root / "pelzor.png", 64, 64, icon)
png(root / "logo.png", 160, 48, logo)
