// The wheel's layout without drawing: angles of spokes and labels, house sizes, intercepted
// signs and the places of the body entries. Angles in degrees counter-clockwise from the right,
// lengths in chart units (the outer ring has radius 217).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/zodiac_position.h"
#include "engine/chart_state.h"

namespace talvorin {

inline constexpr double OuterRing = 217.0;
inline constexpr double InnerRing = 120.0;
inline constexpr double SpokeYFactor = 0.9675;  // the y coordinates of the spokes
inline constexpr double LabelRadius = 236.0 * 0.91984662;
inline constexpr double DeclinationRadius = 200.0;
inline constexpr double DeclinationGlyphRadius = 205.0;

enum class ChartKind { American, European, Declination };

// HouseSize in cusp order (index i: the house that begins at cusp index i), 1..12.
using HouseSizes = std::array<double, 13>;
HouseSizes ComputeHouseSizes(const CuspArray& cusps);

// C(h): the cusp of house h (1 = the Ascendant), from the cusp array that starts at the 10th.
double HouseCusp(const CuspArray& cusps, int house);
// The house size of house h.
double HouseSpan(const HouseSizes& sizes, int house);

// Angle of the spoke that begins house h: the American wheel's equal sectors from 180, the
// European wheel's true distances from the Ascendant.
double SpokeAngle(ChartKind kind, const CuspArray& cusps, int house);
// Angle of the European wheel's cusp label of cusp index i: the cusp's distance from the
// Descendant.
double EuropeanLabelAngle(const CuspArray& cusps, int cuspIndex);
// The x shift of a European cusp label at angle a (the label is printed left of its point on the
// left half of the wheel).
double EuropeanLabelShift(double angle);

// The top y of a European cusp label (a row `width` wide whose tallest cell is `height`) moved
// up (upper half) or down (lower half) just as far as its ink needs to clear the outer ring,
// but not out of the area (`halfHeight` above and below the centre).
// inkTop and inkBottom: how far below the row's top its ink begins and ends (by default the
// usual shares of the height).
double LabelClearOfRing(double x, double y, double width, double height, double halfHeight,
                        double inkTop = -1, double inkBottom = -1);

struct InterceptedSign {
    int house = 0;
    int sign = 0;  // 1..12
    double angle = 0;
};
std::vector<InterceptedSign> FindInterceptedSigns(ChartKind kind, const CuspArray& cusps,
                                                  const HouseSizes& sizes);

// The house (1..12) of a body: from the chart's house-position text when it holds one, otherwise
// from the cusps (or, with fixed cusps, from the displayed position).
int BodyHouse(const std::string& housePositions, int body, const CuspArray& cusps, double position);

// A rectangle: left, top (the larger y), right, bottom.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};
bool Overlap(const Box& a, const Box& b, double pad = 0);
// Cell size of one text of a body entry (measured on the surface in the entry's font), where its
// ink lies in the cell, and the room the options add after it.
struct Cell {
    double width = 0, height = 0;
    // The inked part as shares of the cell from its top-left corner, rightwards and downwards.
    double inkLeft = 0.06, inkTop = 0.16, inkRight = 0.94, inkBottom = 0.86;
    double padX = 0, padY = 0;  // the options' cell corrections, in chart units
    // The share of its font size below which the text is not shrunk (LegiblePoints).
    double leastScale = 0;
};

// The inked part of a text cell whose top-left corner is (x, y): the cell less the space the
// face leaves above the capitals, below the base line and beside the glyph.
Box InkBox(double x, double y, double width, double height);
Box InkBox(double x, double y, const Cell& cell);

// The smallest font size a crowded house shrinks an entry's texts to: 7 points is about 9 pixels
// on a screen (digits 7 pixels tall), the smallest at which the face's digits and sign glyphs
// stay apart from one another. A text set smaller in the options keeps its own size.
inline constexpr double LegiblePoints = 7.0;
// The share of its size that a text of `points` is drawn at when its entry is scaled by `scale`.
double TextScale(double scale, double points);

// The texts of one body entry in drawing order, each written upright: glyph, degrees (two
// digits), sign glyph, minutes (two digits), and the retrograde mark when there is one.
struct EntryMetrics {
    Cell glyph;  // the widest body glyph
    Cell degree;
    Cell sign;
    Cell minute;
    Cell retrograde;
};

// Where each text of a body entry goes: top-left corners in drawing order, and their cells.
struct EntryText {
    double x = 0, y = 0;
    Cell cell;
};
// The glyph's ink stands as far out along the angle as `radius` and the outer ring allow; each
// following text stands inward of the one before, its ink just clear of it.
std::vector<EntryText> EntryTexts(double angle, double radius, const EntryMetrics& metrics,
                                  double scale, bool retrograde);

// The declination chart's entry: the glyph outside the circle, the value beyond it.
std::vector<EntryText> DeclinationEntryTexts(double angle, const Cell& glyph, const Cell& value,
                                             double scale);

// One body to place.
struct BodyToPlace {
    int body = 0;
    int house = 0;
    double position = 0;  // displayed longitude (or mapped declination)
    bool retrograde = false;
    int ring = 0;  // 0: the outer row of entries; 1: the inner row of a staggered house
};
// One body placed: the angle and radius of its glyph and the scale of its fonts (1 unless its
// house is too crowded for full-size entries).
struct PlacedBody {
    int body = 0;
    int house = 0;
    double angle = 0;
    double radius = 0;
    double scale = 1;
    // Set when the house is too crowded for LegiblePoints at this size: the texts then shrink
    // below it with the scale rather than overlap.
    bool belowLegible = false;
    std::vector<EntryText> texts;
};

struct LayoutInput {
    ChartKind kind = ChartKind::American;
    CuspArray cusps{};
    HouseSizes sizes{};
    std::vector<BodyToPlace> bodies;
    const std::array<int16_t, 361>* radius = nullptr;  // RADIUS; a 0 entry falls back to 205
    EntryMetrics metrics;                              // wheel entries
    Cell declinationValue;                             // the "#0.0" text of the declination chart
    double halfWidth = 0;  // the area's half width in the frame's units (0: not known)
};

// The slot of the American wheel for a body o degrees into a house of the given size: the slot
// follows the body's place among the seven slots 4 degrees apart.
int AmericanSlot(double offset, double houseSize);
// HouseStartAngle of house h (1..12) for the wheel or the declination chart.
int HouseStartAngle(int house, bool declination);

// Places every body: in its house's sector, the American wheel from its slot, the European wheel
// from its true direction, the declination chart from its band. Entries of one house never
// overlap and stay inside the sector between the rings; a crowded house gets closer slots and,
// where even those do not fit, smaller fonts.
std::vector<PlacedBody> PlaceBodiesLayout(const LayoutInput& input);

// The boxes (ink) of a placed entry.
std::vector<Box> EntryBoxes(const std::vector<EntryText>& texts);

// Where along an aspect line (0 = its start, 1 = its end) its glyph of the given cell goes: the
// middle, or the nearest place beside it where the glyph's ink meets none of the glyphs already
// placed (lines of a stellium share their middles). Appends the chosen ink box to `taken`.
double PlaceAspectGlyph(double x1, double y1, double x2, double y2, const Cell& cell,
                        std::vector<Box>& taken);

// The wheel's sector of house h as [start, start + span] in wheel angles.
struct Sector {
    double start = 0, span = 30;
};
Sector HouseSector(ChartKind kind, const CuspArray& cusps, int house);
// Whether a box lies in the sector between the radii (angles with a small tolerance).
bool BoxInSector(const Box& box, const Sector& sector, double innerRadius, double outerRadius);
// Where a declination chart's entry may stand: in its band's sector, outside the circle, below the
// area's top edge; beside the horizontal axis, where the entry runs along the ray and the area is
// wider, as far as the area's side allows.
bool DeclinationEntryFits(const Box& box, const Sector& sector, double halfWidth);

}  // namespace talvorin
