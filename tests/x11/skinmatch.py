#!/usr/bin/env python3
"""Compares a window dump (xwd, 24/32-bit TrueColor) with frames rendered by `hvskin render`
(8-bit RGB PNG, as Qt writes them) and says how many pixels of the skin differ.

usage: skinmatch.py WINDOW.xwd FRAME.png [FRAME.png...]
Pixels of the key colours (the frame's top-left and bottom-left pixel) may be cut out of the
window's shape and are not compared. Prints "WIDTHxHEIGHT differing/compared" for the closest
frame; exits 1 when the sizes differ or more than 0.5 % of the compared pixels differ."""
import struct
import sys
import zlib

from xwd2png import read_xwd

TOLERANCE = 8       # per channel
LIMIT = 0.005       # share of the compared pixels (a colon blinking at the half second)


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, ihdr = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, bit_depth, colour_type, _, _, interlace = ihdr
    channels = {2: 3, 6: 4}.get(colour_type)
    if bit_depth != 8 or channels is None or interlace:
        sys.exit(f"{path}: unsupported PNG (depth {bit_depth}, colour type {colour_type}, interlace {interlace})")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[i] = (row[i] + guess) & 0xFF
        rows.append(row)
        previous = row
    pixels = [tuple(row[x * channels:x * channels + 3]) for row in rows for x in range(width)]
    return width, height, pixels


def differing(window, frame):
    width, height, shown = window
    keys = {frame[2][0], frame[2][(height - 1) * width]}
    compared = bad = 0
    for seen, drawn in zip(shown, frame[2]):
        if drawn in keys:
            continue
        compared += 1
        if max(abs(a - b) for a, b in zip(seen, drawn)) > TOLERANCE:
            bad += 1
    return bad, compared


def main(dump, frames):
    window = read_xwd(dump)
    best = None
    for path in frames:
        frame = read_png(path)
        if frame[:2] != window[:2]:
            print(f"the window is {window[0]}x{window[1]}, the skin {frame[0]}x{frame[1]}")
            return 1
        bad, compared = differing(window, frame)
        if best is None or bad < best[0]:
            best = (bad, compared)
    bad, compared = best
    print(f"{window[0]}x{window[1]} {bad}/{compared}")
    return 0 if compared and bad <= LIMIT * compared else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
