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
centre when the window is wider than high. The ring is drawn with the spokes' vertical factor
0.9675, so radii and angles are measured in that frame. The cell sizes are those of the shipped
font sizes on a 1024 x 768 area (1.707 pixels per unit at 96 dots per inch); larger areas only
give more room.

Run: /usr/bin/python3 tools/make_wheel_geometry.py [DATA_FOLDER]
     /usr/bin/python3 tools/make_wheel_geometry.py --check DATA_FOLDER  (exit 1 when one differs)
"""

import math
import os
import sys

from generated_files import number_lines, write_or_check

OUTER_RING = 217.0
Y_FACTOR = 0.9675  # the vertical factor of the wheel's spokes and rings
HALF_HEIGHT = 225.0
UNITS_PER_POINT = 0.78125  # 96 dots per inch on 1.7067 pixels per unit

# The DAZEDO face (DejaVu Sans): advance widths and the cell height in em.
SYMBOL_EM, DIGIT_EM, CELL_EM, ASCENT_EM = 0.896, 0.636, 1.164, 0.928


def shipped_option(number, fallback):
    """Option `number` of data/OPTIONS.OPT (its line's first 7 characters), or the fallback."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "OPTIONS.OPT")
    try:
        with open(path, encoding="latin-1") as f:
            lines = f.read().splitlines()
        return float(lines[number - 1][:7].split()[0])
    except (OSError, IndexError, ValueError):
        return fallback


# Font sizes of the shipped options: cusp digits (69), cusp signs (70), cusp minutes (71) and
# body glyphs (72).
CUSP_DIGIT_POINTS = shipped_option(69, 9)
CUSP_SIGN_POINTS = shipped_option(70, 12)
CUSP_MINUTE_POINTS = shipped_option(71, 7)
GLYPH_POINTS = shipped_option(72, 16)
GLYPH_MARGIN = 3.0  # clearance between a glyph's ink and the outer ring
LABEL_GAP = 3.0     # clearance between a label's ink and the outer ring


def cell(points, em):
    return em * points * UNITS_PER_POINT, CELL_EM * points * UNITS_PER_POINT


def ink_box(x, y, w, h):
    """The inked part of a text cell whose top-left corner is (x, y) (as the wheel's layout)."""
    return x + 0.06 * w, y - 0.16 * h, x + 0.94 * w, y - 0.86 * h


def frame_radius(x, y):
    return math.hypot(x, y / Y_FACTOR)


def glyph_radius(angle_deg):
    """Largest radius whose glyph ink (the cell extends right and down from the point) stays
    inside the ring less the margin."""
    c, s = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))
    w, h = cell(GLYPH_POINTS, SYMBOL_EM)
    limit = OUTER_RING - GLYPH_MARGIN
    lo, hi = 0.0, OUTER_RING
    for _ in range(60):
        r = (lo + hi) / 2
        left, top, right, bottom = ink_box(r * c, r * s, w, h)
        corners = [(x, y) for x in (left, right) for y in (top, bottom)]
        if max(frame_radius(x, y) for x, y in corners) <= limit:
            lo = r
        else:
            hi = r
    return int(math.floor(lo))


def label_cells():
    """Cells of the five label characters in print order, with their ascents."""
    out = []
    for points, em in ((CUSP_DIGIT_POINTS, DIGIT_EM), (CUSP_DIGIT_POINTS, DIGIT_EM),
                       (CUSP_SIGN_POINTS, SYMBOL_EM), (CUSP_MINUTE_POINTS, DIGIT_EM),
                       (CUSP_MINUTE_POINTS, DIGIT_EM)):
        w, h = cell(points, em)
        out.append((w, h, ASCENT_EM * points * UNITS_PER_POINT))
    return out


def row_ink(x0, baseline, cells):
    """Ink corners of a label row whose characters stand on one base line."""
    corners = []
    x = x0
    for w, h, ascent in cells:
        left, top, right, bottom = ink_box(x, baseline + ascent, w, h)
        corners += [(left, top), (right, top), (left, bottom), (right, bottom)]
        x += w
    return corners


def cusp_label(angle_deg):
    """Top-left corners of the label's characters: the row, on one base line, moved out along
    the spoke until its ink clears the ring by LABEL_GAP, and kept inside the area."""
    cells = label_cells()
    width = sum(w for w, _, _ in cells)
    c, s = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))
    # The row's middle goes out along the spoke (centred at the top and bottom, beside the
    # spoke's end on the left and right).
    def row_at(r):
        cx, cy = r * c, r * s * Y_FACTOR
        x0 = cx - width / 2 + c * width / 2
        baseline = cy - 3.0
        return x0, baseline
    lo, hi = 150.0, 400.0
    for _ in range(60):
        r = (lo + hi) / 2
        x0, baseline = row_at(r)
        if min(frame_radius(x, y) for x, y in row_ink(x0, baseline, cells)) >= OUTER_RING + LABEL_GAP:
            hi = r
        else:
            lo = r
    x0, baseline = row_at(hi)
    top = max(baseline + a for _, _, a in cells)
    if top > HALF_HEIGHT:
        baseline -= top - HALF_HEIGHT
    bottom = baseline - max(h - a for _, h, a in cells)
    if bottom < -HALF_HEIGHT:
        baseline += -HALF_HEIGHT - bottom
    out = []
    x = x0
    for w, _, ascent in cells:
        out += [round(x), round(baseline + ascent)]
        x += w
    return out


def american_cusp_angle(cusp_index):
    house = (cusp_index + 8) % 12 + 1
    return (180 + 30 * (house - 1)) % 360


def main(argv):
    radius = [glyph_radius(a) for a in range(361)]
    hcdata = []
    for i in range(1, 13):
        hcdata += cusp_label(american_cusp_angle(i))
    hcdata.append(0)
    assert len(radius) == 361 and len(hcdata) == 121
    files = {"RADIUS.DAT": number_lines(radius), "HCDATA.DAT": number_lines(hcdata)}
    return write_or_check(argv, files, __file__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
