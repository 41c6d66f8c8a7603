#include "display/wheel_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/angles.h"
#include "common/numeric.h"

namespace talvorin {

namespace {

constexpr std::array<int, 13> kHouseStartAngle = {0, 180, 209, 240, 272, 304, 335,
                                                  4, 34,  65,  95,  124, 153};
constexpr std::array<int, 13> kDeclinationStartAngle = {0, 182, 212, 242, 272, 302, 332,
                                                        2, 32,  62,  92,  122, 152};
constexpr int kSlotsPerHouse = 7;
constexpr double kSlotSpacing = 4.0;
constexpr double kScanStep = 0.25;  // degrees: the resolution of the fitting of entries
constexpr double kSpokeRoom = 0.6;  // chart units kept free between an entry and the spokes
constexpr double kEntryPad = 0.6;   // chart units kept free between the texts of two entries
constexpr double kMinScale = 0.3;
constexpr double kLeastScale = 0.15;  // below the legible minimum, for houses that need it
// The declination chart's entries: from the circle to the area's top edge (the frame's units);
// within this height of the horizontal axis, clear of the caption above, out to the area's side
// less a margin, but no further than the outer radius there.
constexpr double kDeclinationInner = 120, kDeclinationOuter = 232;
constexpr double kDeclinationBandHeight = 100, kDeclinationBandOuter = 262;
constexpr double kAreaMargin = 6;
// Houses whose entries fit at this share of the largest house's scale share one scale.
constexpr double kSharedScaleShare = 0.8;

}  // namespace

HouseSizes ComputeHouseSizes(const CuspArray& cusps) {
    HouseSizes sizes{};
    for (int i = 1; i <= 11; ++i) {
        double size = Norm360(cusps[i + 1] - cusps[i]);
        sizes[i] = size == 277.5 ? 7.5 : size;
    }
    sizes[12] = Norm360(cusps[1] - cusps[12]);
    return sizes;
}

double HouseCusp(const CuspArray& cusps, int house) {
    return house <= 9 ? cusps[house + 3] : cusps[house - 9];
}

double HouseSpan(const HouseSizes& sizes, int house) {
    return house <= 9 ? sizes[house + 3] : sizes[house - 9];
}

double SpokeAngle(ChartKind kind, const CuspArray& cusps, int house) {
    if (kind != ChartKind::European) return Norm360(180.0 + 30.0 * (house - 1));
    double d = HouseCusp(cusps, house) - HouseCusp(cusps, 1);
    if (d < 0) d += 360;
    double a = d + 180;
    if (a >= 360) a -= 360;
    return a;
}

double EuropeanLabelAngle(const CuspArray& cusps, int cuspIndex) {
    return Norm360(cusps[cuspIndex] - cusps[10]);
}

double EuropeanLabelShift(double a) {
    if (a >= 280 || a <= 80) return 0;
    if (a >= 100 && a <= 260) return -49;
    return -23;  // within 10 degrees of 90 or 270
}

double LabelClearOfRing(double x, double y, double width, double height, double halfHeight,
                        double inkTop, double inkBottom) {
    // The ring's highest point over the row's x span.
    double nearest = x > 0 ? x : (x + width < 0 ? x + width : 0);
    if (std::fabs(nearest) >= OuterRing) return y;
    double ring = SpokeYFactor * std::sqrt(OuterRing * OuterRing - nearest * nearest) + 2;
    if (inkTop < 0 || inkBottom < inkTop) inkTop = 0.16 * height, inkBottom = 0.86 * height;
    if (y - (inkTop + inkBottom) / 2 >= 0) {
        if (y - inkBottom < ring) y = std::min(ring + inkBottom, halfHeight + inkTop);
    } else if (y - inkTop > -ring) {
        y = std::max(-ring + inkTop, -halfHeight + inkBottom);
    }
    return y;
}

namespace {

int SignOf(double longitude) {
    return std::isfinite(longitude) ? static_cast<int>(Norm360(longitude) / 30) + 1 : 1;
}

}  // namespace

std::vector<InterceptedSign> FindInterceptedSigns(ChartKind kind, const CuspArray& cusps,
                                                  const HouseSizes& sizes) {
    std::vector<InterceptedSign> found;
    for (int h = 1; h <= 12; ++h) {
        int s1 = SignOf(HouseCusp(cusps, h));
        int s2 = SignOf(HouseCusp(cusps, h == 12 ? 1 : h + 1));
        int diff = s2 - s1;
        if (diff < 0) diff += 12;
        if (diff != 2) continue;
        InterceptedSign sign;
        sign.house = h;
        sign.sign = s1 + 1 > 12 ? s1 + 1 - 12 : s1 + 1;
        if (kind == ChartKind::American) {
            sign.angle = 30.0 * (((h - 7) % 12 + 12) % 12) + 15;
        } else {
            sign.angle =
                Norm360(HouseCusp(cusps, h) - HouseCusp(cusps, 7)) + HouseSpan(sizes, h) / 2;
        }
        found.push_back(sign);
    }
    return found;
}

int BodyHouse(const std::string& housePositions, int body, const CuspArray& cusps,
              double position) {
    std::size_t at = static_cast<std::size_t>(10 * (body - 1));
    if (at + 2 <= housePositions.size()) {
        int house = std::atoi(housePositions.substr(at, 2).c_str());
        if (house >= 1 && house <= 12) return house;
    }
    for (int h = 1; h <= 12; ++h) {
        double start = HouseCusp(cusps, h);
        double span = Norm360(HouseCusp(cusps, h == 12 ? 1 : h + 1) - start);
        if (Norm360(position - start) < span) return h;
    }
    if (!std::isfinite(position)) return 1;
    return std::clamp(static_cast<int>(Norm360(position) / 30) + 1, 1, 12);
}

bool Overlap(const Box& a, const Box& b, double pad) {
    return a.left < b.right + pad && b.left < a.right + pad && a.bottom < b.top + pad &&
           b.bottom < a.top + pad;
}

Box InkBox(double x, double y, double width, double height) {
    return InkBox(x, y, Cell{width, height});
}

Box InkBox(double x, double y, const Cell& cell) {
    return {x + cell.inkLeft * cell.width, y - cell.inkTop * cell.height,
            x + cell.inkRight * cell.width, y - cell.inkBottom * cell.height};
}

double TextScale(double scale, double points) {
    if (points <= LegiblePoints) return 1;
    return std::max(scale, LegiblePoints / points);
}

namespace {

Cell Scaled(Cell cell, double scale) {
    const double k = std::max(scale, cell.leastScale);
    cell.width *= k;
    cell.height *= k;
    return cell;
}

// The ink's width and height, and the offset of its centre from the cell's top-left corner.
struct InkShape {
    double width, height, centreX, centreY;
};
InkShape ShapeOf(const Cell& c) {
    return {(c.inkRight - c.inkLeft) * c.width, (c.inkBottom - c.inkTop) * c.height,
            (c.inkLeft + c.inkRight) / 2 * c.width, (c.inkTop + c.inkBottom) / 2 * c.height};
}

// Whether an ink of the given shape centred at (x, y) lies inside the outer ring.
bool InsideRing(double x, double y, const InkShape& ink, double ring) {
    for (double dx : {-ink.width / 2, ink.width / 2}) {
        for (double dy : {-ink.height / 2, ink.height / 2}) {
            double px = x + dx, py = (y + dy) / SpokeYFactor;
            if (px * px + py * py > ring * ring) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<EntryText> EntryTexts(double angle, double radius, const EntryMetrics& m, double scale,
                                  bool retrograde) {
    const double c = CosDeg(angle), s = SinDeg(angle);
    std::vector<Cell> cells = {m.glyph, m.degree, m.sign, m.minute};
    if (retrograde) cells.push_back(m.retrograde);
    for (Cell& cell : cells) cell = Scaled(cell, scale);
    // Room between two texts: a share of the digits' height, so that it shrinks with them.
    const double gap = 0.2 * ShapeOf(cells[1]).height;

    InkShape ink = ShapeOf(cells[0]);
    double r = radius;
    const double ring = OuterRing - 2.5;  // inside the room the fitting keeps from the ring
    for (int i = 0; i < 400 && r > 0 && !InsideRing(r * c, r * s, ink, ring); ++i) r -= 0.5;
    double x = r * c, y = r * s;  // the centre of the current text's ink
    std::vector<EntryText> texts;
    texts.push_back({x - ink.centreX, y + ink.centreY, cells[0]});
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const Cell& before = cells[i - 1];
        InkShape next = ShapeOf(cells[i]);
        // The shortest step inward that parts the two inks along one axis or the other.
        const double apartX = (ink.width + next.width) / 2 + gap + std::max(0.0, before.padX);
        const double apartY = (ink.height + next.height) / 2 + gap + std::max(0.0, before.padY);
        double step = std::numeric_limits<double>::infinity();
        if (std::fabs(c) > 1e-9) step = std::min(step, apartX / std::fabs(c));
        if (std::fabs(s) > 1e-9) step = std::min(step, apartY / std::fabs(s));
        x -= c * step;
        y -= s * step;
        texts.push_back({x - next.centreX, y + next.centreY, cells[i]});
        ink = next;
    }
    return texts;
}

std::vector<EntryText> DeclinationEntryTexts(double angle, const Cell& glyph, const Cell& value,
                                             double scale) {
    const double c = CosDeg(angle), s = SinDeg(angle);
    // Glyph and value stand one after the other outwards from the circle, clear of the aspect
    // lines that end on it; the value sits against its own glyph, on the side away from the
    // neighbours along the circle.
    const double gap = 1.0;
    double r = DeclinationRadius + 3;
    std::vector<EntryText> texts;
    for (const Cell& unscaled : {glyph, value}) {
        const Cell cell = Scaled(unscaled, scale);
        const InkShape ink = ShapeOf(cell);
        // From the ink's centre to its edge along the ray.
        double half = std::numeric_limits<double>::infinity();
        if (std::fabs(c) > 1e-9) half = std::min(half, ink.width / 2 / std::fabs(c));
        if (std::fabs(s) > 1e-9) half = std::min(half, ink.height / 2 / std::fabs(s));
        const double middle = r + half;
        texts.push_back({middle * c - ink.centreX, SpokeYFactor * middle * s + ink.centreY, cell});
        r = middle + half + gap;
    }
    return texts;
}

bool DeclinationEntryFits(const Box& box, const Sector& sector, double halfWidth) {
    if (BoxInSector(box, sector, kDeclinationInner, kDeclinationOuter)) return true;
    if (halfWidth <= 0) return false;
    const double side = std::min(halfWidth - kAreaMargin, kDeclinationBandOuter);
    return BoxInSector(box, sector, kDeclinationInner, kDeclinationBandOuter) &&
           std::max(std::fabs(box.top), std::fabs(box.bottom)) <= kDeclinationBandHeight &&
           std::max(std::fabs(box.left), std::fabs(box.right)) <= side;
}

std::vector<Box> EntryBoxes(const std::vector<EntryText>& texts) {
    std::vector<Box> boxes;
    for (const EntryText& t : texts) boxes.push_back(InkBox(t.x, t.y, t.cell));
    return boxes;
}

int AmericanSlot(double offset, double houseSize) {
    if (houseSize <= 0) return 0;
    return static_cast<int>(Fix(kSlotsPerHouse * offset / houseSize));
}

int HouseStartAngle(int house, bool declination) {
    return declination ? kDeclinationStartAngle.at(house) : kHouseStartAngle.at(house);
}

Sector HouseSector(ChartKind kind, const CuspArray& cusps, int house) {
    if (kind != ChartKind::European) return {Norm360(180.0 + 30.0 * (house - 1)), 30.0};
    HouseSizes sizes = ComputeHouseSizes(cusps);
    return {SpokeAngle(kind, cusps, house), HouseSpan(sizes, house)};
}

bool BoxInSector(const Box& box, const Sector& sector, double innerRadius, double outerRadius) {
    const double corners[4][2] = {
        {box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
    const double c0 = CosDeg(sector.start), s0 = SinDeg(sector.start);
    const double c1 = CosDeg(sector.start + sector.span), s1 = SinDeg(sector.start + sector.span);
    const double tolerance = 1e-9;
    for (const auto& p : corners) {
        // Radii and angles of the wheel's frame, whose vertical axis carries the spokes' factor.
        double x = p[0], y = p[1] / SpokeYFactor;
        double r2 = x * x + y * y;
        if (r2 < innerRadius * innerRadius || r2 > outerRadius * outerRadius) return false;
        if (sector.span < 180) {
            // Counter-clockwise of the starting spoke and clockwise of the ending one.
            if (c0 * y - s0 * x < -tolerance * r2 || x * s1 - y * c1 < -tolerance * r2)
                return false;
        } else {
            double a = Norm360(RadToDeg(std::atan2(y, x)) - sector.start);
            if (a > sector.span && a < 360 - 0.01) return false;
        }
    }
    return true;
}

double PlaceAspectGlyph(double x1, double y1, double x2, double y2, const Cell& cell,
                        std::vector<Box>& taken) {
    auto inkAt = [&](double t) {
        double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
        return InkBox(x - cell.width / 2, y + cell.height / 2, cell.width, cell.height);
    };
    auto free = [&](const Box& box) {
        for (const Box& other : taken) {
            if (Overlap(box, other)) return false;
        }
        return true;
    };
    double chosen = 0.5;
    for (double step : {0.0, 0.07, -0.07, 0.14, -0.14, 0.21, -0.21, 0.28, -0.28}) {
        if (free(inkAt(0.5 + step))) {
            chosen = 0.5 + step;
            break;
        }
    }
    taken.push_back(inkAt(chosen));
    return chosen;
}

namespace {

// One entry being fitted into its house: its texts depend only on its angle and scale.
struct Fitting {
    const LayoutInput& input;
    Sector sector;
    double inner = InnerRing + 2, outer = OuterRing - 1.5;

    double Radius(double angle) const {
        if (input.kind == ChartKind::Declination) return DeclinationGlyphRadius;
        if (!std::isfinite(angle) || !input.radius) return 205;
        long a = std::lround(Norm360(angle));
        int r = (*input.radius)[static_cast<std::size_t>(std::clamp(a, 0L, 360L))];
        return r > 0 ? r : 205;
    }
    std::vector<EntryText> Texts(const BodyToPlace& b, double rel, double scale) const {
        double angle = Norm360(sector.start + rel);
        if (input.kind == ChartKind::Declination) {
            return DeclinationEntryTexts(angle, input.metrics.glyph, input.declinationValue, scale);
        }
        std::vector<EntryText> texts =
            EntryTexts(angle, Radius(angle), input.metrics, scale, b.retrograde);
        if (b.ring == 0) return texts;
        // The inner row stands as far in as the inner ring lets it: its glyph as far from the
        // ring as the entry is long.
        const Box first = InkBox(texts.front().x, texts.front().y, texts.front().cell);
        const Box last = InkBox(texts.back().x, texts.back().y, texts.back().cell);
        auto centre = [](const Box& box) {
            return std::hypot((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        };
        const double lastSize = std::max(last.right - last.left, last.top - last.bottom);
        const double length = centre(first) - centre(last) + lastSize / 2;
        return EntryTexts(angle, std::min(centre(first), inner + 1 + length), input.metrics, scale,
                          b.retrograde);
    }
    bool Fits(const BodyToPlace& b, double rel, double scale) const {
        for (Box box : EntryBoxes(Texts(b, rel, scale))) {
            // A little room from the spokes for the anti-aliased edge of the ink.
            box = {box.left - kSpokeRoom, box.top + kSpokeRoom, box.right + kSpokeRoom,
                   box.bottom - kSpokeRoom};
            const bool inside = input.kind == ChartKind::Declination
                                    ? DeclinationEntryFits(box, sector, input.halfWidth)
                                    : BoxInSector(box, sector, inner, outer);
            if (!inside) return false;
        }
        return true;
    }
    // Room kept between two entries: more than between the texts of one entry, so that each
    // text reads as part of its own entry.
    double Pad(double scale) const {
        if (input.kind == ChartKind::Declination) return 2.5;
        return std::max(kEntryPad, 0.3 * ShapeOf(Scaled(input.metrics.degree, scale)).height);
    }
    bool Clash(const BodyToPlace& a, double relA, const BodyToPlace& b, double relB,
               double scale) const {
        auto boxesA = EntryBoxes(Texts(a, relA, scale));
        auto boxesB = EntryBoxes(Texts(b, relB, scale));
        for (const Box& x : boxesA) {
            for (const Box& y : boxesB) {
                if (Overlap(x, y, Pad(scale))) return true;
            }
        }
        return false;
    }
    // The feasible range of an entry's relative angle, or lo > hi when it fits nowhere.
    std::pair<double, double> Range(const BodyToPlace& b, double scale) const {
        // The places that fit form one interval: search it from both ends.
        const double first = -6, last = sector.span + 6;
        double lo = first;
        while (lo <= last && !Fits(b, lo, scale)) lo += kScanStep;
        if (lo > last) return {1e9, -1e9};
        double hi = first + std::floor((last - first) / kScanStep) * kScanStep;
        while (hi > lo && !Fits(b, hi, scale)) hi -= kScanStep;
        return {lo, hi};
    }
};

// Preferred relative angles of the bodies of one house, in the order of their positions.
std::vector<double> PreferredAngles(const LayoutInput& input, const Sector& sector, int house,
                                    const std::vector<BodyToPlace>& group) {
    int n = static_cast<int>(group.size());
    std::vector<double> pref(group.size());
    if (input.kind == ChartKind::European) {
        for (int j = 0; j < n; ++j) {
            double direction = Norm360(group[j].position - input.cusps[10]);
            pref[j] = Norm360(direction - sector.start + 1e-9);
            if (pref[j] > sector.span + 0.5) pref[j] = pref[j] > 180 ? 0 : sector.span;
        }
        return pref;
    }
    bool declination = input.kind == ChartKind::Declination;
    double first = HouseStartAngle(house, declination);
    double houseStart = declination ? 30.0 * (house - 1) : HouseCusp(input.cusps, house);
    double houseSize = declination ? 30.0 : HouseSpan(input.sizes, house);
    int slots = kSlotsPerHouse;
    double spacing = kSlotSpacing;
    if (declination) {
        slots = n <= 4 ? 4 : std::min(n, 9);
        spacing = n <= 4 ? 7.5 : 30.0 / slots;
    }
    if (n > slots) {
        slots = n;
        spacing = spacing * (declination ? 8.0 : 6.0) / (n - 1);
    }
    int previous = -1;
    for (int j = 0; j < n; ++j) {
        double offset = Norm360(group[j].position - houseStart);
        if (offset > 360 - 1.0 / 36000) offset = 0;
        int k = static_cast<int>(Fix(slots * offset / (houseSize > 0 ? houseSize : 30)));
        k = std::max(k, previous + 1);
        k = std::min(k, slots - (n - j));  // leave a slot for each body still to come
        k = std::max(k, 0);
        previous = k;
        pref[j] = Norm360(first + k * spacing - sector.start + 180) - 180;
    }
    return pref;
}

// Fits the entries of one house at one scale; returns false when they do not fit. Staggered,
// every second entry stands in an inner row, so that neighbours in the same row are two apart.
bool FitGroup(const Fitting& fit, std::vector<BodyToPlace>& group, const std::vector<double>& pref,
              double scale, bool staggered, std::vector<double>& rel) {
    const int n = static_cast<int>(group.size());
    for (int j = 0; j < n; ++j) group[j].ring = staggered && j % 2 == 1 ? 1 : 0;
    // Entries differ only by their retrograde mark and their row: four ranges serve the house.
    std::pair<double, double> ranges[2][2];
    bool known[2][2] = {};
    std::vector<std::pair<double, double>> range(group.size());
    for (int j = 0; j < n; ++j) {
        const int r = group[j].retrograde ? 1 : 0, ring = group[j].ring;
        if (!known[r][ring]) ranges[r][ring] = fit.Range(group[j], scale), known[r][ring] = true;
        range[j] = ranges[r][ring];
        if (range[j].first > range[j].second) {
            return false;
        }
    }
    // An entry clashes with the one before it and, staggered, with the one two before.
    auto clashesBefore = [&](int j, double at) {
        for (int k = std::max(0, j - 2); k < j; ++k) {
            if (fit.Clash(group[k], rel[k], group[j], at, scale)) return true;
        }
        return false;
    };
    auto clashesAfter = [&](int j, double at) {
        for (int k = j + 1; k <= std::min(n - 1, j + 2); ++k) {
            if (fit.Clash(group[j], at, group[k], rel[k], scale)) return true;
        }
        return false;
    };
    rel.assign(group.size(), 0);
    for (int j = 0; j < n; ++j) {
        double r = std::clamp(pref[j], range[j].first, range[j].second);
        if (j > 0) {
            // From its own place or just past the entry before, whichever is further on.
            r = std::max(r, rel[j - 1]);
            const double limit = rel[j - 1] + 40;
            while (r < limit && clashesBefore(j, r)) r += kScanStep;
        }
        rel[j] = r;
    }
    if (rel[n - 1] > range[n - 1].second) {
        rel[n - 1] = range[n - 1].second;
        for (int j = n - 2; j >= 0; --j) {
            double most = std::min(rel[j], rel[j + 1]);
            while (most > rel[j + 1] - 40 && clashesAfter(j, most)) most -= kScanStep;
            rel[j] = most;
        }
    }
    for (int j = 0; j < n; ++j) {
        if (!fit.Fits(group[j], rel[j], scale) || clashesBefore(j, rel[j])) return false;
    }
    return true;
}

}  // namespace

std::vector<PlacedBody> PlaceBodiesLayout(const LayoutInput& input) {
    struct HouseFit {
        int house;
        std::vector<BodyToPlace> group;
        std::vector<double> pref, rel;
        double scale = 1.0;
        bool staggered = false;
        bool belowLegible = false;
    };
    std::vector<HouseFit> fits;
    // A house too crowded for legible entries at this size still gets entries that do not
    // overlap, smaller than the legible minimum rather than on top of each other.
    LayoutInput unfloored = input;
    for (Cell* cell : {&unfloored.metrics.glyph, &unfloored.metrics.degree, &unfloored.metrics.sign,
                       &unfloored.metrics.minute, &unfloored.metrics.retrograde}) {
        cell->leastScale = 0;
    }
    auto fitting = [&input, &unfloored](int house, bool belowLegible = false) {
        return Fitting{belowLegible ? unfloored : input,
                       HouseSector(input.kind, input.cusps, house)};
    };
    for (int house = 1; house <= 12; ++house) {
        HouseFit h{house, {}, {}, {}};
        for (const BodyToPlace& b : input.bodies) {
            if (b.house == house && std::isfinite(b.position)) h.group.push_back(b);
        }
        if (h.group.empty()) continue;
        const Fitting fit = fitting(house);
        double houseStart = input.kind == ChartKind::Declination ? 30.0 * (house - 1)
                                                                 : HouseCusp(input.cusps, house);
        std::stable_sort(
            h.group.begin(), h.group.end(), [&](const BodyToPlace& a, const BodyToPlace& b) {
                return Norm360(a.position - houseStart) < Norm360(b.position - houseStart);
            });
        h.pref = PreferredAngles(input, fit.sector, house, h.group);
        // The largest scale at which the entries fit in one row or, failing that, in two.
        while (!FitGroup(fit, h.group, h.pref, h.scale, false, h.rel) &&
               !(h.staggered = FitGroup(fit, h.group, h.pref, h.scale, true, h.rel)) &&
               h.scale > kMinScale) {
            h.scale *= 0.9;
        }
        if (!h.staggered && !FitGroup(fit, h.group, h.pref, h.scale, false, h.rel)) {
            const Fitting small = fitting(house, true);
            for (h.scale = 1.0; h.scale > kLeastScale; h.scale *= 0.9) {
                if (FitGroup(small, h.group, h.pref, h.scale, false, h.rel) ||
                    (h.staggered = FitGroup(small, h.group, h.pref, h.scale, true, h.rel))) {
                    h.belowLegible = true;
                    break;
                }
            }
        }
        if (h.rel.size() != h.group.size()) h.rel = h.pref;
        fits.push_back(std::move(h));
    }
    // One size for the whole wheel where the houses allow it: every house takes the scale of the
    // most crowded one, unless that is much smaller than the rest; then only the crowded houses
    // shrink, as far as each needs.
    double largest = 0, smallest = 1;
    for (const HouseFit& h : fits) {
        largest = std::max(largest, h.scale);
        smallest = std::min(smallest, h.scale);
    }
    const double shared = std::max(smallest, kSharedScaleShare * largest);
    for (HouseFit& h : fits) {
        if (h.scale <= shared || h.belowLegible) continue;
        std::vector<double> rel;
        if (FitGroup(fitting(h.house), h.group, h.pref, shared, h.staggered, rel)) {
            h.scale = shared;
            h.rel = rel;
        }
    }
    std::vector<PlacedBody> placed;
    for (HouseFit& h : fits) {
        const Fitting fit = fitting(h.house, h.belowLegible);
        for (std::size_t j = 0; j < h.group.size(); ++j) {
            h.group[j].ring = h.staggered && j % 2 == 1 ? 1 : 0;
            PlacedBody p;
            p.body = h.group[j].body;
            p.house = h.house;
            p.angle = Norm360(fit.sector.start + h.rel[j]);
            p.radius = fit.Radius(p.angle);
            p.scale = h.scale;
            p.belowLegible = h.belowLegible;
            p.texts = fit.Texts(h.group[j], h.rel[j], h.scale);
            placed.push_back(p);
        }
    }
    return placed;
}

}  // namespace talvorin
