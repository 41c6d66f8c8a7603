#!/usr/bin/python3
"""Writes the wheel's two placement tables into data/:

RADIUS.DAT  361 numbers: for every whole angle 0..360 (degrees counter-clockwise from the right)
            the radius, in chart units, of the top-left corner of a body glyph drawn at that
            angle, chosen so that the glyph cell lies just inside the outer ring.
HCDATA.DAT  121 numbers: the American wheel's cusp labels, ten per cusp in cusp order (1 = the
            10th cusp at the top, 4 = the Ascendant at the left): the top-left corners (x, y) of
            the degree tens and units digits, the sign glyph and the minute tens and units digits,
            set outside the outer ring beside the cusp's spoke. Entry 120 is a spare 0.

The wheel is 217 units in outer radius; the drawing area is 225 units high above and below the
centre when the window is wider than high. The cell sizes are those of the default fonts on a
1024 x 768 area (1.707 pixels per unit at 96 dots per inch); larger areas only give more room.

Run: /usr/bin/python3 tools/make_wheel_geometry.py [DATA_FOLDER]
"""

import math
import os
import sys

OUTER_RING = 217.0
HALF_HEIGHT = 225.0

# Body glyph cell (font size 14 points in the DAZEDO face) in chart units.
GLYPH_W, GLYPH_H = 10.0, 11.0
GLYPH_MARGIN = 3.0  # clearance between the glyph cell and the outer ring

# Cusp label cells: digits at 9 points, sign glyph at 10 points, in chart units.
DIGIT_W, DIGIT_H = 4.5, 8.2
SIGN_W, SIGN_H = 7.0, 9.0
LABEL_GAP = 3.0  # clearance between a label and the outer ring


def glyph_radius(angle_deg):
    """Largest radius whose glyph cell (extending right and down from the point) stays inside
    the ring less the margin."""
    c, s = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))
    limit = OUTER_RING - GLYPH_MARGIN
    lo, hi = 0.0, OUTER_RING
    for _ in range(60):
        r = (lo + hi) / 2
        corners = [(r * c + dx, r * s - dy) for dx in (0, GLYPH_W) for dy in (0, GLYPH_H)]
        if max(math.hypot(x, y) for x, y in corners) <= limit:
            lo = r
        else:
            hi = r
    return int(math.floor(lo))


def label_cells():
    """Widths and heights of the five label characters, in print order."""
    return [(DIGIT_W, DIGIT_H), (DIGIT_W, DIGIT_H), (SIGN_W + 1.0, SIGN_H), (DIGIT_W, DIGIT_H),
            (DIGIT_W, DIGIT_H)]


def label_box_outside(angle_deg, width, height):
    """Top-left corner of a width x height box set outside the ring along the angle, the box's
    nearest corner LABEL_GAP from the ring."""
    c, s = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))
    limit = OUTER_RING + LABEL_GAP
    lo, hi = OUTER_RING, OUTER_RING + 200
    for _ in range(60):
        r = (lo + hi) / 2
        cx, cy = r * c, r * s
        corners = [(cx + dx * width / 2, cy + dy * height / 2) for dx in (-1, 1) for dy in (-1, 1)]
        if min(math.hypot(x, y) for x, y in corners) >= limit:
            hi = r
        else:
            lo = r
    cx, cy = hi * c, hi * s
    return cx - width / 2, cy + height / 2


def cusp_label(angle_deg):
    cells = label_cells()
    width = sum(w for w, _ in cells)
    height = max(h for _, h in cells)
    if abs(math.sin(math.radians(angle_deg))) > 0.99:
        # Top and bottom: no room beyond the ring, so the label stands beside the spoke's end,
        # on the side away from the caption lines, against the area's edge.
        x = 4.0
        y = HALF_HEIGHT - 0.5 if angle_deg < 180 else -HALF_HEIGHT + height + 0.5
    else:
        x, y = label_box_outside(angle_deg, width, height)
    out = []
    for w, h in cells:
        # Each character sits on the row's base line.
        out += [round(x), round(y - (height - h))]
        x += w
    return out


def american_cusp_angle(cusp_index):
    house = (cusp_index + 8) % 12 + 1
    return (180 + 30 * (house - 1)) % 360


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data")
    radius = [glyph_radius(a) for a in range(361)]
    hcdata = []
    for i in range(1, 13):
        hcdata += cusp_label(american_cusp_angle(i))
    hcdata.append(0)
    assert len(radius) == 361 and len(hcdata) == 121
    for name, values in (("RADIUS.DAT", radius), ("HCDATA.DAT", hcdata)):
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write("".join("%d\r\n" % v for v in values))


if __name__ == "__main__":
    main()
