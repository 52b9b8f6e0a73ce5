#!/usr/bin/env python3
"""Makes the installer's pictures from the program's icon (res/mevrolt.ico).

    make_installer_pictures.py ICON HEADER.bmp WIZARD.bmp

HEADER.bmp (150 x 57) is the top of the inner pages: the icon on white, at
the right, where the installer shows it. WIZARD.bmp (164 x 314) is the left
side of the Welcome and Finish pages: the icon, twice its size, on the
colours of its own tile. Both are 24-bit BMPs, the form NSIS takes. Only the
standard library is used, like res/make_icon.py.
"""
import struct
import sys

HEADER = (150, 57)
WIZARD = (164, 314)
TILE_TOP = (38, 92, 170)      # the icon tile's own gradient (res/make_icon.py)
TILE_BOTTOM = (18, 48, 104)


def read_icon(path):
    """The largest, deepest image of the icon as (size, rows of (r, g, b, a))."""
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1 or count == 0:
        sys.exit(f"{path}: not an icon file")
    entries = []
    for i in range(count):
        w, h, _, _, _, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        entries.append((w or 256, bpp, offset, size))
    size, _, offset, _ = max(entries, key=lambda e: (e[0], e[1]))
    header_size, width, height2, _, bits = struct.unpack_from("<IiiHH", data, offset)
    if width != size or height2 != 2 * size or bits not in (8, 24, 32):
        sys.exit(f"{path}: unexpected image layout ({width}x{height2}, {bits} bits)")
    colours_used = struct.unpack_from("<I", data, offset + 32)[0]
    palette = []
    at = offset + header_size
    if bits == 8:
        for k in range(colours_used or 256):
            b, g, r, _ = data[at + 4 * k:at + 4 * k + 4]
            palette.append((r, g, b))
        at += 4 * len(palette)
    stride = (size * bits // 8 + 3) & ~3
    mask_at = at + stride * size
    mask_stride = ((size + 31) // 32) * 4
    rows = []
    for y in range(size):
        src = size - 1 - y  # DIB rows run bottom up
        row = []
        for x in range(size):
            if bits == 8:
                r, g, b = palette[data[at + src * stride + x]]
                a = 255
            else:
                p = at + src * stride + x * bits // 8
                b, g, r = data[p:p + 3]
                a = data[p + 3] if bits == 32 else 255
            if bits != 32 and data[mask_at + src * mask_stride + x // 8] & (0x80 >> (x % 8)):
                a = 0
            row.append((r, g, b, a))
        rows.append(row)
    return size, rows


def sample(size, rows, fx, fy):
    """The icon at a fractional point, bilinear, with premultiplied alpha."""
    fx = min(max(fx - 0.5, 0.0), size - 1.0)
    fy = min(max(fy - 0.5, 0.0), size - 1.0)
    x0, y0 = int(fx), int(fy)
    x1, y1 = min(x0 + 1, size - 1), min(y0 + 1, size - 1)
    tx, ty = fx - x0, fy - y0
    total = [0.0, 0.0, 0.0, 0.0]
    for x, y, weight in ((x0, y0, (1 - tx) * (1 - ty)), (x1, y0, tx * (1 - ty)),
                         (x0, y1, (1 - tx) * ty), (x1, y1, tx * ty)):
        r, g, b, a = rows[y][x]
        alpha = a / 255 * weight
        total[0] += r * alpha
        total[1] += g * alpha
        total[2] += b * alpha
        total[3] += alpha
    return total


def draw(canvas, icon, left, top, scale):
    size, rows = icon
    for y in range(int(size * scale)):
        for x in range(int(size * scale)):
            r, g, b, a = sample(size, rows, (x + 0.5) / scale, (y + 0.5) / scale)
            under = canvas[top + y][left + x]
            canvas[top + y][left + x] = tuple(round(c + u * (1 - a)) for c, u in zip((r, g, b), under))


def write_bmp(path, canvas):
    height, width = len(canvas), len(canvas[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(canvas):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    icon = read_icon(sys.argv[1])
    size = icon[0]

    width, height = HEADER
    header = [[(255, 255, 255)] * width for _ in range(height)]
    draw(header, icon, width - size - 6, (height - size) // 2, 1)
    write_bmp(sys.argv[2], header)

    width, height = WIZARD
    wizard = [[tuple(round(t + (b - t) * y / (height - 1)) for t, b in zip(TILE_TOP, TILE_BOTTOM))] * width
              for y in range(height)]
    draw(wizard, icon, (width - 2 * size) // 2, 36, 2)
    write_bmp(sys.argv[3], wizard)


if __name__ == "__main__":
    main()
