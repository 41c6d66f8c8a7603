#!/usr/bin/env python3
"""An independent reading of the Basics report, compared line by line with talvorin-cli.

For each random chart (fixed seed) the script casts the chart with `talvorin-cli cast`, writes
the lines the Basics report should hold from that JSON alone, and compares them with
`talvorin-cli report basics` for the same moment and choices.

    tools/check_basics_report.py --cli PATH [--charts N] [--seed S] [--show K] [--goldens]

--goldens adds the charts of the golden Basics reports (tests/reports/golden/basics_*.args).

Exit status 0 when every line agrees, 1 otherwise (the first K differing charts are printed).
"""
import json
import math
import pathlib
import random
import shlex
import subprocess
import sys

SIGNS = "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS"
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
SHORT = [None, "SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE",
         "PLUTO", "MOON", "N. NODE", "S. NODE", "PART F.", "ASC", "MC ", "CHIRON "]
NAME9 = [None, "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ", "JUPITER  ", "SATURN   ",
         "URANUS   ", "NEPTUNE  ", "PLUTO    ", "MOON     ", "NN       ", None, "PART F.  ",
         "ASCENDANT", None, None]
NAME10 = [None] + [n.ljust(10) for n in (
    "SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO", "MOON",
    "N. NODE", "S. NODE", "P. OF F.", "ASC", "MC", "CHIRON")]
ASPECT12 = {2: "Conjunct    ", 3: "Sextile     ", 4: "Square      ", 5: "Trine       ",
            6: "Opposite    "}

SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, MOON = 1, 2, 3, 4, 5, 6, 10
NN, SN, PF, ASC, MC, CHIRON = 11, 12, 13, 14, 15, 16
PLANETS = [SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, MOON]

# sign: (domicile, exaltation, triplicity by day, by night)
RULERS = {
    1: (MARS, SUN, SUN, JUPITER), 2: (VENUS, MOON, VENUS, MOON), 3: (MERCURY, None, SATURN, MERCURY),
    4: (MOON, JUPITER, MARS, MARS), 5: (SUN, None, SUN, JUPITER), 6: (MERCURY, MERCURY, VENUS, MOON),
    7: (VENUS, SATURN, SATURN, MERCURY), 8: (MARS, None, MARS, MARS),
    9: (JUPITER, None, SUN, JUPITER), 10: (SATURN, MARS, VENUS, MOON),
    11: (SATURN, None, SATURN, MERCURY), 12: (JUPITER, VENUS, MARS, MARS)}
TERMS = [  # (end of the term within the sign, ruler), five per sign
    [(6, JUPITER), (14, VENUS), (21, MERCURY), (26, MARS), (30, SATURN)],
    [(8, VENUS), (15, MERCURY), (22, JUPITER), (26, SATURN), (30, MARS)],
    [(7, MERCURY), (14, JUPITER), (21, VENUS), (25, SATURN), (30, MARS)],
    [(6, MARS), (13, JUPITER), (20, MERCURY), (27, VENUS), (30, SATURN)],
    [(6, SATURN), (13, MERCURY), (19, VENUS), (25, JUPITER), (30, MARS)],
    [(7, MERCURY), (13, VENUS), (18, JUPITER), (24, SATURN), (30, MARS)],
    [(6, SATURN), (11, VENUS), (19, JUPITER), (24, MERCURY), (30, MARS)],
    [(6, MARS), (14, JUPITER), (21, VENUS), (27, MERCURY), (30, SATURN)],
    [(8, JUPITER), (14, VENUS), (19, MERCURY), (25, SATURN), (30, MARS)],
    [(6, VENUS), (12, MERCURY), (19, JUPITER), (25, MARS), (30, SATURN)],
    [(6, SATURN), (12, MERCURY), (20, VENUS), (25, JUPITER), (30, MARS)],
    [(8, VENUS), (14, JUPITER), (20, MERCURY), (26, MARS), (30, SATURN)]]
FACES = [MARS, SUN, VENUS, MERCURY, MOON, SATURN, JUPITER]
MEAN_MOTION = {SUN: 0.9856103, MERCURY: 0.9856103, VENUS: 0.9856103, MARS: 0.524344,
               JUPITER: 0.083251, SATURN: 0.033697, MOON: 13.176541}
DETRIMENT = {SUN: (11,), MOON: (10,), MERCURY: (9, 12), VENUS: (1, 8), MARS: (2, 7),
             JUPITER: (3, 6), SATURN: (4, 5)}
FALL = {SUN: 7, MOON: 8, MERCURY: 12, VENUS: 6, MARS: 4, JUPITER: 10, SATURN: 1}
HOUSE_POINTS = {1: 5, 10: 5, 4: 4, 7: 4, 11: 4, 2: 3, 5: 3, 9: 2, 3: 1, 6: -2, 8: -2, 12: -5}
MOIETY_OPTION = {SUN: 34, MOON: 35, MERCURY: 36, VENUS: 37, MARS: 38, JUPITER: 39, SATURN: 40,
                 7: 41, 8: 42, 9: 43}
STARS = [("ALGOL", None), ("ALCYONE", 58.85), ("ALDEBARAN", 68.65), ("REGULUS", 148.7),
         ("SPICA", 202.7), ("UNUK", 230.9167), ("ANTARES", 248.633),
         ("FOMALHAUT", 332.7166667), ("MARKAB", 352.35), ("SCHEAT", 358.233),
         ("BETELGEUZE", 87.616667), ("CASTOR", 109.1166667), ("N. ASELLI", 126.4),
         ("S. ASELLI", 127.583333), ("VINDEMIATRIX", 188.8166667), ("ACULEUS", 264.63333),
         ("ACUMEN", 267.5666667), ("VEGA", 284.183333)]
CRITICAL = [(0, 0.5), (12.357, 13.357), (25.214, 26.214), (38.071, 39.071),
            (50.92857, 51.92857), (63.7857, 64.7857), (76.642857, 77.642857)]
JOYS = [(SUN, 9), (MOON, 3), (MERCURY, 1), (VENUS, 5), (MARS, 6), (JUPITER, 11), (SATURN, 12)]


def norm360(x):
    return x - 360.0 * math.floor(x / 360.0)


def general(x):
    """A number in general form: whole numbers without a point."""
    if x == int(x):
        return str(int(x))
    return ("%.15g" % x)


def in_sign(x):
    while x >= 30:
        x -= 30
    return x


def sign_of(x):
    return int(x / 30) + 1


def whole_degree(x):
    return int(x - 30 * int(x / 30))


def split(x):
    d = int(x)
    sign = int(d / 30) + 1
    deg = int(int((d / 30 - int(d / 30)) * 30 * 100 + 0.5) / 100)
    minute = int((x - d) * 60 + 0.5)
    return sign, deg, 59 if minute == 60 else minute


def position(x):
    sign, deg, minute = split(x)
    return "%02d %s %02d" % (deg, SIGNS[3 * sign - 3:3 * sign], minute)


def cusp_of_house(cusps, house):
    return cusps[(house + 2) % 12 + 1]


class Chart:
    def __init__(self, cast, options, moment):
        self.z = [None] + cast["ZodiacLongitude"]
        self.motion = [None] + cast["DailyMotion"]
        self.cusps = [None] + cast["ComputedCusps"]
        self.houses = cast["HousePositions"]
        self.marks = cast["RetrogradeMarks"]
        self.saved_marks = cast["SavedRetrogradeMarks"]  # the cast's own, for the degree strip
        self.caption = cast["ChartCaption"]
        self.node = cast["NodeLongitude"]
        self.true_node = cast["TrueNode"]
        self.opt = options
        self.moment = moment

    def known(self, body):
        return self.z[body] is not None

    def house(self, body):
        return int(self.houses[10 * body - 10:10 * body - 8])

    def moiety(self, body):
        return self.opt[MOIETY_OPTION[body]] if body in MOIETY_OPTION else 0.0


def header(chart):
    m = chart.moment
    year, month, day = m["date"]
    hour, minute = m["time"]
    dial = 12 if hour % 12 == 0 else hour % 12
    zone = "%.1f" % m["zone"]
    if m["zone"] < 0 and zone == "0.0":
        zone = "-0.0"
    return ["", "  " + chart.caption,
            "  %02d %s %04d    TZ = %s      %.2f %s   %s    %s" % (
                day, MONTHS[month - 1], year, zone, dial + minute / 100,
                "P.M." if hour >= 12 else "A.M.", m["lon"], m["lat"])]


def strictures(chart):
    out = ["  STRICTURES and WARNINGS - "]
    asc_deg = in_sign(chart.cusps[4])
    saturn = chart.house(SATURN)
    seventh = chart.cusps[10]
    moon, asc = chart.z[MOON], chart.z[ASC]
    tests = [(0 <= asc_deg < 3, "ASCENDANT is early."), (27 <= asc_deg < 30, "ASCENDANT is late."),
             (saturn == 1, "SATURN is in the 1st house."),
             (saturn == 7, "SATURN is in the 7th house."),
             (270 <= seventh < 330, "SATURN is the ruler of the 7th house."),
             (in_sign(moon) >= 27, "MOON is in later degree."),
             (195 <= moon < 225, "MOON is in Via Combusta."),
             (195 <= asc < 225, "ASCENDANT is in Via Combusta.")]
    out += ["  " + text for holds, text in tests if holds]
    return out + [""]


def term_ruler(x):
    for end, ruler in TERMS[sign_of(x) - 1]:
        if x - 30 * (sign_of(x) - 1) < end:
            return ruler
    raise AssertionError(x)


def face_ruler(x):
    while x >= 70:
        x -= 70
    return FACES[int(x / 10)]


def house_for_score(chart, body, option):
    h = chart.house(body)
    if chart.opt[option] != 0:
        ahead = cusp_of_house(chart.cusps, h % 12 + 1) - chart.z[body]
        if ahead < 0:
            ahead += 360
        if ahead <= 5:
            h = h % 12 + 1
    return HOUSE_POINTS[h]


def fortune_score(chart, score):
    z, o = chart.z, chart.opt
    p = z[PF]
    s = sign_of(p)
    dist = lambda body: abs(p - z[body])
    score += {2: 5, 12: 5, 4: 4, 5: 4, 7: 4, 9: 4, 3: 3}.get(s, 0)
    if 157 <= p < 168 or s == 11:
        score += 2
    if s in (1, 8, 10, 11):
        score -= 5
    score += house_for_score(chart, PF, 33)
    if 56.03 - o[44] < p < 56.03 + o[44]:
        score -= 4
    if dist(SUN) < 8:
        score -= 5
    rules = [(SN, 0, 1.01, -3), (MARS, 0, 3.75, -5), (SATURN, 0, 5, -5),
             (MARS, 176.25, 183.75, -4), (SATURN, 175, 185, -4),
             (MARS, 86.25, 93.75, -3), (SATURN, 85, 95, -3),
             (NN, 0, 1.01, 3), (VENUS, 0, 4, 5), (JUPITER, 0, 6, 5),
             (VENUS, 116, 124, 4), (JUPITER, 114, 126, 4), (VENUS, 56, 64, 2),
             (JUPITER, 54, 66, 2)]
    if dist(SUN) > 17:
        score += 5
    for body, low, high, points in rules:
        if low < dist(body) < high:
            score += points
    if 148.7 < p < 150.7:
        score += 6
    if 202.7 < p < 204.7:
        score += 5
    return score


def strengths(chart):
    z, o = chart.z, chart.opt
    strength = [0.0] * 17
    dignity = [False] * 17
    day = chart.house(SUN) >= 7
    out = ["  Planet    Sign      Exlt.     Trip.     Term      Face      Speed      Rate",
           "  ------    ----      -----     -----     ----      ----      -----      ----"]
    fortune = 0.0
    for body in (SUN, MOON, MERCURY, VENUS, MARS, JUPITER, SATURN, PF):
        x = z[body]
        line = "  " + NAME9[body] + " "
        dom, exalt, trip_day, trip_night = RULERS[sign_of(x)]

        def add(ruler, score):
            nonlocal line
            line += NAME9[ruler] + " "
            if ruler == body:
                dignity[body] = True
                strength[body] += score

        add(dom, 5)
        if exalt is None:
            line += " ---      "
        else:
            add(exalt, 4)
        add(trip_day if day else trip_night, 3)
        if body != PF:
            strength[body] += house_for_score(chart, body, 46)
        term = term_ruler(x)
        add(term, 2)
        if body == PF and term in (MARS, SATURN):
            fortune -= 2
        add(face_ruler(x), 1)
        if body == PF:
            fortune = fortune_score(chart, fortune)
            out.append(line + "Strength  = " + ("" if fortune < 0 else " ") + general(fortune))
            continue
        m = abs(chart.motion[body])
        speed = ("stat" if m < 1 / 120 else "FAST" if m > MEAN_MOTION[body]
                 else "SLOW" if m < MEAN_MOTION[body] else "AVG.")
        mark = chart.marks[body - 1]
        degrees, minutes = int(m), int((m - int(m)) * 60 + 0.5)
        if minutes == 60:  # "0d 60m" is carried into the degrees
            degrees, minutes = degrees + 1, 0
        line += speed + " " + mark + ("   " if body == MOON else "    ")
        line += "%dd %02dm" % (degrees, minutes)
        out.append(line)
        if mark != "R":
            if 2 <= body <= 9:
                strength[body] += 4
            strength[body] += {"FAST": 2, "SLOW": -2}.get(speed, 0)
        else:
            strength[body] -= 5
        if body != SUN:
            d = z[SUN] - x
            if d < 0:
                d += 360
            occidental = d > 180
            if body in (MERCURY, VENUS):
                strength[body] += 2 if occidental else -2
            elif body in (MARS, JUPITER, SATURN):
                strength[body] += -2 if occidental else 2
            else:
                strength[body] += 2 if occidental else -2

    def listing(title, bodies, always):
        if bodies or always:
            out.append("  " + title + "".join(SHORT[b] + " " for b in bodies))

    out.append("")
    peregrine = [b for b in PLANETS if not dignity[b]]
    detriment = [b for b in PLANETS if sign_of(z[b]) in DETRIMENT[b]]
    fall = [b for b in PLANETS if sign_of(z[b]) == FALL[b]]
    for bodies, title, points in ((peregrine, "Peregrine - ", -5),
                                  (detriment, "Detriment - ", -5), (fall, "Fall - ", -4)):
        listing(title, bodies, True)
        for b in bodies:
            strength[b] += points

    dom_of = lambda b: [s for s in RULERS if RULERS[s][0] == b]
    exalt_of = lambda b: [s for s in RULERS if RULERS[s][1] == b]
    pairs = [(a, b) for i, a in enumerate(PLANETS) for b in PLANETS[i + 1:]]
    sa = lambda b: sign_of(z[b])
    by_sign = [(a, b) for a, b in pairs if sa(a) in dom_of(b) and sa(b) in dom_of(a)]
    by_exalt = [(a, b) for a, b in pairs if sa(a) in exalt_of(b) and sa(b) in exalt_of(a)]
    mixed = [(a, b) for a, b in pairs
             if (sa(a) in dom_of(b) and sa(b) in exalt_of(a))
             or (sa(b) in dom_of(a) and sa(a) in exalt_of(b))]
    for found, title, points in ((by_sign, "Mutual Reception (by sign) - ", 5),
                                 (by_exalt, "Mutual Reception (by exaltation) - ", 4),
                                 (mixed, "Mixed Reception (sign/exaltation) - ", 0)):
        if found:
            out.append("  " + title + "".join(SHORT[a] + "-" + SHORT[b] + "   " for a, b in found))
            for a, b in found:
                strength[a] += points
                strength[b] += points

    listing("Via Combusta - ", [b for b in PLANETS if 195 <= z[b] < 225], False)

    cazimi, combust, beams = [], [], []
    for b in PLANETS[1:]:
        d = abs(z[b] - z[SUN])
        if d <= 0.28333:
            cazimi.append(b)
            strength[b] += 5
        elif d <= o[32]:
            if sign_of(z[b]) == sign_of(z[SUN]) or o[30] == 0:
                combust.append(b)
                strength[b] -= 5
            else:
                beams.append(b)
                strength[b] -= 4
        elif d <= 17:
            beams.append(b)
            strength[b] -= 4
        if d > 17:
            strength[b] += 5
    listing("Cazimi - ", cazimi, False)
    listing("Combust - ", combust, False)
    listing("Under Sun's Beam - ", beams, False)

    out += special_degrees(chart, strength)
    partile(chart, strength)
    out += ["", "  Planets' Strengths:",
            "  " + "".join(SHORT[b] + ": " + general(strength[b]) + "  " for b in PLANETS)]
    return out


def special_degrees(chart, strength):
    z, o = chart.z, chart.opt
    out = []
    bodies = [b for b in range(1, 17) if b not in (NN, SN) and chart.known(b)]
    fateful = [b for b in bodies if whole_degree(z[b]) == whole_degree(z[NN])]
    if fateful:
        out.append("  Fateful Degree - " + "".join(SHORT[b] + " " for b in fateful))
    joy = []
    for body, house in JOYS:
        a, b = cusp_of_house(chart.cusps, house), cusp_of_house(chart.cusps, house % 12 + 1)
        if o[46] == 1:
            a, b = norm360(a - 5), norm360(b - 5)
        x = z[body]
        if (a <= x < b) if abs(b - a) < 180 else (x >= a or x < b):
            joy.append(body)
    if joy:
        out.append("  House of Joy - " + "".join(SHORT[b] + " " for b in joy))
    low, high = sorted((z[MARS], z[SATURN]))
    besieged = [b for b in (SUN, MERCURY, VENUS, JUPITER, MOON, PF) if low < z[b] < high]
    for b in besieged:
        strength[b] -= 5
    if besieged:
        out.append("  Besieged Planets - " + "".join(SHORT[b] + " " for b in besieged))
    found = ""
    for b in bodies:
        for name, start in STARS:
            x = z[b]
            if name == "ALGOL":
                hit = 56.03 - o[44] < x < 56.03 + o[44]
            elif name == "SCHEAT":
                hit = start < x < start + 2 or x < 0.233
            else:
                hit = start < x < start + 2
            if hit:
                found += SHORT[b] + " - " + name + "   "
    if found:
        out.append("  Fixed Stars - " + found)
    return out


def partile(chart, strength):
    z = chart.z
    good, bad = (VENUS, JUPITER), (MARS, SATURN)
    for i in range(1, 17):
        for j in range(1, 17):
            if i == j or not chart.known(i) or not chart.known(j):
                continue
            if whole_degree(z[i]) != whole_degree(z[j]):
                continue
            d = abs(z[i] - z[j])
            if d > 180:
                d = 360 - d
            orb = chart.moiety(i) + chart.moiety(j)
            kind = None
            if i not in (NN, SN) and j not in (NN, SN):
                for angle, name in ((60, "sex"), (90, "sq"), (120, "tri")):
                    if angle - orb < d < angle + orb:
                        kind = name
                        break
                if kind is None and d > 180 - orb:
                    kind = "opp"
            if kind is None and d < orb:
                kind = "conj"
            if kind == "conj":
                strength[i] += (5 if j in good else 4 if j == NN else -5 if j in bad
                                else -4 if j == SN else 0)
            elif kind == "sex" and j in good:
                strength[i] += 3
            elif kind == "tri" and j in good:
                strength[i] += 4
            elif kind == "sq" and j in bad:
                strength[i] -= 3
            elif kind == "opp" and j in bad:
                strength[i] -= 4


def nodes_parts_moon(chart):
    z, c = chart.z, chart.cusps
    out = ["", "  " + position(chart.node) + "   MEAN NORTH NODE" + " " * 32
           + position(chart.true_node) + "   TRUE NORTH NODE", ""]
    asc = c[4]
    parts = [norm360(asc + z[MARS] - z[SATURN]), norm360(asc + c[11] - z[MOON]),
             norm360(asc + c[10] - z[VENUS]), norm360(asc + z[SATURN] - z[SUN]),
             norm360(z[MARS] + z[SATURN] - c[1]), norm360(z[SUN] + asc - z[MOON])]
    p = [position(x) for x in parts]
    out.append("  " + p[0] + "  P of ILLNESS" + " " * 6 + p[1] + "  P/DEATH-trad." + " " * 6
               + p[2] + "  P of MARRIAGE")
    out.append("  " + p[3] + "  P of FATALITY" + " " * 5 + p[4] + "  Point of DEATH" + " " * 5
               + p[5] + "  P.F. - night")

    order = [b for b in range(1, 17) if chart.known(b)]
    deg = {b: in_sign(z[b]) for b in order}
    for i in range(len(order) - 1):
        for j in range(i + 1, len(order)):
            if deg[order[j]] <= deg[order[i]]:
                order[i], order[j] = order[j], order[i]
    moon_at = order.index(MOON)
    out += ["", "  Moon's Aspects - "]
    words = {0: "CONJUNCT ", 2: "SEXTILE ", 10: "SEXTILE ", 3: "SQUARE ", 9: "SQUARE ",
             4: "TRINE ", 8: "TRINE ", 6: "OPPOSITE "}
    moon_sign = sign_of(z[MOON])
    line = "  From - "
    for side, bodies in (("from", order[:moon_at]), ("to", order[moon_at + 1:])):
        if side == "to":
            out.append(line)
            line = "  To   - "
        count = 0
        for b in bodies:
            if b in (MOON, NN, SN, ASC, MC):
                continue
            word = words.get(abs(sign_of(z[b]) - moon_sign))
            if word:
                line += word + SHORT[b] + "  "
                count += 1
                if count % 4 == 0:
                    out.append(line)
                    line = " " * 9
        if side == "to" and count == 0:
            line += "VOID OF COURSE (modern)"
    out.append(line)
    return out + within_orb(chart)


def within_orb(chart):
    z = chart.z
    fast = list(range(1, 11))
    key = {b: abs(chart.motion[b]) for b in fast}
    for i in range(9):
        for j in range(i + 1, 10):
            if key[fast[j]] > key[fast[i]]:
                fast[i], fast[j] = fast[j], fast[i]
    order = fast + list(range(11, 17))
    first = order[0]
    out = ["  Moon's Aspects Within Orb", "  -------------------------"]
    eps = 0.0166666
    for b in order:
        if b == first or not chart.known(b):
            continue
        D = z[first] - z[b]
        s = abs(D)
        if s > 180:
            s = 360 - s
        orb = chart.moiety(first) + chart.moiety(b)
        code = None
        if first not in (NN, SN) and b not in (NN, SN):
            for c, angle in ((3, 60), (4, 90), (5, 120)):
                if angle - orb < s < angle + orb:
                    code, dev = c, s - angle
                    break
            if code is None and s > 180 - orb:
                code, dev = 6, s - 180
        if code is None and s < orb:
            code, dev = 2, s
        if code is None:
            continue
        note = ""
        if 1 <= b <= 10:
            if -eps <= dev <= eps:
                note = "partile"
            else:
                if abs(D) < 180:
                    if (D > 0 and dev < -eps) or (D < 0 and dev > eps):
                        note = "APP"
                    elif (D < 0 and dev < -eps) or (D > 0 and dev > eps):
                        note = "sep"
                elif abs(D) > 180:
                    if (D > 0 and dev < -eps) or (D < 0 and dev > eps):
                        note = "sep"
                    elif (D < 0 and dev < -eps) or (D > 0 and dev > eps):
                        note = "APP"
                if code != 2:
                    if (D > 0 and abs(D) > 180) or (D < 0 and abs(D) < 180):
                        note += ", sin "
                    elif (D > 0 and abs(D) < 180) or (D < 0 and abs(D) > 180):
                        note += ", dex "
        dist = int((abs(dev) + 0.05) * 10) / 10
        text = "%.1f" % dist
        if dist < 10:
            text = " " + text
        out.append("  " + NAME10[first] + ASPECT12[code] + note.ljust(13) + NAME10[b] + text
                   + " degree")
    return out


def critical_and_strip(chart):
    z = chart.z
    critical = []
    for b in range(1, 11):
        r = z[b]
        while r >= 90:
            r -= 90
        if any(lo <= r <= hi for lo, hi in CRITICAL) or r >= 89.5:
            critical.append(b)
    out = ["  In Critical Degrees:  " + "".join(NAME9[b] + " " for b in critical)]
    order = [b for b in range(1, 17) if chart.known(b)]
    deg = {b: in_sign(z[b]) for b in order}
    for i in range(len(order) - 1):
        for j in range(i + 1, len(order)):
            if deg[order[j]] <= deg[order[i]]:
                order[i], order[j] = order[j], order[i]
    grid = [[[" "] * 90 for _ in range(5)] for _ in range(9)]
    for b in order:
        if b == SN:
            continue
        sign, g, minute = split(z[b])
        c = 3 * g  # zero-based column of character c
        row = sum(1 for r in range(9) if grid[r][0][c] != " ")
        label = "PF" if b == PF else "NN" if b == NN else SHORT[b][:2]
        abbr = SIGNS[3 * sign - 3:3 * sign]
        grid[row][0][c:c + 2] = label
        grid[row][1][c:c + 2] = "%2d" % g
        grid[row][2][c:c + 2] = abbr[:2]
        grid[row][3][c:c + 2] = "%2d" % minute
        grid[row][4][c + 1] = chart.saved_marks[b - 1]
    out.append("  " + "".join("%02d " % d for d in range(30)))
    used = [any(ch != " " for line in grid[r] for ch in line) for r in range(9)]
    last = max((r for r in range(9) if used[r]), default=-1)
    for r in range(last + 1):
        out += ["  " + "".join(line) for line in grid[r]]
    return out


def basics(chart):
    return (header(chart) + strictures(chart) + strengths(chart) + [""]
            + nodes_parts_moon(chart) + [""] + critical_and_strip(chart) + [""])


def random_case(rng):
    year = rng.randint(1900, 2060)
    month = rng.randint(1, 12)
    day = rng.randint(1, 28)
    hour, minute = rng.randint(0, 23), rng.randint(0, 59)
    lon_deg, west = rng.randint(0, 179), rng.random() < 0.5
    lat_deg = rng.randint(0, 65)
    lon = "%d%s%02d" % (lon_deg, "w" if west else "e", rng.randint(0, 59))
    # a zone near the place's own, as the data dialog accepts it (not below -2 in the West)
    zone = round(lon_deg / 15 * (1 if west else -1)) + rng.choice([-1, -0.5, 0, 0, 0.5, 1])
    zone = min(12, max(-2 if west else -13, zone))
    lat = "%d%s%02d" % (lat_deg, rng.choice("ns"), rng.randint(0, 59))
    options = {29: rng.choice([0, 1]), 30: rng.choice([0, 1]), 31: rng.choice([0, 1, 2]),
               123: rng.choice([0, 1, 2])}
    if rng.random() < 0.3:
        options[46] = rng.choice([0, 1, 2])
        options[33] = rng.choice([0, 1])
    if rng.random() < 0.3:
        options[44] = rng.choice([1, 2, 5])
    words = ["--date", "%04d-%02d-%02d" % (year, month, day), "--time",
             "%02d:%02d" % (hour, minute), "--zone", general(zone), "--lon", lon, "--lat", lat,
             "--house", rng.choice("PRKCOEMI")]
    for n, v in options.items():
        words += ["--option", "%d=%s" % (n, v)]
    return words


def moment_and_options(words, base):
    """The moment of the header and the options, from the words of a cast."""
    value = lambda name: words[words.index(name) + 1]
    year, month, day = (int(x) for x in value("--date").split("-"))
    hour, minute = (int(x) for x in value("--time").split(":"))
    lon = value("--lon")
    # the header writes the coordinate as the cast does: 0 degrees 00 minutes is West
    if float(lon.replace("e", ".").replace("w", ".")) == 0:
        lon = "0w00"
    options = dict(base)
    for i, word in enumerate(words):
        if word == "--option":
            n, v = words[i + 1].split("=")
            options[int(n)] = float(v)
    moment = {"date": (year, month, day), "time": (hour, minute), "zone": float(value("--zone")),
              "lon": lon, "lat": value("--lat")}
    return moment, options


def run(cli, words):
    result = subprocess.run([cli, *words], capture_output=True, timeout=60)
    return result.returncode, result.stdout.decode("latin-1")


def main(argv):
    if "--cli" not in argv:
        raise SystemExit(__doc__)
    cli = argv[argv.index("--cli") + 1]
    count = int(argv[argv.index("--charts") + 1]) if "--charts" in argv else 300
    seed = int(argv[argv.index("--seed") + 1]) if "--seed" in argv else 20261213
    show = int(argv[argv.index("--show") + 1]) if "--show" in argv else 3
    rng = random.Random(seed)
    code, text = run(cli, ["options"])
    base = {int(n): float(v) for n, v in (line.split() for line in text.splitlines())}
    cases = [random_case(rng) for _ in range(count)]
    if "--goldens" in argv:
        folder = pathlib.Path(__file__).resolve().parent.parent / "tests" / "reports" / "golden"
        cases += [shlex.split(f.read_text())[1:] for f in sorted(folder.glob("basics_*.args"))]
    charts = lines = differing = 0
    for words in cases:
        code, cast_text = run(cli, ["cast", *words])
        if code != 0:
            continue  # a place the cast refuses
        moment, options = moment_and_options(words, base)
        expected = basics(Chart(json.loads(cast_text), options, moment))
        code, report = run(cli, ["report", "basics", *words])
        actual = report.split("\n")
        if actual and actual[-1] == "":
            actual.pop()
        charts += 1
        lines += max(len(expected), len(actual))
        diffs = [(k, e, a) for k, (e, a) in enumerate(zip(expected, actual)) if e != a]
        if len(expected) != len(actual):
            diffs.append((min(len(expected), len(actual)), "<%d lines>" % len(expected),
                          "<%d lines>" % len(actual)))
        if diffs:
            differing += 1
            if differing <= show:
                print("chart: " + " ".join(shlex.quote(w) for w in words))
                for k, e, a in diffs[:6]:
                    print("  line %d\n    expected %r\n    printed  %r" % (k, e, a))
    print("%d charts, %d lines compared, %d charts differ" % (charts, lines, differing))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
