#!/usr/bin/env python3
"""Writes the default options file (OPTIONS.MST and its working copy OPTIONS.OPT) and the natal
orb file NATAL.ORB from the tables below, and common/option_names.h, the enum that names each
option line the program reads.

Each line holds its value in a field of exactly 7 characters followed by a note that says what the
line is for; the program reads only the field. Lines end with CR LF.

    tools/make_options_files.py [DATA_DIR]          write the four files (default: data/)
    tools/make_options_files.py --check DATA_DIR    exit 1 when a committed file differs
"""
import pathlib
import re
import sys

from generated_files import write_or_check

HEADER = pathlib.Path(__file__).resolve().parent.parent / "common" / "option_names.h"

FIELD = 7

# Palette numbers of the 16-colour palette used below.
# Texts on the white wheel keep a contrast of at least 4.5:1 (WCAG AA): grey (8) has 3.9:1, so the
# small minute digits are black.
BLACK, BLUE, GREEN, RED, MAGENTA, DARK_GREY = 0, 1, 2, 4, 5, 8
LIGHT_RED, WHITE = 12, 15

# (index, name, value, note). Indices not listed hold 0 and the note "not used". The name is the
# enumerator of OptionName in common/option_names.h.
OPTIONS = [
    (2, "SextileLineOrb", 6, "wheel lines: sextile orb, degrees"),
    (3, "SquareLineOrb", 8, "wheel lines: square orb, degrees"),
    (4, "TrineLineOrb", 8, "wheel lines: trine orb, degrees"),
    (5, "OppositionLineOrb", 8, "wheel lines: opposition orb, degrees"),
    (6, "DeclinationOppositionOrb", 1, "declination chart: opposition line orb, degrees of declination"),
    (8, "VoidMoonCountsFortune", 0, "void Moon test counts the Part of Fortune (0 = no, 1 = yes)"),
    (10, "QuincunxLineOrb", 3, "wheel lines: quincunx orb, degrees"),
    (13, "MultipleHoursForward", 6, "Add multiple hours: number of hours"),
    (14, "MultipleHoursBack", 6, "Go back multiple hours: number of hours"),
    (15, "MultipleMinutesForward", 10, "Add multiple minutes: number of minutes"),
    (16, "MultipleMinutesBack", 10, "Go back multiple minutes: number of minutes"),
    (18, "HomeZone", 5, "home place: time zone, hours (west of Greenwich positive)"),
    (19, "HomeLongitudeDegrees", 74, "home place: longitude, degrees"),
    (20, "HomeLongitudeMinutes", 0, "home place: longitude, minutes"),
    (21, "HomeLongitudeEast", 0, "home place: longitude direction (0 = West, -1 = East)"),
    (22, "HomeLatitudeDegrees", 40, "home place: latitude, degrees"),
    (23, "HomeLatitudeMinutes", 43, "home place: latitude, minutes"),
    (24, "HomeLatitudeSouth", 0, "home place: latitude direction (0 = North, -1 = South)"),
    (27, "StartHouseSystem", 1, "house system at start: 1 Placidus (2 to 8: see the Options help)"),
    (28, "AmericanWheelAlternative", 0, "American wheel: alternative layout of the body entries (1 = on)"),
    (29, "TrueNode", 0, "lunar node: 1 = true node, 0 = mean node"),
    (30, "CombustionOtherSign", 0, "combustion orb, other sign than the Sun: under the beams (1 = yes)"),
    (31, "FortuneFormula", 0, "Part of Fortune: 0 Asc+Moon-Sun, 1 Asc+Sun-Moon, 2 by day and night"),
    (32, "CombustionOrb", 8.5, "combustion orb, degrees"),
    (33, "FortuneFiveDegreeRule", 1, "five-degree rule for the Part of Fortune's house (0 = off)"),
    (34, "MoietySun", 7.5, "moiety: Sun, degrees"),
    (35, "MoietyMoon", 6, "moiety: Moon, degrees"),
    (36, "MoietyMercury", 3.5, "moiety: Mercury, degrees"),
    (37, "MoietyVenus", 3.5, "moiety: Venus, degrees"),
    (38, "MoietyMars", 3.5, "moiety: Mars, degrees"),
    (39, "MoietyJupiter", 4.5, "moiety: Jupiter, degrees"),
    (40, "MoietySaturn", 4.5, "moiety: Saturn, degrees"),
    (41, "MoietyUranus", 2.5, "moiety: Uranus, degrees"),
    (42, "MoietyNeptune", 2, "moiety: Neptune, degrees"),
    (43, "MoietyPluto", 2, "moiety: Pluto, degrees"),
    (44, "AlgolOrb", 5, "orb of the fixed star Algol, degrees"),
    (46, "PlanetFiveDegreeRule", 1, "five-degree rule for the planets' houses (0 = off)"),
    (47, "AspectLines", 1, "aspect lines in the wheel (1 = on)"),
    (48, "TitleAtStart", 0, "title window at start-up (1 = on)"),
    (49, "PrintedLinesPerPage", 60, "printed text: lines per page"),
    (50, "SavedPageLength", 61, "saved data file: page length, lines"),
    (51, "PrintedLineLength", 80, "printed text: longest line in 12 points, characters"),
    (55, "PrintedCaptionOffset", 5, "printed wheel: caption lines below the top of the page, units"),
    (60, "ScreenGlyphWidthCorrection", 0, "screen: glyph width correction"),
    (61, "ScreenDigitWidthCorrection", 0, "screen: digit width correction"),
    (62, "ScreenGlyphHeightCorrection", 0, "screen: glyph height correction"),
    (63, "ScreenDigitHeightCorrection", 0, "screen: digit height correction"),
    (64, "PrinterGlyphWidthCorrection", 0, "printer: glyph width correction"),
    (65, "PrinterDigitWidthCorrection", 0, "printer: digit width correction"),
    (66, "PrinterGlyphHeightCorrection", 0, "printer: glyph height correction"),
    (67, "PrinterDigitHeightCorrection", 0, "printer: digit height correction"),
    (68, "ScreenSizeCaption", 10, "screen font size: caption lines"),
    (69, "ScreenSizeCuspDegree", 9, "screen font size: cusp degree digits"),
    (70, "ScreenSizeCuspSign", 12, "screen font size: cusp sign glyphs"),
    (71, "ScreenSizeCuspMinute", 7, "screen font size: cusp minute digits"),
    (72, "ScreenSizeBodyGlyph", 16, "screen font size: body glyphs"),
    (73, "ScreenSizeBodyDegree", 9, "screen font size: body degree digits"),
    (74, "ScreenSizeBodySign", 12, "screen font size: body sign glyphs"),
    (75, "ScreenSizeBodyMinute", 7, "screen font size: body minute digits"),
    (76, "ScreenSizeRetrograde", 9, "screen font size: retrograde mark"),
    (77, "ScreenSizeAspectGlyph", 12, "screen font size: aspect glyphs"),
    (78, "PrinterSizeCaption", 10, "printer font size: caption lines"),
    (79, "PrinterSizeCuspDegree", 9, "printer font size: cusp degree digits"),
    (80, "PrinterSizeCuspSign", 12, "printer font size: cusp sign glyphs"),
    (81, "PrinterSizeCuspMinute", 7, "printer font size: cusp minute digits"),
    (82, "PrinterSizeBodyGlyph", 16, "printer font size: body glyphs"),
    (83, "PrinterSizeDeclinationBody", 9, "printer font size: declination chart body entries"),
    (84, "PrinterSizeBodySign", 12, "printer font size: body sign glyphs"),
    (85, "PrinterSizeBodyMinute", 7, "printer font size: body minute digits"),
    (86, "PrinterSizeRetrograde", 9, "printer font size: retrograde mark"),
    (87, "PrinterSizeAspectGlyph", 12, "printer font size: aspect glyphs"),
    (88, "ScreenColourCaption", BLACK, "screen colour: caption lines"),
    (89, "ScreenColourCuspDegree", BLACK, "screen colour: cusp degree digits"),
    (90, "ScreenColourCuspSign", RED, "screen colour: cusp sign glyphs"),
    (91, "ScreenColourCuspMinute", BLACK, "screen colour: cusp minute digits"),
    (92, "ScreenColourBodyGlyph", BLUE, "screen colour: body glyphs"),
    (93, "ScreenColourBodyDegree", BLACK, "screen colour: body degree digits"),
    (94, "ScreenColourBodySign", RED, "screen colour: body sign glyphs"),
    (95, "ScreenColourBodyMinute", BLACK, "screen colour: body minute digits"),
    (96, "ScreenColourRetrograde", LIGHT_RED, "screen colour: retrograde mark"),
    (97, "ScreenColourHarmoniousLines", BLUE, "screen colour: sextile and trine lines"),
    (98, "ScreenColourHardLines", RED, "screen colour: square and opposition lines"),
    (99, "ScreenColourQuincunxLines", GREEN, "screen colour: quincunx lines"),
    (100, "ScreenColourBackground", WHITE, "screen colour: background"),
    (101, "ScreenColourRings", BLACK, "screen colour: rings"),
    (102, "ScreenColourSpokes", DARK_GREY, "screen colour: spokes"),
    (103, "PrinterColourCaption", BLACK, "printer colour: caption lines"),
    (104, "PrinterColourCuspDegree", BLACK, "printer colour: cusp degree digits"),
    (105, "PrinterColourCuspSign", RED, "printer colour: cusp sign glyphs"),
    (106, "PrinterColourCuspMinute", BLACK, "printer colour: cusp minute digits"),
    (107, "PrinterColourBodyGlyph", BLUE, "printer colour: body glyphs"),
    (108, "PrinterColourBodyDegree", BLACK, "printer colour: body degree digits"),
    (109, "PrinterColourBodySign", RED, "printer colour: body sign glyphs"),
    (110, "PrinterColourBodyMinute", BLACK, "printer colour: body minute digits"),
    (111, "PrinterColourRetrograde", LIGHT_RED, "printer colour: retrograde mark"),
    (112, "PrinterColourHarmoniousLines", BLUE, "printer colour: sextile and trine lines"),
    (113, "PrinterColourHardLines", RED, "printer colour: square and opposition lines"),
    (114, "PrinterColourQuincunxLines", GREEN, "printer colour: quincunx lines"),
    (115, "PrinterColourRings", BLACK, "printer colour: rings"),
    (116, "PrinterColourSpokes", DARK_GREY, "printer colour: spokes"),
    (117, "VoidMoonGlyphSize", 16, "void-of-course Moon glyph: font size"),
    (118, "VoidMoonGlyphColour", RED, "void-of-course Moon glyph: colour"),
    (119, "AspectTableCellHeight", 1, "printed aspect table: cell height factor"),
    (120, "AspectTableFontSize", 10, "printed aspect table: font size"),
    (121, "AspectTableOffset", 0, "printed aspect table: offset from the page centre, units"),
    (122, "PrintAspectTable", 1, "print the aspect table under the wheel (0 = no)"),
    (123, "Zodiac", 0, "zodiac: 0 tropical, 1 sidereal (SVP), 2 sidereal (Ayanamsa)"),
    (124, "AspectTableColourConjunction", BLACK, "aspect table colour: conjunction"),
    (125, "AspectTableColourHarmonious", BLUE, "aspect table colour: sextile and trine"),
    (126, "AspectTableColourHard", RED, "aspect table colour: square and opposition"),
    (127, "AspectTableColourQuincunx", GREEN, "aspect table colour: quincunx"),
    (128, "AspectTableColourSemiSquare", LIGHT_RED, "aspect table colour: semi-square and sesquiquadrate"),
    (129, "AspectTableColourQuintile", MAGENTA, "aspect table colour: quintile and biquintile"),
    (130, "AspectTableColourOther", DARK_GREY, "aspect table colour: other aspects"),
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
    table = {i: (v, n) for i, _, v, n in OPTIONS}
    assert len(table) == len(OPTIONS) and all(1 <= i <= OPTION_COUNT for i in table)
    return "".join(value_line(*table.get(i, (0, "not used"))) for i in range(1, OPTION_COUNT + 1))


def option_names_header():
    names = [name for _, name, _, _ in OPTIONS]
    assert len(set(names)) == len(names)
    assert all(re.fullmatch(r"[A-Z][A-Za-z0-9]*", name) for name in names)
    rows = "".join(f"    // {note}\n    {name} = {i},\n" for i, name, _, note in OPTIONS)
    return (
        "// Generated by tools/make_options_files.py from its option table: edit the table, not this\n"
        "// file. Each enumerator is the line number of its option in OPTIONS.OPT.\n"
        "#pragma once\n\nnamespace talvorin {\n\n"
        "enum class OptionName : int {\n" + rows + "};\n\n}  // namespace talvorin\n"
    )


def orb_text():
    return "".join(value_line(v, f"orb: {n}") for v, n in ORBS)


def files():
    options = options_text()
    return {"OPTIONS.MST": options, "OPTIONS.OPT": options, "NATAL.ORB": orb_text()}


def header_is_current():
    return HEADER.exists() and HEADER.read_text() == option_names_header()


def main(argv):
    status = write_or_check(argv, files(), __file__)
    if "--check" not in argv:
        HEADER.write_text(option_names_header())
    elif not header_is_current():
        print("differs from tools/make_options_files.py: common/option_names.h")
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
