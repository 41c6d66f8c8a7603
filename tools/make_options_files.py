#!/usr/bin/env python3
"""Writes the default options file (OPTIONS.MST and its working copy OPTIONS.OPT) and the natal
orb file NATAL.ORB from the tables below.

Each line holds its value in a field of exactly 7 characters followed by a note that says what the
line is for; the program reads only the field. Lines end with CR LF.

    tools/make_options_files.py [DATA_DIR]          write the three files (default: data/)
    tools/make_options_files.py --check DATA_DIR    exit 1 when a committed file differs
"""
import sys

from generated_files import write_or_check

FIELD = 7

# Palette numbers of the 16-colour palette used below.
BLACK, BLUE, GREEN, RED, MAGENTA, DARK_GREY = 0, 1, 2, 4, 5, 8
LIGHT_RED, WHITE = 12, 15

# (index, value, note). Indices not listed hold 0 and the note "not used".
OPTIONS = [
    (2, 6, "wheel lines: sextile orb, degrees"),
    (3, 8, "wheel lines: square orb, degrees"),
    (4, 8, "wheel lines: trine orb, degrees"),
    (5, 8, "wheel lines: opposition orb, degrees"),
    (6, 1, "declination chart: opposition line orb, degrees of declination"),
    (8, 0, "void Moon test counts the Part of Fortune (0 = no, 1 = yes)"),
    (10, 3, "wheel lines: quincunx orb, degrees"),
    (13, 6, "Add multiple hours: number of hours"),
    (14, 6, "Go back multiple hours: number of hours"),
    (15, 10, "Add multiple minutes: number of minutes"),
    (16, 10, "Go back multiple minutes: number of minutes"),
    (18, 5, "home place: time zone, hours (west of Greenwich positive)"),
    (19, 74, "home place: longitude, degrees"),
    (20, 0, "home place: longitude, minutes"),
    (21, 0, "home place: longitude direction (0 = West, -1 = East)"),
    (22, 40, "home place: latitude, degrees"),
    (23, 43, "home place: latitude, minutes"),
    (24, 0, "home place: latitude direction (0 = North, -1 = South)"),
    (27, 1, "house system at start: 1 Placidus (2 to 8: see the Options help)"),
    (28, 0, "American wheel: alternative layout of the body entries (1 = on)"),
    (29, 0, "lunar node: 1 = true node, 0 = mean node"),
    (30, 0, "combustion orb, other sign than the Sun: under the beams (1 = yes)"),
    (31, 0, "Part of Fortune: 0 Asc+Moon-Sun, 1 Asc+Sun-Moon, 2 by day and night"),
    (32, 8.5, "combustion orb, degrees"),
    (33, 1, "five-degree rule for the Part of Fortune's house (0 = off)"),
    (34, 7.5, "moiety: Sun, degrees"),
    (35, 6, "moiety: Moon, degrees"),
    (36, 3.5, "moiety: Mercury, degrees"),
    (37, 3.5, "moiety: Venus, degrees"),
    (38, 3.5, "moiety: Mars, degrees"),
    (39, 4.5, "moiety: Jupiter, degrees"),
    (40, 4.5, "moiety: Saturn, degrees"),
    (41, 2.5, "moiety: Uranus, degrees"),
    (42, 2, "moiety: Neptune, degrees"),
    (43, 2, "moiety: Pluto, degrees"),
    (44, 5, "orb of the fixed star Algol, degrees"),
    (46, 1, "five-degree rule for the planets' houses (0 = off)"),
    (47, 1, "aspect lines in the wheel (1 = on)"),
    (48, 0, "title window at start-up (1 = on)"),
    (49, 60, "printed text: lines per page"),
    (50, 61, "saved data file: page length, lines"),
    (51, 80, "printed text: longest line in 12 points, characters"),
    (55, 5, "printed wheel: caption lines below the top of the page, units"),
    (60, 0, "screen: glyph width correction"),
    (61, 0, "screen: digit width correction"),
    (62, 0, "screen: glyph height correction"),
    (63, 0, "screen: digit height correction"),
    (64, 0, "printer: glyph width correction"),
    (65, 0, "printer: digit width correction"),
    (66, 0, "printer: glyph height correction"),
    (67, 0, "printer: digit height correction"),
    (68, 10, "screen font size: caption lines"),
    (69, 9, "screen font size: cusp degree digits"),
    (70, 12, "screen font size: cusp sign glyphs"),
    (71, 7, "screen font size: cusp minute digits"),
    (72, 16, "screen font size: body glyphs"),
    (73, 9, "screen font size: body degree digits"),
    (74, 12, "screen font size: body sign glyphs"),
    (75, 7, "screen font size: body minute digits"),
    (76, 9, "screen font size: retrograde mark"),
    (77, 12, "screen font size: aspect glyphs"),
    (78, 10, "printer font size: caption lines"),
    (79, 9, "printer font size: cusp degree digits"),
    (80, 12, "printer font size: cusp sign glyphs"),
    (81, 7, "printer font size: cusp minute digits"),
    (82, 16, "printer font size: body glyphs"),
    (83, 9, "printer font size: declination chart body entries"),
    (84, 12, "printer font size: body sign glyphs"),
    (85, 7, "printer font size: body minute digits"),
    (86, 9, "printer font size: retrograde mark"),
    (87, 12, "printer font size: aspect glyphs"),
    (88, BLACK, "screen colour: caption lines"),
    (89, BLACK, "screen colour: cusp degree digits"),
    (90, RED, "screen colour: cusp sign glyphs"),
    (91, DARK_GREY, "screen colour: cusp minute digits"),
    (92, BLUE, "screen colour: body glyphs"),
    (93, BLACK, "screen colour: body degree digits"),
    (94, RED, "screen colour: body sign glyphs"),
    (95, DARK_GREY, "screen colour: body minute digits"),
    (96, LIGHT_RED, "screen colour: retrograde mark"),
    (97, BLUE, "screen colour: sextile and trine lines"),
    (98, RED, "screen colour: square and opposition lines"),
    (99, GREEN, "screen colour: quincunx lines"),
    (100, WHITE, "screen colour: background"),
    (101, BLACK, "screen colour: rings"),
    (102, DARK_GREY, "screen colour: spokes"),
    (103, BLACK, "printer colour: caption lines"),
    (104, BLACK, "printer colour: cusp degree digits"),
    (105, RED, "printer colour: cusp sign glyphs"),
    (106, DARK_GREY, "printer colour: cusp minute digits"),
    (107, BLUE, "printer colour: body glyphs"),
    (108, BLACK, "printer colour: body degree digits"),
    (109, RED, "printer colour: body sign glyphs"),
    (110, DARK_GREY, "printer colour: body minute digits"),
    (111, LIGHT_RED, "printer colour: retrograde mark"),
    (112, BLUE, "printer colour: sextile and trine lines"),
    (113, RED, "printer colour: square and opposition lines"),
    (114, GREEN, "printer colour: quincunx lines"),
    (115, BLACK, "printer colour: rings"),
    (116, DARK_GREY, "printer colour: spokes"),
    (117, 16, "void-of-course Moon glyph: font size"),
    (118, RED, "void-of-course Moon glyph: colour"),
    (119, 1, "printed aspect table: cell height factor"),
    (120, 10, "printed aspect table: font size"),
    (121, 0, "printed aspect table: offset from the page centre, units"),
    (122, 1, "print the aspect table under the wheel (0 = no)"),
    (123, 0, "zodiac: 0 tropical, 1 sidereal (SVP), 2 sidereal (Ayanamsa)"),
    (124, BLACK, "aspect table colour: conjunction"),
    (125, BLUE, "aspect table colour: sextile and trine"),
    (126, RED, "aspect table colour: square and opposition"),
    (127, GREEN, "aspect table colour: quincunx"),
    (128, LIGHT_RED, "aspect table colour: semi-square and sesquiquadrate"),
    (129, MAGENTA, "aspect table colour: quintile and biquintile"),
    (130, DARK_GREY, "aspect table colour: other aspects"),
]
OPTION_COUNT = 130

ORBS = [
    (8, "conjunction"),
    (6, "sextile"),
    (7, "square"),
    (7, "trine"),
    (8, "opposition"),
    (1, "parallel"),
    (2, "semi-sextile"),
    (2, "semi-square"),
    (2, "sesquiquadrate"),
    (2, "quincunx"),
    (1, "semi-quintile"),
    (1, "nonagen"),
    (2, "quintile"),
    (1, "tredecile"),
    (2, "biquintile"),
    (1, "septile"),
    (1, "not used"),
]


def value_line(value, note):
    text = f"{value:g}"
    assert len(text) <= FIELD, text
    assert FIELD + len(note) <= 79, note
    return f"{text:<{FIELD}}{note}\r\n"


def options_text():
    table = {i: (v, n) for i, v, n in OPTIONS}
    assert len(table) == len(OPTIONS) and all(1 <= i <= OPTION_COUNT for i in table)
    return "".join(value_line(*table.get(i, (0, "not used"))) for i in range(1, OPTION_COUNT + 1))


def orb_text():
    return "".join(value_line(v, f"orb: {n}") for v, n in ORBS)


def files():
    options = options_text()
    return {"OPTIONS.MST": options, "OPTIONS.OPT": options, "NATAL.ORB": orb_text()}


def main(argv):
    return write_or_check(argv, files(), __file__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
