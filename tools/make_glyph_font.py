#!/usr/bin/python3
"""Builds data/dazedo.ttf, the glyph face "DAZEDO" of the chart wheel, from DejaVu Sans.

The characters come from the glyph table of display/glyphs.cpp (its {code, 0xHHHH, ...} rows)
plus plain ASCII. Characters that DejaVu Sans has are kept from it; the others (the sextile, the
semi-sextile, the quincunx and the sesquiquadrate, the Ascendant and Midheaven marks and the minor
aspects, which sit in the private-use area) are drawn here. The result is renamed, as the DejaVu
licence asks of modified fonts.

Run with Debian's python3-fonttools: /usr/bin/python3 tools/make_glyph_font.py [OUT.ttf]
"""

import math
import os
import re
import sys

from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
SOURCE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FAMILY = "DAZEDO"

# Design box of the drawn symbols, in font units (2048 per em), like DejaVu's astrological signs.
ADVANCE = 1836
LEFT, RIGHT, BOTTOM, TOP = 190, 1646, 0, 1456
STROKE = 150


def glyph_table():
    """(code, character) pairs of display/glyphs.cpp."""
    text = open(os.path.join(ROOT, "display", "glyphs.cpp"), encoding="utf-8").read()
    rows = re.findall(r"\{\s*(\d+)\s*,\s*0x([0-9A-Fa-f]+)\s*,", text)
    if not rows:
        sys.exit("no glyph table found in display/glyphs.cpp")
    return [(int(code), int(ch, 16)) for code, ch in rows]


# --- outline helpers: every stroke is a filled contour ---------------------------------------

def polygon(pen, points):
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def bar(pen, x1, y1, x2, y2, width=STROKE):
    """A straight stroke from (x1, y1) to (x2, y2) with square ends."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    ex, ey = dx / length * width / 2, dy / length * width / 2
    pts = [(x1 - ex + nx, y1 - ey + ny), (x1 - ex - nx, y1 - ey - ny),
           (x2 + ex - nx, y2 + ey - ny), (x2 + ex + nx, y2 + ey + ny)]
    polygon(pen, [(round(x), round(y)) for x, y in pts])


def ring(pen, cx, cy, r, width=STROKE, steps=48):
    """A circle stroke: an outer contour clockwise and an inner one counter-clockwise."""
    def circle(radius, clockwise):
        pts = []
        for k in range(steps):
            a = 2 * math.pi * k / steps * (-1 if clockwise else 1)
            pts.append((round(cx + radius * math.cos(a)), round(cy + radius * math.sin(a))))
        return pts
    polygon(pen, circle(r + width / 2, True))
    polygon(pen, circle(r - width / 2, False))


def letters(pen, glyph_set, cmap, text, height, x0, baseline):
    """Draws DejaVu letters scaled to a cap height, side by side from x0; returns the end x."""
    scale = height / 1493.0  # DejaVu Sans cap height
    x = x0
    for ch in text:
        name = cmap[ord(ch)]
        glyph_set[name].draw(TransformPen(pen, (scale, 0, 0, scale, x, baseline)))
        x += glyph_set[name].width * scale
    return x


def letters_width(glyph_set, cmap, text, height):
    return sum(glyph_set[cmap[ord(c)]].width for c in text) * height / 1493.0


# --- the drawn symbols -----------------------------------------------------------------------

def draw_sextile(pen, gs, cmap):
    cx, cy, r = (LEFT + RIGHT) / 2, (BOTTOM + TOP) / 2, (TOP - BOTTOM) / 2
    for a in (90, 30, 150):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        bar(pen, cx - r * c, cy - r * s, cx + r * c, cy + r * s)


def draw_semi_sextile(pen, gs, cmap):
    cx = (LEFT + RIGHT) / 2
    bar(pen, LEFT, BOTTOM + STROKE / 2, RIGHT, BOTTOM + STROKE / 2)
    bar(pen, cx, BOTTOM + STROKE, cx, TOP - 500)
    bar(pen, cx, TOP - 500, LEFT + 250, TOP)
    bar(pen, cx, TOP - 500, RIGHT - 250, TOP)


def draw_quincunx(pen, gs, cmap):
    cx = (LEFT + RIGHT) / 2
    bar(pen, LEFT, TOP - STROKE / 2, RIGHT, TOP - STROKE / 2)
    bar(pen, cx, TOP - STROKE, cx, BOTTOM + 500)
    bar(pen, cx, BOTTOM + 500, LEFT + 250, BOTTOM)
    bar(pen, cx, BOTTOM + 500, RIGHT - 250, BOTTOM)


def draw_sesquiquadrate(pen, gs, cmap):
    # A square with the semi-square's angle standing on it.
    top_sq = BOTTOM + 820
    polygon_box(pen, LEFT + 200, BOTTOM, RIGHT - 200, top_sq)
    bar(pen, LEFT + 200, top_sq + 160, RIGHT - 150, top_sq + 160)
    bar(pen, LEFT + 200, top_sq + 160, RIGHT - 300, TOP)


def polygon_box(pen, x1, y1, x2, y2, width=STROKE):
    polygon(pen, [(x1, y1), (x1, y2), (x2, y2), (x2, y1)])
    w = width
    polygon(pen, [(x1 + w, y1 + w), (x2 - w, y1 + w), (x2 - w, y2 - w), (x1 + w, y2 - w)])


def letter_mark(text, small_prefix=""):
    """A symbol made of DejaVu letters fitted into the design box, with an optional smaller
    lower-case prefix (bQ for the biquintile)."""
    def draw(pen, gs, cmap):
        cap = TOP - BOTTOM
        small = cap * 0.75
        width = letters_width(gs, cmap, text, cap) + letters_width(gs, cmap, small_prefix, small)
        squeeze = min(1.0, (RIGHT - LEFT + 200) / width)
        x = (LEFT + RIGHT) / 2 - width * squeeze / 2
        sub = TransformPen(pen, (squeeze, 0, 0, 1, x * (1 - squeeze), 0))
        x = letters(sub, gs, cmap, small_prefix, small, x, BOTTOM)
        letters(sub, gs, cmap, text, cap, x, BOTTOM)
    return draw


def draw_septile(pen, gs, cmap):
    letter_mark("S")(pen, gs, cmap)
    bar(pen, LEFT + 100, TOP + 120, RIGHT - 100, TOP + 120, width=110)


DRAWN = {
    0x26B9: draw_sextile,
    0x26BA: draw_semi_sextile,
    0x26BB: draw_quincunx,
    0x26BC: draw_sesquiquadrate,
    0xE000: letter_mark("AC"),
    0xE001: letter_mark("MC"),
    0xE002: letter_mark("Q", "s"),
    0xE003: letter_mark("N"),
    0xE004: letter_mark("Q"),
    0xE005: letter_mark("Q", "t"),
    0xE006: letter_mark("Q", "b"),
    0xE007: draw_septile,
}


def build(out_path):
    table = glyph_table()
    wanted = set(range(32, 127)) | {ch for _, ch in table}
    source = TTFont(SOURCE_FONT)
    source_cmap = source.getBestCmap()
    source_set = source.getGlyphSet()
    kept = sorted(ch for ch in wanted if ch in source_cmap and ch not in DRAWN)
    missing = sorted(ch for ch in wanted if ch not in source_cmap or ch in DRAWN)
    undrawn = [hex(ch) for ch in missing if ch not in DRAWN]
    if undrawn:
        sys.exit("characters neither in DejaVu Sans nor drawn: " + ", ".join(undrawn))

    # Draw the missing symbols first, with the full source font's letters at hand.
    drawn = {}
    for ch in missing:
        pen = TTGlyphPen(None)
        DRAWN[ch](pen, source_set, source_cmap)
        drawn[ch] = pen.glyph()

    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM", "GSUB", "GPOS", "GDEF", "kern"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=kept)
    font = TTFont(SOURCE_FONT)
    subsetter.subset(font)

    order = font.getGlyphOrder()
    for ch, glyph in drawn.items():
        name = "uni%04X" % ch
        order.append(name)
        font["glyf"][name] = glyph
        glyph.recalcBounds(font["glyf"])
        font["hmtx"][name] = (ADVANCE, glyph.xMin)
        for sub in font["cmap"].tables:
            if sub.isUnicode():
                sub.cmap[ch] = name
    font.setGlyphOrder(order)

    rename(font)
    # Fixed dates, so that building again gives the same bytes.
    font.recalcTimestamp = False
    font["head"].created = font["head"].modified = 0x0
    font.save(out_path)


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 18):
            names.removeNames(nameID=record.nameID)
    for pid, eid, lid in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(FAMILY, 1, pid, eid, lid)
        names.setName("Regular", 2, pid, eid, lid)
        names.setName(FAMILY + " symbols for the chart wheel", 3, pid, eid, lid)
        names.setName(FAMILY, 4, pid, eid, lid)
        names.setName(FAMILY, 6, pid, eid, lid)
    names.setName("Glyphs of DejaVu Sans, renamed and extended with astrological symbols.", 10,
                  3, 1, 0x409)


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "dazedo.ttf"))
