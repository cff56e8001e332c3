#!/usr/bin/env python3
"""Prints how wide the caption's text is in two title bars: a reference window wide enough for
any caption, then the window under test, both framed by the same window manager with the same
caption. A caption the window manager had to shorten comes out narrower.

usage: titletext.py REFERENCE_FRAME.xwd FRAME.xwd TITLE_HEIGHT

A column belongs to the title when a pixel of it differs from its row's background. On the
reference, the title's columns fall into clusters with wide gaps: the frame's icon at the left,
the text in the middle, the buttons at the right. The icon's end (from the left) and the
buttons' start (from the right) are the same on every frame, so they bound the text on the
window under test too."""
import struct
import sys
from collections import Counter


def title_columns(path, title_height):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width = header[0], header[4]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: unsupported dump, {bits_per_pixel} bits per pixel")
    offset = header_size + header[19] * 12
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def rgb(x, y):
        at = offset + y * bytes_per_line + x * step
        pixel = int.from_bytes(data[at:at + step], order)
        return (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF

    # Inside the frame's outer edge and the title bar's own edges.
    columns = range(3, width - 3)
    marked = set()
    for y in range(3, title_height - 3):
        row = [rgb(x, y) for x in columns]
        background = Counter(row).most_common(1)[0][0]
        for x, pixel in zip(columns, row):
            if sum(abs(a - b) for a, b in zip(pixel, background)) > 90:
                marked.add(x)
    return width, sorted(marked)


def clusters(columns, gap):
    groups = []
    for x in columns:
        if groups and x - groups[-1][1] <= gap:
            groups[-1][1] = x
        else:
            groups.append([x, x])
    return groups


def main(reference, subject, title_height):
    ref_width, ref_columns = title_columns(reference, title_height)
    groups = clusters(ref_columns, 12)
    if len(groups) < 3:
        sys.exit(f"{reference}: no icon, caption and buttons in the title bar: {groups}")
    middle = ref_width // 2
    text = min(groups, key=lambda g: 0 if g[0] <= middle <= g[1] else min(abs(g[0] - middle), abs(g[1] - middle)))
    left = max(g[1] for g in groups if g[1] < text[0])
    right_from_edge = ref_width - min(g[0] for g in groups if g[0] > text[1])

    # The icon of the window under test may be drawn narrower or wider than the reference's:
    # whatever reaches into the icon's or the buttons' place is not text.
    width, columns = title_columns(subject, title_height)
    inside = [g for g in clusters(columns, 1) if g[0] > left and g[1] < width - right_from_edge]
    shown = inside[-1][1] - inside[0][0] + 1 if inside else 0
    print(text[1] - text[0] + 1, shown)

if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
