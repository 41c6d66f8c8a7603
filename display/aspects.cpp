/*
 * Works out aspects from longitudes. Separation folds the distance into 0..180, ClassifyAspect
 * tests it against the orb table's rows, and ClassifyWheelAspect tests it against the line orbs of
 * the options. BuildAspectList runs the full test over every ordered pair of bodies in the
 * window's order, then adds parallels from declinations. AspectListText turns both lists into
 * glyph lines.
 */
#include "display/aspects.h"

#include <cmath>
#include <utility>

#include "display/glyphs.h"

namespace talvorin {

namespace {

// A separation within exact +- orb, both ends included, compared in single precision.
bool Within(float s, float exact, float orb) {
    // With exact 90 and orb 8, separations of 82 and 98 both make the aspect.
    return s >= exact - orb && s <= exact + orb;
}

// Whether a separation makes the aspect of `row` within `orb`. The opposition's range ends at 180,
// where separations end.
bool Makes(const AspectRow& row, float s, float orb) {
    // With orb 8, any separation from 172 on makes the opposition; no upper bound is tested
    // because Separation never exceeds 180.
    if (row.aspect == Aspect::Opposition) return s >= 180 - orb;
    return Within(s, static_cast<float>(row.angleDeg), orb);
}

bool SkippedInHelio(int body) {
    return body == Moon || body == NorthNode || body == SouthNode || body == PartOfFortune ||
           body == Ascendant || body == Midheaven;
}

}  // namespace

double Separation(double a, double b) {
    double s = std::fabs(a - b);
    // Example: 350 and 10 differ by 340, which folds to 20.
    return s > 180 ? 360 - s : s;
}

int ClassifyAspect(double separation, const OrbTable& orbs) {
    float s = static_cast<float>(separation);
    int code = NoAspect;
    // In code order, the later aspect winning; the parallel is a matter of declination, and the
    // conjunction is tested last, over all of them.
    for (const AspectRow& row : Aspects) {
        if (row.aspect == Aspect::None || row.aspect == Aspect::Conjunction ||
            row.aspect == Aspect::Parallel) {
            continue;
        }
        // A separation inside two rows' ranges takes the code of the row that comes later in the
        // table.
        if (Makes(row, s, orbs[row.orbIndex])) code = CodeOf(row.aspect);
    }
    // The conjunction needs no lower bound: any separation up to its orb overrides whatever was
    // found before.
    if (s <= orbs[RowOf(Aspect::Conjunction).orbIndex]) code = CodeOf(Aspect::Conjunction);
    return code;
}

int ClassifyWheelAspect(double separation, const ProgramOptions& options, bool declinationChart) {
    float s = static_cast<float>(separation);
    // The five line aspects with their orbs, the later winning.
    const std::pair<Aspect, OptionName> lines[] = {
        {Aspect::Sextile, OptionName::SextileLineOrb},
        {Aspect::Square, OptionName::SquareLineOrb},
        {Aspect::Trine, OptionName::TrineLineOrb},
        {Aspect::Opposition, OptionName::OppositionLineOrb},
        {Aspect::Quincunx, OptionName::QuincunxLineOrb},
    };
    int code = NoAspect;
    for (const auto& [aspect, orb] : lines) {
        if (Makes(RowOf(aspect), s, options[orb])) code = CodeOf(aspect);
    }
    // The factor 6 matches the 6 by which DeclinationValueText divides wheel positions. With orb
    // 1, any separation of 174 or more is an opposition.
    if (declinationChart && s >= 180 - 6 * options[OptionName::DeclinationOppositionOrb]) {
        code = CodeOf(Aspect::Opposition);
    }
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
                           const OrbTable& orbs, bool helio, bool chironKnown) {
    AspectList list;
    std::vector<int> order = AspectListOrder();
    // Removing Chiron from the order drops it from both the aspect loop and the parallel loop.
    if (!chironKnown) std::erase(order, static_cast<int>(Chiron));
    for (int r : order) {
        if (helio && SkippedInHelio(r)) continue;
        for (int c : order) {
            if (c == r || (helio && SkippedInHelio(c))) continue;
            int code = ClassifyAspect(Separation(longitude[r], longitude[c]), orbs);
            // Both (r, c) and (c, r) are tested, so each aspect appears twice, once with each body
            // as the row.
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
            // Parallels compare absolute declinations, so 10 north and 10 south have a gap of 0.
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
