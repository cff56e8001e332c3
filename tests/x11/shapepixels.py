#!/usr/bin/env python3
"""The bounding shape of a window, read with the X shape extension (libXext), and a comparison
of two shapes read so.

usage: shapepixels.py dump WINDOW > RECTS      the shape's rectangles, "x y width height" a line
       shapepixels.py compare FIRST SECOND SCALE_PERCENT [DEVICE_SCALE]

compare: every pixel of the second shape is in it exactly when the pixel it maps to in the first
is in that one: pixel (x, y) of the second maps to (x * 100 // SCALE, y * 100 // SCALE) of the
first, after a division by DEVICE_SCALE when it is given (a toolkit scale applied on top of the
zoom). Prints the pixel counts; exits 1 naming the first pixel that differs."""
import ctypes
import sys


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


x11 = ctypes.CDLL("libX11.so.6")
xext = ctypes.CDLL("libXext.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFree.argtypes = [ctypes.c_void_p]
xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
SHAPE_BOUNDING = 0


def dump(window):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    count, ordering = ctypes.c_int(), ctypes.c_int()
    rects = xext.XShapeGetRectangles(display, window, SHAPE_BOUNDING, ctypes.byref(count),
                                     ctypes.byref(ordering))
    for i in range(count.value):
        r = rects[i]
        print(r.x, r.y, r.width, r.height)
    if rects:
        x11.XFree(rects)


def pixels(path):
    found = set()
    for line in open(path):
        x0, y0, w, h = map(int, line.split())
        found.update((x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w))
    return found


def compare(first, second, percent, device):
    small, large = pixels(first), pixels(second)
    if not small or not large:
        sys.exit("an empty shape")
    print(f"{len(small)} pixels in the first shape, {len(large)} in the second")
    reach = device * percent / 100
    width = max(max(x for x, _ in large), int((max(x for x, _ in small) + 1) * reach)) + 1
    height = max(max(y for _, y in large), int((max(y for _, y in small) + 1) * reach)) + 1
    for y in range(height):
        for x in range(width):
            owner = ((x // device) * 100 // percent, (y // device) * 100 // percent)
            if ((x, y) in large) != (owner in small):
                print(f"pixel {x},{y} of the second (skin pixel {owner}) differs", file=sys.stderr)
                sys.exit(1)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "dump":
        dump(int(sys.argv[2], 0))
    elif len(sys.argv) in (5, 6) and sys.argv[1] == "compare":
        compare(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]) if len(sys.argv) == 6 else 1)
    else:
        sys.exit(__doc__)
