#!/usr/bin/env python3
"""Writes the four almuten tables ALMUTD1.DAT, ALMUTD2.DAT, ALMUTN1.DAT and ALMUTN2.DAT.

The almuten of a degree is the traditional planet with the most essential dignity there:
domicile 5, exaltation 4, triplicity 3 (the day ruler in the day tables, the night ruler in the
night tables), term 2, face 1. Table 1 holds the planet with the highest score, table 2 a second
planet with the same score or 0; in a tie the lower body index comes first. One entry per whole
degree 0 to 360 (360 repeats 0), one number per line, CR LF.

    tools/make_almuten_tables.py [DATA_DIR]          write the four files (default: data/)
    tools/make_almuten_tables.py --check DATA_DIR    exit 1 when a committed file differs
"""
import sys

from generated_files import number_lines, write_or_check

# Body indices of the chart record.
SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, MOON = 1, 2, 3, 4, 5, 6, 10
PLANETS = (SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, MOON)

DOMICILE = (MARS, VENUS, MERCURY, MOON, SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, SATURN,
            JUPITER)
EXALTATION = (SUN, MOON, None, JUPITER, None, MERCURY, SATURN, None, None, MARS, None, VENUS)
TRIPLICITY_DAY = (SUN, VENUS, SATURN, MARS, SUN, VENUS, SATURN, MARS, SUN, VENUS, SATURN, MARS)
TRIPLICITY_NIGHT = (JUPITER, MOON, MERCURY, MARS, JUPITER, MOON, MERCURY, MARS, JUPITER, MOON,
                    MERCURY, MARS)

# Terms by sign: (end of the term in degrees of the sign, ruler); each starts where the last ended.
TERMS = (
    ((6, JUPITER), (14, VENUS), (21, MERCURY), (26, MARS), (30, SATURN)),
    ((8, VENUS), (15, MERCURY), (22, JUPITER), (26, SATURN), (30, MARS)),
    ((7, MERCURY), (14, JUPITER), (21, VENUS), (25, SATURN), (30, MARS)),
    ((6, MARS), (13, JUPITER), (20, MERCURY), (27, VENUS), (30, SATURN)),
    ((6, SATURN), (13, MERCURY), (19, VENUS), (25, JUPITER), (30, MARS)),
    ((7, MERCURY), (13, VENUS), (18, JUPITER), (24, SATURN), (30, MARS)),
    ((6, SATURN), (11, VENUS), (19, JUPITER), (24, MERCURY), (30, MARS)),
    ((6, MARS), (14, JUPITER), (21, VENUS), (27, MERCURY), (30, SATURN)),
    ((8, JUPITER), (14, VENUS), (19, MERCURY), (25, SATURN), (30, MARS)),
    ((6, VENUS), (12, MERCURY), (19, JUPITER), (25, MARS), (30, SATURN)),
    ((6, SATURN), (12, MERCURY), (20, VENUS), (25, JUPITER), (30, MARS)),
    ((8, VENUS), (14, JUPITER), (20, MERCURY), (26, MARS), (30, SATURN)),
)

# Faces repeat every 70 degrees, ten degrees each.
FACES = (MARS, SUN, VENUS, MERCURY, MOON, SATURN, JUPITER)

TABLES = (("ALMUTD1.DAT", "ALMUTD2.DAT", TRIPLICITY_DAY),
          ("ALMUTN1.DAT", "ALMUTN2.DAT", TRIPLICITY_NIGHT))


def term_ruler(degree):
    sign, within = divmod(degree, 30)
    return next(ruler for end, ruler in TERMS[sign] if within < end)


def scores(degree, triplicity):
    """The dignity score of each planet at the whole degree 0..359."""
    sign = degree // 30
    score = dict.fromkeys(PLANETS, 0)
    for ruler, points in ((DOMICILE[sign], 5), (EXALTATION[sign], 4), (triplicity[sign], 3),
                          (term_ruler(degree), 2), (FACES[degree % 70 // 10], 1)):
        if ruler is not None:
            score[ruler] += points
    return score


def almutens(degree, triplicity):
    """The planets with the highest score at the degree, lowest body index first."""
    score = scores(degree % 360, triplicity)
    best = max(score.values())
    return sorted(p for p in PLANETS if score[p] == best)


def tables():
    out = {}
    for first_name, second_name, triplicity in TABLES:
        rows = [almutens(d, triplicity) for d in range(361)]
        out[first_name] = [r[0] for r in rows]
        out[second_name] = [r[1] if len(r) > 1 else 0 for r in rows]
    return out


def main(argv):
    files = {name: number_lines(values) for name, values in tables().items()}
    return write_or_check(argv, files, __file__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
