#include "display/aspects.h"

#include <cmath>

#include "display/glyphs.h"

namespace talvorin {

namespace {

// A separation within exact +- orb, both ends included, compared in single precision.
bool Within(float s, float exact, float orb) {
    return s >= exact - orb && s <= exact + orb;
}

struct MinorAspect {
    float exact;
    int code;
};
constexpr MinorAspect kMinorAspects[] = {
    {30.0f, 8},  {45.0f, 9},  {135.0f, 10}, {150.0f, 11}, {36.0f, 12},
    {40.0f, 13}, {72.0f, 14}, {108.0f, 15}, {144.0f, 16}, {static_cast<float>(360.0 / 7), 17},
};

bool SkippedInHelio(int body) {
    return body == Moon || body == NorthNode || body == SouthNode || body == PartOfFortune ||
           body == Ascendant || body == Midheaven;
}

}  // namespace

double Separation(double a, double b) {
    double s = std::fabs(a - b);
    return s > 180 ? 360 - s : s;
}

int ClassifyAspect(double separation, const OrbTable& orbs) {
    float s = static_cast<float>(separation);
    int code = NoAspect;
    if (Within(s, 60, orbs[2])) code = 3;
    if (Within(s, 90, orbs[3])) code = 4;
    if (Within(s, 120, orbs[4])) code = 5;
    if (s >= 180 - orbs[5]) code = 6;
    for (const MinorAspect& m : kMinorAspects) {
        if (Within(s, m.exact, orbs[m.code - 1])) code = m.code;
    }
    if (s <= orbs[1]) code = 2;
    return code;
}

int ClassifyWheelAspect(double separation, const ProgramOptions& options, bool declinationChart) {
    float s = static_cast<float>(separation);
    int code = NoAspect;
    if (Within(s, 60, options[2])) code = 3;
    if (Within(s, 90, options[3])) code = 4;
    if (Within(s, 120, options[4])) code = 5;
    if (s >= 180 - options[5]) code = 6;
    if (Within(s, 150, options[10])) code = 11;
    if (declinationChart && s >= 180 - 6 * options[6]) code = 6;
    return code;
}

std::vector<int> WheelAspectBodies(bool helio) {
    std::vector<int> bodies;
    for (int b = Sun; b <= Moon; ++b) {
        if (!(helio && b == Moon)) bodies.push_back(b);
    }
    bodies.push_back(Chiron);
    return bodies;
}

std::vector<int> AspectListOrder() {
    return {Sun,     Moon,  Mercury,   Venus,     Mars,          Jupiter,   Saturn,    Uranus,
            Neptune, Pluto, NorthNode, SouthNode, PartOfFortune, Ascendant, Midheaven, Chiron};
}

AspectList BuildAspectList(const BodyArray& longitude, const BodyArray& declination,
                           const OrbTable& orbs, bool helio) {
    AspectList list;
    const std::vector<int> order = AspectListOrder();
    for (int r : order) {
        if (helio && SkippedInHelio(r)) continue;
        for (int c : order) {
            if (c == r || (helio && SkippedInHelio(c))) continue;
            int code = ClassifyAspect(Separation(longitude[r], longitude[c]), orbs);
            if (code != NoAspect) list.aspects.push_back({r, code, c});
        }
    }
    auto noParallel = [helio](int b) {
        return b == NorthNode || b == SouthNode || b == PartOfFortune ||
               (helio && (b == Moon || b == Ascendant || b == Midheaven));
    };
    for (int r : order) {
        if (noParallel(r)) continue;
        for (int c : order) {
            if (c == r || noParallel(c)) continue;
            float gap = static_cast<float>(
                std::fabs(std::fabs(declination[r]) - std::fabs(declination[c])));
            if (gap <= orbs[6]) list.parallels.push_back({r, ParallelCode, c});
        }
    }
    return list;
}

std::string AspectListText(const AspectList& list, bool helio) {
    auto body = [helio](int b) { return GlyphText(helio && b == Sun ? EarthGlyph : BodyGlyph(b)); };
    auto line = [&](const AspectListLine& l) {
        return "  " + body(l.row) + " " + GlyphText(AspectGlyph(l.code)) + " " + body(l.column) +
               "\r\n";
    };
    std::string text;
    for (const AspectListLine& l : list.aspects) text += line(l);
    text += "\r\n";
    for (const AspectListLine& l : list.parallels) text += line(l);
    return text;
}

}  // namespace talvorin
