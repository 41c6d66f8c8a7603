#!/usr/bin/env python3
"""Checks the almutens, other-degrees and cosmodynes reports line by line on random charts.

For each chart it runs `talvorin-cli cast` for the chart's JSON, writes from that JSON (and the
almuten tables of the program folder) the lines each report should print, with a second
implementation that shares no code with the program's, and compares them with
`talvorin-cli report NAME` for the same chart.

    tools/check_reports.py --cli PATH [--charts N] [--seed S] [--reports almutens,other,cosmodynes]
                           [--years 1900-2060] [--kinds wheel,helio,declination]
                           [--show N] [--only CAUSE] [--folder DIR]

Charts are drawn from a fixed seed: dates 1900-2060 (or --years), any time of day, places all round
the globe, all eight house systems, the tropical zodiac and both sidereal ones, the mean and the
true node, and with --kinds the heliocentric and declination charts too. Exit status 0 when
every line agrees, 1 when one differs (the first --show differences are printed with their chart).
"""
import argparse
import json
import pathlib
import random
import struct
import subprocess
import sys
from collections import Counter
from decimal import ROUND_HALF_UP, Decimal

SIGNS = "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS"
HOUSE_LABELS = "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    "
NAMES10 = ("SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
           "PLUTO     MOON      N. NODE   S. NODE   P. OF F.  ASC       MC        CHIRON    ")
# The 9-character names of the bodies an almuten table can hold.
ALMUTEN_NAMES = {1: "SUN      ", 2: "MERCURY  ", 3: "VENUS    ", 4: "MARS     ",
                 5: "JUPITER  ", 6: "SATURN   ", 10: "MOON     "}
SHORT3 = {1: "SUN", 2: "MER", 3: "VEN", 4: "MAR", 5: "JUP", 6: "SAT", 7: "URA", 8: "NEP",
          9: "PLU", 10: "MOO", 14: "ASC", 15: "MC "}
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO, MOON = range(1, 11)
SOUTH_NODE, ASC, MC, CHIRON = 12, 14, 15, 16


# ---------------------------------------------------------------- numbers as the reports write them

def fixed(value, places):
    """A number with `places` decimals, halves away from zero; a negative value that rounds to
    zero keeps its minus sign, an IEEE negative zero does not."""
    if value == 0:
        value = 0.0
    text = str(abs(Decimal(value)).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP))
    return ("-" if value < 0 else "") + text


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def name10(body):
    return NAMES10[10 * body - 10:10 * body]


def house_label(k):
    return HOUSE_LABELS[4 * k - 4:4 * k]


def split_longitude(lon):
    whole = int(lon // 1)
    sign = whole // 30 + 1
    degree = int(int((whole / 30 - whole // 30) * 30 * 100 + 0.5) / 100)
    minute = int((lon - whole) * 60 + 0.5)
    return sign, degree, min(minute, 59)


def position_text(lon):
    sign, degree, minute = split_longitude(lon)
    return f"{degree:02d} {SIGNS[3 * sign - 3:3 * sign]} {minute:02d}"


def in_sign(lon):
    while lon >= 30:
        lon -= 30
    return lon


def sign_of(lon):
    return int(lon // 30) + 1


# ---------------------------------------------------------------- the chart

class Chart:
    def __init__(self, cast, request):
        self.request = request
        self.lon = [None] + cast["ZodiacLongitude"]
        self.dec = [None] + cast["BodyDeclination"]
        self.cusps = [None] + cast["ComputedCusps"]
        self.shown_cusps = [None] + cast["CuspLongitude"]
        self.houses = cast["HousePositions"]
        self.caption = cast["ChartCaption"]
        self.chiron_known = cast["ChironKnown"]
        # The Sun below the horizon; in the quadrant systems that is the Sun in houses 1 to 6
        self.night = cast["NightChart"]

    def house_of(self, body):
        return int(self.houses[10 * body - 10:10 * body - 8])

    def bodies(self):
        """Bodies 1 to 16; Chiron without a position has no row."""
        return [b for b in range(1, 17) if b != CHIRON or self.chiron_known]


def header(chart):
    r = chart.request
    year, month, day = (int(x) for x in r["date"].split("-"))
    hour, minute = (int(x) for x in r["time"].split(":"))
    dial = hour % 12 or 12
    clock = single(dial + minute / 100)
    am_pm = "P.M." if hour >= 12 else "A.M."
    zone = single(float(r["zone"]))

    def coordinate(text, letters):
        # West and north positive; the letter follows the sign, so 0e00 is written 0w00
        value = single(int(text[:-3]) + int(text[-2:]) / 100)
        if text[-3] in "es":
            value = -value
        letter = letters[1] if value < 0 else letters[0]
        return fixed(abs(value), 2).replace(".", letter)

    line2 = (f"  {day:02d} {MONTHS[month - 1]} {year:04d}    TZ = {fixed(zone, 1)}      "
             f"{fixed(clock, 2)} {am_pm}   {coordinate(r['lon'], 'we')}    "
             f"{coordinate(r['lat'], 'ns')}")
    return ["", "  " + chart.caption, line2]


# ---------------------------------------------------------------- almutens and antiscions

def read_table(path):
    values = [0] * 361
    numbers = [t.strip() for t in path.read_text().replace("\r", "\n").replace(",", "\n")
               .split("\n") if t.strip()]
    for k, t in enumerate(numbers[:361]):
        values[k] = int(float(t))
    return values


def almutens_of(chart, tables, lon):
    night = chart.night
    first, second = (tables["N1"], tables["N2"]) if night else (tables["D1"], tables["D2"])
    d = int(lon)
    text = ALMUTEN_NAMES.get(first[d], "")
    if second[d] != 0:
        text += ALMUTEN_NAMES.get(second[d], "")
    if night and d == 199:
        text += "SATURN"
    return text


def almutens_section(chart, tables):
    out = ["", " " * 16 + "ALMUTENS", ""]
    for k in range(1, 13):
        c = chart.cusps[k]
        out.append(f"  {house_label(k)} HOUSE =  {position_text(c)}   "
                   + almutens_of(chart, tables, c) + " " * 10)
    out += ["", " " * 8 + "MAIN DISPOSITORS", ""]
    for i in chart.bodies():
        lon = chart.lon[i]
        out.append(f"  {name10(i)} {position_text(lon)}   " + almutens_of(chart, tables, lon)
                   + " " * 10)
    return out


MIRROR = [None, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7]


def antiscions(chart):
    anti, contra = {}, {}
    for i in chart.bodies():
        lon = chart.lon[i]
        s, _, _ = split_longitude(lon)
        a = (30 - in_sign(lon)) + 30 * (MIRROR[s] - 1)
        if a >= 360:  # 0 Libra mirrors to 0 Aries, not past the end of the zodiac
            a = 0.0
        anti[i] = a
        c = a + 180
        contra[i] = c - 360 if c >= 360 else c
    return anti, contra


def antiscions_section(chart):
    anti, contra = antiscions(chart)
    out = ["", "  Planet name" + " " * 5 + "Degree" + " " * 12 + "Antiscion" + " " * 8
           + "Contrantiscion", ""]
    for i in chart.bodies():
        if i == SOUTH_NODE:
            continue
        out.append(f"  {name10(i)}     {position_text(chart.lon[i])}          "
                   f"{position_text(anti[i])}          {position_text(contra[i])}")
    out.append("")
    for mirror, word in ((anti, "antiscion"), (contra, "contrantiscion")):
        for i in chart.bodies():
            for j in chart.bodies():
                gap = abs(chart.lon[i] - mirror[j])
                if gap <= 1 or gap >= 359:
                    out.append(f"  {name10(i)} conjunct {word} of {name10(j)}")
    return out


def almutens_report(chart, tables):
    return header(chart) + almutens_section(chart, tables) + [""] + antiscions_section(chart) + [""]


# ---------------------------------------------------------------- degree qualities

def ranges(text):
    """'0-8 M; 8-9 F' -> [(0, 8, 'M'), (8, 9, 'F')]"""
    rows = []
    for part in text.split(";"):
        span, letter = part.split()
        a, b = span.split("-")
        rows.append((int(a), int(b), letter))
    return rows


GENDER = [ranges(t) for t in (
    "0-8 M; 8-9 F; 9-15 M; 15-22 F; 22-30 M",
    "0-5 F; 5-11 M; 11-17 F; 17-21 M; 21-24 F; 24-30 M",
    "0-5 F; 5-16 M; 16-22 F; 22-26 M; 26-30 F",
    "0-2 M; 2-8 F; 8-10 M; 10-12 F; 12-23 M; 23-27 F; 27-30 M",
    "0-5 M; 5-8 F; 8-15 M; 15-23 F; 23-30 M",
    "0-8 F; 8-12 M; 12-20 F; 20-30 M",
    "0-5 M; 5-15 F; 15-20 M; 20-27 F; 27-30 M",
    "0-4 M; 4-14 F; 14-17 M; 17-25 F; 25-30 M",
    "0-2 M; 2-5 F; 5-12 M; 12-24 F; 24-30 M",
    "0-11 M; 11-19 F; 19-30 M",
    "0-5 M; 5-15 F; 15-21 M; 21-25 F; 25-27 M; 27-30 F",
    "0-10 M; 10-20 F; 20-23 M; 23-28 F; 28-30 M")]
LIGHT = [ranges(t) for t in (
    "0-3 D; 3-8 L; 8-16 D; 16-20 L; 20-24 V; 24-29 L; 29-30 V",
    "0-3 D; 3-7 L; 7-12 V; 12-15 L; 15-20 V; 20-28 L; 28-30 D",
    "0-4 L; 4-7 D; 7-12 L; 12-16 V; 16-22 L; 22-27 D; 27-30 V",
    "0-12 L; 12-14 D; 14-18 V; 18-20 S; 20-28 L; 28-30 V",
    "0-10 D; 10-20 S; 20-25 V; 25-30 L",
    "0-5 D; 5-8 L; 8-10 V; 10-16 L; 16-22 S; 22-30 V",
    "0-5 L; 5-10 D; 10-18 L; 18-21 D; 21-27 L; 27-30 V",
    "0-3 D; 3-8 L; 8-14 V; 14-22 L; 22-24 S; 24-29 V; 29-30 D",
    "0-9 L; 9-12 D; 12-19 L; 19-23 S; 23-30 L",
    "0-7 D; 7-10 L; 10-15 S; 15-22 D; 22-25 V; 25-30 D",
    "0-4 S; 4-9 L; 9-13 D; 13-21 L; 21-25 V; 25-30 L",
    "0-6 D; 6-12 L; 12-22 D; 22-25 V; 25-28 L; 28-30 D")]


def degrees(text):
    """'5, 10, 11-14' -> the whole degrees listed ('a-b' is a up to b - 1)."""
    out = set()
    for part in filter(None, (p.strip() for p in text.split(","))):
        if "-" in part:
            a, b = part.split("-")
            out.update(range(int(a), int(b)))
        else:
            out.add(int(part))
    return out


# sign: pitted, lame, increasing fortune
MARKED = [tuple(degrees(t) for t in row) for row in (
    ("5, 10, 15, 22, 28", "", "18"),
    ("4, 11, 23, 24", "5-10", "2, 14, 26"),
    ("1, 11, 16, 25, 29", "", "10"),
    ("11, 16, 22, 25, 29", "8-15", "0-4, 14"),
    ("5, 12, 14, 21, 22, 27", "17, 26, 27", "1, 4, 6, 18"),
    ("7, 12, 15, 20, 21", "", "2, 13, 19"),
    ("0, 6, 19, 29", "", "2, 14, 20"),
    ("8, 9, 21, 22, 26", "18, 27", "6, 17, 19"),
    ("6, 11, 14, 23, 26, 29", "0, 6, 7, 17, 18", "11, 19"),
    ("6, 16, 21, 23, 28", "25-29", "11-14, 19"),
    ("0, 11, 16, 21, 23, 28", "17, 18", "6, 15, 16, 19"),
    ("3, 8, 23, 26, 27", "", "12, 19"))]


def range_letter(table, lon):
    for s in range(12):
        for a, b, letter in table[s]:
            if 30 * s + a <= lon < 30 * s + b:
                return letter
    return " "


def marked(column, letter, lon):
    for s in range(12):
        for d in MARKED[s][column]:
            if 30 * s + d <= lon < 30 * s + d + 1:
                return letter
    return "-"


def decanate_sign(lon):
    s = int(lon // 30) + 1
    r = lon - 30 * int(lon // 30)
    n = s + 4 * int(r // 10)
    return n - 12 if n > 12 else n


def dwad_sign(lon):
    s = int(lon // 30) + 1
    r = lon - 30 * int(lon // 30)
    n = s + int(r // 2.5)
    return n - 12 if n > 12 else n


def abbreviation(sign):
    return SIGNS[3 * sign - 3:3 * sign]


def qualities(lon):
    gap = " " * 8
    return (range_letter(GENDER, lon) + gap + range_letter(LIGHT, lon) + gap
            + marked(0, "P", lon) + gap + marked(1, "L", lon) + gap + marked(2, "I", lon) + gap
            + abbreviation(decanate_sign(lon)) + " " * 6 + abbreviation(dwad_sign(lon)))


def other_report(chart):
    out = header(chart) + [
        "", " " * 53 + "Increasing",
        "  Object            M/F    L/D/S/V   Pitted   Lame    Fortune   Decanate   Dwad"]
    for i in range(1, 11):
        out.append("  " + name10(i)[:7] + "  " + " " * 10 + qualities(chart.lon[i]))
    for k in range(1, 13):
        out.append("  " + house_label(k) + " house cusp" + " " * 4 + qualities(chart.cusps[k]))
    out += ["", "  M/F = masculine/feminine", "  L/D/S/V = light/dark/smoky/void", ""]
    return out


# ---------------------------------------------------------------- cosmodynes

BASE_POWER = [None] + [single(v) for v in (15, 8.5, 8, 14, 7.5, 7, 14.5, 10.9, 10, 15, 11.9, 9.3)]
DECLINE = [None] + [single(v) for v in (2, 0.5, 0.5, 2, 0.5, 0.5, 2, 0.9, 0.7, 2, 1, 0.7)]
COSMO_BODIES = list(range(1, 11)) + [ASC, MC]

# group: orbs by (cadent, succedent, angular) x (other, luminary)
ORBS = {"A": ((1, 2), (2, 3), (3, 4)), "B": ((3, 4), (4, 5), (5, 6)), "C": ((5, 6), (6, 7), (7, 8)),
        "D": ((6, 8), (8, 10), (10, 12)), "E": ((8, 11), (10, 13), (12, 15))}
# name, exact angle, group, harmony (+1), discord (-1) or neither (0)
ASPECTS = [("conjunction", 0, "E", 0), ("semi-sextile", 30, "A", 1), ("semi-square", 45, "B", -1),
           ("sextile", 60, "C", 1), ("square", 90, "D", -1), ("trine", 120, "D", 1),
           ("sesquiquadrate", 135, "B", -1), ("quincunx", 150, "A", 0),
           ("opposition", 180, "E", -1)]
# body: +2 harmony, +2 discord, +3 harmony, +3 discord, +1 harmony, +1 discord (sign numbers)
PLACEMENT = {
    SUN: ((5,), (11,), (1,), (7,), (9,), (3,)),
    MOON: ((4,), (10,), (2,), (8,), (12,), (6,)),
    MERCURY: ((3, 6), (9, 12), (11,), (5,), (8,), (2,)),
    VENUS: ((2, 7), (1, 8), (12,), (6,), (11,), (5,)),
    MARS: ((1, 8), (2, 7), (10,), (4,), (5,), (11,)),
    JUPITER: ((9, 12), (3, 6), (4,), (10,), (2,), (8,)),
    SATURN: ((10, 11), (4, 5), (7,), (1,), (6,), (12,)),
    URANUS: ((11,), (5,), (3,), (9,), (7,), (1,)),
    NEPTUNE: ((12,), (6,), (9,), (3,), (4,), (10,)),
    PLUTO: ((8,), (2,), (5,), (11,), (1,), (7,)),
}
RULERS = [None, (MARS,), (VENUS,), (MERCURY,), (MOON,), (SUN,), (MERCURY,), (VENUS,),
          (MARS, PLUTO), (JUPITER,), (SATURN,), (SATURN, URANUS), (JUPITER, NEPTUNE)]
CUSP_SHARE = {0: 0.25, 1: 0.5, 2: 1.0, 3: 2.0}
NUDGE = 1 / 36000


def own_signs(body):
    row = PLACEMENT[body]
    return set(row[0]) | set(row[2])


def house_class(chart, body):
    """0 cadent, 1 succedent, 2 angular; the Ascendant and the Midheaven count as in house 10."""
    h = 10 if body in (ASC, MC) else chart.house_of(body)
    return {1: 2, 4: 2, 7: 2, 10: 2, 2: 1, 5: 1, 8: 1, 11: 1}.get(h, 0)


def orb_of(chart, body, group, reference=False, parallel=False):
    luminary = body in (SUN, MOON) or (body == MERCURY and (reference or parallel))
    return ORBS[group][house_class(chart, body)][1 if luminary else 0]


def find_aspect(chart, j, i, d):
    for name, angle, group, kind in ASPECTS:
        orb = max(orb_of(chart, j, group), orb_of(chart, i, group))
        if name == "conjunction":
            hit = d <= orb
        elif name == "trine":
            hit = d <= 130 and angle - orb <= d <= angle + orb
        elif name == "sesquiquadrate":
            hit = d > 130 and angle - orb <= d <= angle + orb
        elif name == "opposition":
            hit = d >= 180 - orb
        else:
            hit = angle - orb <= d <= angle + orb
        if hit:
            return angle, group, kind
    return None


class Cosmodynes:
    def __init__(self, chart):
        self.chart = chart
        c = chart
        cusp = [None] * 13
        for h in range(10, 13):
            cusp[h] = c.cusps[h - 9]
        for h in range(1, 10):
            cusp[h] = c.cusps[h + 3]
        self.house_cusp = cusp
        size = [None] * 13
        for h in range(1, 13):
            nxt = cusp[h + 1] if h < 12 else cusp[1]
            size[h] = nxt - cusp[h] + (360 if nxt - cusp[h] < 0 else 0)
        house_power = [0.0] * 16
        for b in range(1, 11):
            h = c.house_of(b)
            dist = (c.lon[b] - cusp[h]) % 360
            if 360 - dist <= NUDGE * (1 + 1e-9):
                dist = 0.0  # a hair before the cusp that the cast's nudge put it on
            house_power[b] = BASE_POWER[h] - DECLINE[h] * dist / size[h]
        self.house_power = house_power

        power = [0.0] * 16
        harmony = [0.0] * 16
        discord = [0.0] * 16
        grid = [[0.0] * 16 for _ in range(16)]
        power[ASC] = 15.0
        power[MC] = 15.0

        def harmonise(j, i, value, sign):
            if sign > 0:
                harmony[j] += value
            else:
                discord[j] += value
            if j > i:
                grid[j][i] = single(grid[j][i] + sign * value)

        def by_bodies(j, i, s):
            for body, part, sign in ((JUPITER, 2, 1), (VENUS, 4, 1), (SATURN, 2, -1),
                                     (MARS, 4, -1)):
                if body in (j, i):
                    harmonise(j, i, s / part, sign)

        for j in COSMO_BODIES:
            for i in COSMO_BODIES:
                if i == j:
                    continue
                d = abs(c.lon[j] - c.lon[i])
                if d > 180:
                    d = 360 - d
                found = find_aspect(c, j, i, d)
                if found is None:
                    continue
                angle, group, kind = found
                ref = max(orb_of(c, j, group, reference=True), orb_of(c, i, group, reference=True))
                s = ref - abs(d - angle)
                power[j] += s
                if j < i:
                    grid[j][i] = single(grid[j][i] + s)
                if kind:
                    harmonise(j, i, s, kind)
                by_bodies(j, i, s)
                p = abs(abs(c.dec[j]) - abs(c.dec[i]))
                if p < 1:
                    r = max(orb_of(c, j, "E", parallel=True), orb_of(c, i, "E", parallel=True))
                    pp = (1 - p) * r
                    power[j] += pp
                    if j < i:
                        grid[j][i] = single(grid[j][i] + pp)
                    by_bodies(j, i, pp)
        total = [house_power[b] + power[b] for b in range(16)]

        signs = [None] + [sign_of(c.lon[b]) for b in range(1, 16)]
        for a in range(1, 11):
            for b in range(a + 1, 11):
                if signs[a] in own_signs(b) and signs[b] in own_signs(a):
                    harmony[a] += 5
                    harmony[b] += 5
        for b in range(1, 11):
            for column, (amount, sign) in enumerate(((2, 1), (2, -1), (3, 1), (3, -1), (1, 1),
                                                     (1, -1))):
                if signs[b] in PLACEMENT[b][column]:
                    if sign > 0:
                        harmony[b] += amount
                    else:
                        discord[b] += amount
        self.total, self.harmony, self.discord, self.grid = total, harmony, discord, grid

        count = [0] * 13
        for k in range(1, 13):
            count[sign_of(c.shown_cusps[k])] += 1
        self.sign_values = []
        for values in (total, harmony, discord):
            per_sign = [0.0] * 13
            for s in range(1, 13):
                if count[s] <= 3:
                    per_sign[s] = self.ruler_value(values, s) * CUSP_SHARE[count[s]]
            for b in COSMO_BODIES:
                per_sign[signs[b]] += values[b]
            self.sign_values.append(per_sign)
        self.house_values = []
        for values in (total, harmony, discord):
            per_house = [0.0] * 13
            for h in range(1, 13):
                a = sign_of(cusp[h])
                b = sign_of(cusp[h + 1] if h < 12 else cusp[1])
                if b - a < 0:
                    b += 12
                per_house[h] = self.ruler_value(values, a) / 2
                if b - a >= 2:
                    for s in range(a + 1, b):
                        per_house[h] += self.ruler_value(values, s - 12 if s > 12 else s) / 4
            for b in range(1, 11):
                per_house[c.house_of(b)] += values[b]
            per_house[1] += values[ASC]
            per_house[10] += values[MC]
            self.house_values.append(per_house)

    @staticmethod
    def ruler_value(values, sign):
        rulers = RULERS[sign]
        if len(rulers) == 2:
            return (values[rulers[0]] + values[rulers[1]]) / 2
        return values[rulers[0]]


# The padding functions count their blanks from the figure as printed, so that a value which
# rounds up to 10.00 or 100.00 is padded like 10 or 100 and the column keeps its width.
def pad_power(value):
    return pad_power_text(fixed(value, 2))


def pad_power_text(text):
    value = float(text.split()[0])
    negative = text.startswith("-")
    if negative:
        blanks = 2 if -value < 10 else 1 if -value < 100 else 0
    else:
        blanks = 3 if value < 10 else 2 if value < 100 else 1
    return " " * blanks + text


def pad_percent(value):
    text = fixed(value, 1)
    return (" " if text.startswith("-") or float(text) < 10 else "") + text


def pad_grid(value):
    text = fixed(value, 2)
    if text.startswith("-"):
        blanks = 1 if -float(text) < 10 else 0
    else:
        blanks = 2 if float(text) < 10 else 1
    return " " * blanks + text


def exchange_order(values, count):
    order = list(range(count + 1))
    for i in range(1, count):
        for j in range(i + 1, count + 1):
            if values[order[j]] > values[order[i]]:
                order[i], order[j] = order[j], order[i]
    return order[1:]


def ranked_block(label, head, power, har_disc, count, skip=(), trailing=""):
    """The rows by power, the TOTALS line and the rows by harmony of one kind of entry."""
    shown = [k for k in range(1, count + 1) if k not in skip]
    total = sum(power[k] for k in shown)
    total_hd = sum(har_disc[k] for k in shown)
    out = ["", head]
    # The nodes and the Part of Fortune are skipped rather than cut off with the last places:
    # the same as the rows by harmony, and no body is lost where a power falls below zero.
    for k in (k for k in exchange_order(power, count) if k not in skip):
        out.append(label(k, "power") + pad_power(power[k]) + "  "
                   + pad_percent(power[k] * 100 / total) + " " * 7 + pad_power(har_disc[k])
                   + trailing)
    out += ["", "  TOTALS" + " " * 11 + pad_power(total) + " " * 13 + pad_power(total_hd)]
    positive = sum(har_disc[k] for k in shown if har_disc[k] >= 0)
    negative = sum(-har_disc[k] for k in shown if har_disc[k] < 0)
    out.append(" " * 51 + "%")
    for k in exchange_order(har_disc, count):
        if k in skip:
            continue
        base = positive if har_disc[k] >= 0 else negative
        share = har_disc[k] * 100 / base if base != 0 else 0.0
        out.append(label(k, "harmony") + pad_power(power[k]) + " " * 13 + pad_power(har_disc[k])
                   + "   " + pad_percent(share))
    return out


def hemisphere(first, second):
    return pad_power_text(fixed(first, 2) + " / " + fixed(second, 2))


def cosmodynes_report(chart):
    cd = Cosmodynes(chart)
    out = header(chart)
    hd = [cd.harmony[b] - cd.discord[b] for b in range(16)]
    out += ranked_block(lambda b, _: "  " + name10(b) + " " * 7,
                        "  Planet" + " " * 13 + "Power    %" + " " * 9 + "Har/Disc",
                        cd.total, hd, 15, skip=(11, 12, 13))
    sign_power, sign_harmony, sign_discord = cd.sign_values
    sign_hd = [sign_harmony[s] - sign_discord[s] for s in range(13)]
    out += ranked_block(lambda s, _: "  " + abbreviation(s) + " " * 14,
                        "  Sign" + " " * 15 + "Power    %" + " " * 9 + "Har/Disc",
                        sign_power, sign_hd, 12)
    house_power, house_harmony, house_discord = cd.house_values
    house_hd = [house_harmony[h] - house_discord[h] for h in range(13)]
    out += ranked_block(
        lambda h, _: "   " + (" " if h < 10 else "") + f" {h}" + " " * 13,
        "  House" + " " * 14 + "Power    %" + " " * 9 + "Har/Disc",
        house_power, house_hd, 12, trailing=" " * 12)
    out += ["", "", "  Signs" + " " * 14 + "Power" + " " * 14 + "Har/Disc"]
    for word, members in (("Fire", (1, 5, 9)), ("Earth", (2, 6, 10)), ("Air", (3, 7, 11)),
                          ("Water", (4, 8, 12)), (None, None), ("Cardinal", (1, 4, 7, 10)),
                          ("Fixed", (2, 5, 8, 11)), ("Common", (3, 6, 9, 12))):
        if word is None:
            out.append("")
            continue
        out.append(("  " + word).ljust(19) + pad_power(sum(sign_power[s] for s in members))
                   + " " * 13 + pad_power(sum(sign_hd[s] for s in members)))
    south, north = range(7, 13), range(1, 7)
    east, west = (10, 11, 12, 1, 2, 3), range(4, 10)
    out.append("")
    for word, blanks, upper, lower in (("South/North", 6, south, north),
                                       ("East/West", 8, east, west)):
        out.append("  " + word + " " * blanks
                   + hemisphere(sum(house_power[h] for h in upper),
                                sum(house_power[h] for h in lower))
                   + "    " + hemisphere(sum(house_hd[h] for h in upper),
                                         sum(house_hd[h] for h in lower)))
    out += ["", "", " " * 25 + "Power is listed in upper right section.",
            " " * 25 + "Harmony is listed in lower left section.", "",
            " " * 10 + "Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    "
            "Asc    MC"]
    for row in COSMO_BODIES:
        line = "  " + SHORT3[row] + "  "
        for col in COSMO_BODIES:
            value = cd.grid[row][col]
            if row == col:
                line += "  **** "
            elif fixed(value, 2) in ("0.00", "-0.00"):
                line += "  ---- "
            else:
                line += pad_grid(value) + " "
        out.append(line)
    out.append("")
    return out


# ---------------------------------------------------------------- charts and comparison

HOUSES = "PRKCOEMI"


def random_request(rng, years, kinds):
    year = rng.randint(*years)
    month = rng.randint(1, 12)
    day = rng.randint(1, 28)
    west = rng.random() < 0.5
    lon = rng.randint(0, 179), rng.randint(0, 59)
    house = rng.choice(HOUSES)
    lat_limit = 80 if house in "MI" else 65
    lat = rng.randint(0, lat_limit), rng.randint(0, 59)
    # the zone near the place's own, on quarter hours, now and then a whole zone away
    own = (lon[0] + lon[1] / 60) / 15 * (1 if west else -1)
    zone = round(own * 4) / 4 + rng.choice((0, 0, 0, -1, 1))
    zone = max(-12.0, min(12.0, zone))
    zone_text = f"{zone:g}"
    options = [f"123={rng.choice((0, 0, 1, 2))}"]
    if rng.random() < 0.3:
        options.append("29=1")
    return {
        "date": f"{year:04d}-{month:02d}-{day:02d}",
        "time": f"{rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}",
        "zone": zone_text,
        "lon": f"{lon[0]}{'w' if west else 'e'}{lon[1]:02d}",
        "lat": f"{lat[0]}{'s' if rng.random() < 0.4 else 'n'}{lat[1]:02d}",
        "house": house,
        "options": options,
        "kind": rng.choice(kinds),
    }


def cli_words(request):
    words = ["--date", request["date"], "--time", request["time"], "--zone", request["zone"],
             "--lon", request["lon"], "--lat", request["lat"], "--house", request["house"]]
    for option in request["options"]:
        words += ["--option", option]
    if request["kind"] != "wheel":
        words.append("--" + request["kind"])
    return words


def run(cli, words):
    result = subprocess.run([cli, *words], capture_output=True, timeout=60)
    return result.returncode, result.stdout.decode("latin-1"), result.stderr.decode("latin-1")


COSMODYNES_PARTS = (("  Planet ", "bodies"), ("  Sign ", "signs"), ("  House ", "houses"),
                    ("  Signs ", "elements and qualities"), ("  South/North", "hemispheres"),
                    ("  East/West", "hemispheres"), ("          Sun    Mer", "grid"))
ALMUTENS_PARTS = (("ALMUTENS", "cusp almutens"), ("MAIN DISPOSITORS", "body almutens"),
                  ("  Planet name", "antiscion table"), ("conjunct antiscion", "antiscion pass"),
                  ("conjunct contrantiscion", "contra-antiscion pass"))


def classify(report, index, expected, actual):
    """The part of the report a differing line belongs to."""
    if index < 3:
        return f"{report}: header"
    if report == "other":
        line = expected[index] if index < len(expected) else ""
        return "other: " + ("house cusp row" if "house cusp" in line else "body row"
                            if index < 17 else "layout")
    part = "layout"
    for k in range(min(index, len(expected) - 1) + 1):
        line = expected[k]
        for key, name in (COSMODYNES_PARTS if report == "cosmodynes" else ALMUTENS_PARTS):
            if line.startswith(key) or (key.startswith("conjunct") and key in line):
                part = name
        if report == "cosmodynes" and line.strip() == "%":
            part = part.split(" ")[0] + " by harmony"
    return f"{report}: {part}"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--folder")
    parser.add_argument("--charts", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20261213)
    parser.add_argument("--reports", default="almutens,other,cosmodynes")
    parser.add_argument("--years", default="1900-2060", help="the span of the dates drawn")
    parser.add_argument("--kinds", default="wheel",
                        help="chart kinds drawn from: wheel, helio, declination")
    parser.add_argument("--show", type=int, default=5)
    parser.add_argument("--only", default="", help="show only the differences of this cause")
    args = parser.parse_args(argv)

    folder = pathlib.Path(args.folder) if args.folder else pathlib.Path(args.cli).resolve().parent
    tables = {k: read_table(folder / f"ALMUT{k}.DAT") for k in ("D1", "D2", "N1", "N2")}
    extra = ["--folder", str(folder)] if args.folder else []
    reports = args.reports.split(",")
    writers = {"almutens": lambda c: almutens_report(c, tables), "other": other_report,
               "cosmodynes": cosmodynes_report}

    years = tuple(int(y) for y in args.years.split("-"))
    kinds = args.kinds.split(",")
    rng = random.Random(args.seed)
    charts = lines = refused = 0
    causes = Counter()
    shown = 0
    while charts < args.charts:
        request = random_request(rng, years, kinds)
        words = cli_words(request) + extra
        status, text, error = run(args.cli, ["cast", *words])
        if status != 0:
            refused += 1  # a place or zone the data checks refuse; draw another
            if refused > 10 * args.charts:
                raise SystemExit("too many refused charts: " + error)
            continue
        chart = Chart(json.loads(text), request)
        charts += 1
        for name in reports:
            status, text, error = run(args.cli, ["report", name, *words])
            if status != 0:
                causes[f"{name}: refused"] += 1
                print(f"{name} refused ({status}) for: {' '.join(words)}\n  {error.strip()}")
                continue
            actual = text.split("\n")[:-1]
            expected = writers[name](chart)
            for k in range(max(len(actual), len(expected))):
                want = expected[k] if k < len(expected) else None
                got = actual[k] if k < len(actual) else None
                lines += 1
                if want == got:
                    continue
                cause = classify(name, k, expected, actual)
                causes[cause] += 1
                if shown < args.show and args.only in cause:
                    shown += 1
                    print(f"{name} line {k} of: {' '.join(words)}")
                    print(f"  expected {want!r}\n  printed  {got!r}")
    print(f"{charts} charts, {len(reports)} reports each, {lines} lines compared, "
          f"{sum(causes.values())} differ")
    for cause, n in causes.most_common():
        print(f"  {n:6d}  {cause}")
    return 1 if causes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
