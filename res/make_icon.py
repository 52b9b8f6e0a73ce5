#!/usr/bin/env python3
"""Draws the program icon (resource 128) and writes res/mevrolt.ico.

The picture: a recorder's disk platter on a rounded tile, with a red
"recording" dot. Six images, 48, 32 and 16 pixels, each once with a
256-colour palette and once in 24-bit colour, stored as plain DIBs with an
AND mask, the way Windows icon groups have always been laid out.

Only the standard library is used, so anyone can rebuild the file:
    python3 res/make_icon.py res/mevrolt.ico
The page's app icons are the same picture as PNG with soft edges, drawn at
build time:
    python3 res/make_icon.py --png 192 icon-192.png
"""
import math
import struct
import sys
import zlib

SIZES = (48, 32, 16)
SAMPLES = 4  # per axis, for smooth edges


def shade(x, y):
    """Colour (r, g, b) and coverage (0 or 1) of one point of the unit square."""
    # Rounded tile.
    corner = 0.18
    cx = min(max(x, corner), 1 - corner)
    cy = min(max(y, corner), 1 - corner)
    if math.hypot(x - cx, y - cy) > corner:
        return (0, 0, 0), 0.0
    top = (38, 92, 170)
    bottom = (18, 48, 104)
    colour = tuple(int(a + (b - a) * y) for a, b in zip(top, bottom))
    # Platter: a grey disk with a darker ring and a hub.
    d = math.hypot(x - 0.47, y - 0.53)
    if d < 0.36:
        grey = int(200 - 90 * d)
        colour = (grey, grey, min(255, grey + 12))
        if 0.25 < d < 0.28:
            colour = (120, 128, 140)
        if d < 0.07:
            colour = (60, 66, 78)
    # Recording dot, upper right, with a white rim.
    r = math.hypot(x - 0.78, y - 0.22)
    if r < 0.16:
        colour = (255, 255, 255)
    if r < 0.12:
        colour = (220, 30, 36)
    return colour, 1.0


def render(size, samples=SAMPLES, coverage=False):
    """Rows of ((r, g, b), opaque) from top to bottom; with coverage, the
    share of the pixel covered (0 to 1) in place of opaque."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            cover = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    c, a = shade((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    cover += a
                    for i in range(3):
                        acc[i] += c[i] * a
            colour = tuple(int(round(v / cover)) if cover else 0 for v in acc)
            if coverage:
                row.append((colour, cover / (samples * samples)))
            else:
                row.append((colour, cover >= samples * samples / 2))
        rows.append(row)
    return rows


# 256 colours: a 6x6x6 cube and 40 greys.
PALETTE = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
PALETTE += [(round(i * 255 / 39),) * 3 for i in range(40)]


def nearest(colour):
    return min(range(256), key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], colour)))


def row_bytes(bits_per_row):
    return (bits_per_row + 31) // 32 * 4


def dib(rows, bpp):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0, 0, 0, 0,
                         256 if bpp == 8 else 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE) if bpp == 8 else b""
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # DIBs are stored bottom-up
        line = bytearray()
        for c, opaque in row:
            c = c if opaque else (0, 0, 0)
            if bpp == 8:
                line.append(nearest(c))
            else:
                line += bytes((c[2], c[1], c[0]))
        line += bytes(row_bytes(size * bpp) - len(line))
        colour += line
        bits = bytearray(row_bytes(size))
        for x, (_, opaque) in enumerate(row):
            if not opaque:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + palette + bytes(colour) + bytes(mask)


def main(path):
    images = []
    for size in SIZES:
        rows = render(size)
        for bpp in (8, 24):
            images.append((size, bpp, dib(rows, bpp)))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, bpp, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, bpp, len(data), offset)
        offset += len(data)
    for _, _, data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


def png(size, path):
    """An 8-bit RGBA PNG; two samples per axis are plenty at this size."""
    raw = bytearray()
    for row in render(size, samples=2, coverage=True):
        raw.append(0)  # no filter
        for (r, g, b), cover in row:
            raw += bytes((r, g, b, int(round(cover * 255))))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--png":
        png(int(sys.argv[2]), sys.argv[3])
    else:
        main(sys.argv[1] if len(sys.argv) > 1 else "mevrolt.ico")
