// The painter pass on the recorder: frame, labels, body entries (in their sectors, never
// overlapping, also in crowded houses), aspect lines, the heliocentric and declination charts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "common/angles.h"
#include "display/glyphs.h"
#include "display/wheel_steps.h"
#include "platform/recording_surface.h"
#include "wheel_fixture.h"

namespace talvorin {
namespace {

using test::WheelFixture;

// Keeps only the line primitives, in the order they were drawn.
std::vector<RecordedPrimitive> Lines(const RecordingSurface& s) {
    std::vector<RecordedPrimitive> out;
    for (const auto& p : s.Primitives()) {
        if (p.kind == RecordedPrimitive::Line) out.push_back(p);
    }
    return out;
}

// Dividing y by SpokeYFactor undoes the wheel's vertical squash before atan2, so the angle is the
// one in the round wheel. For example, (0, -SpokeYFactor) gives atan2(-1, 0), which is -90 and
// normalises to 270.
double FrameAngle(double x, double y) {
    return Norm360(RadToDeg(std::atan2(y / SpokeYFactor, x)));
}

// Body entries as the painter drew them, grouped with the layout that placed them.
struct DrawnEntries {
    std::vector<PlacedBody> placed;
    // texts[i] holds the recorded texts of placed[i].
    std::vector<std::vector<RecordedPrimitive>> texts;  // per placed body
};

// Draws every entry on a fresh surface with the wheel scale set, then cuts the recorded texts into
// runs of p.texts.size() each. This assumes PlaceBodies draws the entries in the order it returns
// them, with no other text in between; the check on the total catches anything left over.
DrawnEntries DrawEntries(const WheelContext& context) {
    RecordingSurface surface;
    SetWheelScale(surface, context);
    DrawnEntries d;
    d.placed = PlaceBodies(surface, context);
    std::vector<RecordedPrimitive> texts = surface.Texts();
    std::size_t at = 0;
    for (const PlacedBody& p : d.placed) {
        d.texts.emplace_back(texts.begin() + static_cast<long>(at),
                             texts.begin() + static_cast<long>(at + p.texts.size()));
        at += p.texts.size();
    }
    EXPECT_EQ(at, texts.size());
    return d;
}

// Every text of every entry inside its house's sector between the rings, and no two texts of
// different entries overlapping.
void ExpectCleanPlacement(const WheelContext& context, const DrawnEntries& d) {
    ChartKind kind = KindOf(context);
    // The declination chart uses rings at 120 and 240 instead of the wheel's inner and outer
    // rings.
    double inner = kind == ChartKind::Declination ? 120 : InnerRing;
    double outer = kind == ChartKind::Declination ? 240 : OuterRing;
    std::vector<std::pair<int, Box>> boxes;
    for (std::size_t i = 0; i < d.placed.size(); ++i) {
        Sector sector = HouseSector(kind, context.wheel.WheelCusps, d.placed[i].house);
        for (const RecordedPrimitive& t : d.texts[i]) {
            if (t.text == " ") continue;  // a blank tens digit leaves no ink
            Box ink = InkBox(t.x1, t.y1, t.width, t.height);
            EXPECT_TRUE(BoxInSector(ink, sector, inner, outer))
                << "body " << d.placed[i].body << " text '" << t.text << "' house "
                << d.placed[i].house << " at " << t.x1 << "," << t.y1 << " scale "
                << d.placed[i].scale;
            boxes.emplace_back(d.placed[i].body, ink);
        }
    }
    // Checks every pair of texts, but texts of the same body are allowed to touch each other.
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (boxes[a].first == boxes[b].first) continue;
            EXPECT_FALSE(Overlap(boxes[a].second, boxes[b].second))
                << "bodies " << boxes[a].first << " and " << boxes[b].first;
        }
    }
}

TEST(DrawWheelFrame, SpokesMeetTheRings) {
    WheelFixture f;
    RecordingSurface s;
    // Context(0) is the American wheel, whose spokes lie 30 degrees apart starting at 180.
    DrawWheelFrame(s, f.Context(0));
    std::vector<RecordedPrimitive> spokes = Lines(s);
    ASSERT_EQ(spokes.size(), 12u);
    for (int h = 0; h < 12; ++h) {
        const auto& l = spokes[static_cast<std::size_t>(h)];
        double a = std::fmod(180.0 + 30.0 * h, 360.0);
        EXPECT_NEAR(l.x1, 120 * std::cos(DegToRad(a)), 1e-9);
        // The y ends are the radii times 0.9675: 120 gives 116.1 and 217 gives 209.9475.
        EXPECT_NEAR(l.y1, 116.1 * std::sin(DegToRad(a)), 1e-9);
        EXPECT_NEAR(l.x2, 217 * std::cos(DegToRad(a)), 1e-9);
        EXPECT_NEAR(l.y2, 209.9475 * std::sin(DegToRad(a)), 1e-9);
    }
    std::vector<double> radii;
    for (const auto& p : s.Primitives()) {
        if (p.kind == RecordedPrimitive::Circle) {
            radii.push_back(p.x2);
            EXPECT_DOUBLE_EQ(p.y2, p.x2 * SpokeYFactor);
        }
    }
    // The outer circle is drawn before the inner one.
    EXPECT_EQ(radii, (std::vector<double>{217, 120}));
}

TEST(DrawWheelFrame, EuropeanSpokesAtTheCuspsDistances) {
    WheelFixture f;
    // A 25 degree first house puts the European second spoke 25 degrees past the first one at 180,
    // that is at 205.
    f.chart.CuspLongitude[4] = 15;  // the Ascendant at 15 Aries, the 2nd cusp at 10 Taurus
    f.chart.CuspLongitude[5] = 40;
    f.Refresh();
    RecordingSurface s;
    DrawWheelFrame(s, f.Context(1));
    std::vector<RecordedPrimitive> spokes = Lines(s);
    ASSERT_EQ(spokes.size(), 12u);
    // Within the program's pi of 3.1415926535.
    EXPECT_NEAR(FrameAngle(spokes[0].x2, spokes[0].y2), 180.0, 1e-6);
    EXPECT_NEAR(FrameAngle(spokes[1].x2, spokes[1].y2), 205.0, 1e-6);
}

TEST(DrawCuspLabels, AmericanLabelsReadLeftToRightAtTheTablePlaces) {
    WheelFixture f;
    RecordingSurface s;
    DrawCuspLabels(s, f.Context(0), 225);
    std::vector<RecordedPrimitive> t = s.Texts();
    // 12 cusps with three texts each; labels follow the cusp index, so cusp 4's texts start at 3 *
    // 3 = 9.
    ASSERT_EQ(t.size(), 36u);
    // The Ascendant (cusp index 4) at 150.2: "00", Virgo, "12", from HCDATA entries 30..39.
    const RecordedPrimitive* asc = &t[9];
    EXPECT_EQ(asc[0].text, "00");
    EXPECT_TRUE(asc[0].bold);
    EXPECT_EQ(asc[1].text, GlyphText(SignGlyph(6)));
    EXPECT_EQ(asc[2].text, "12");
    // Left of the wheel the row ends where the table's last character ends, whatever the sizes;
    // each text stands at the height the table gives it, right after the one before.
    s.SetFont(GlyphFace, f.options[71], false, false);
    EXPECT_DOUBLE_EQ(asc[2].x1 + asc[2].width, f.tables.HCDATA[38] + s.TextWidth("0"));
    for (int k = 1; k < 3; ++k) {
        EXPECT_GE(asc[k].x1, asc[k - 1].x1 + asc[k - 1].width);
        // Each text starts at or after the end of the one before it, and less than 2 units later.
        EXPECT_LT(asc[k].x1, asc[k - 1].x1 + asc[k - 1].width + 2);
    }
    EXPECT_EQ(asc[0].y1, f.tables.HCDATA[31]);
    EXPECT_EQ(asc[1].y1, f.tables.HCDATA[35]);
    EXPECT_EQ(asc[2].y1, f.tables.HCDATA[37]);
    EXPECT_EQ(asc[0].points, f.options[69]);
    EXPECT_EQ(asc[1].points, f.options[70]);
    EXPECT_EQ(asc[2].points, f.options[71]);
    EXPECT_EQ(asc[1].colour, f.options.Whole(90));
}

TEST(DrawCuspLabels, TheShippedTablesKeepLabelsOutsideAndGlyphsInsideTheRing) {
    WheelFixture f;
    RecordingSurface s;
    WheelContext c = f.Context(0);
    SetWheelScale(s, c);
    DrawCuspLabels(s, c, 225);
    // Every corner of every label's ink, measured in the round frame, must lie outside the outer
    // ring and no more than 225 from the centre line, which is the height passed in.
    for (const RecordedPrimitive& t : s.Texts()) {
        Box ink = InkBox(t.x1, t.y1, t.width, t.height);
        for (double x : {ink.left, ink.right}) {
            for (double y : {ink.top, ink.bottom}) {
                EXPECT_GT(std::hypot(x, y / SpokeYFactor), OuterRing)
                    << t.text << " " << x << "," << y;
                EXPECT_LE(std::fabs(y), 225.0);
            }
        }
    }
    // RADIUS: a body glyph at any whole angle has its ink inside the outer ring.
    s.SetFont(GlyphFace, f.options[72], false, false);
    double w = s.TextWidth(GlyphText(224)), h = s.TextHeight(GlyphText(224));
    // RADIUS has an entry for each whole angle from 0 to 360 inclusive; each one is over 150 and
    // keeps a Sun-sized glyph inside the ring.
    for (int a = 0; a <= 360; ++a) {
        double r = f.tables.RADIUS[static_cast<std::size_t>(a)];
        ASSERT_GT(r, 150) << a;
        Box ink = InkBox(r * std::cos(DegToRad(a)), r * std::sin(DegToRad(a)), w, h);
        for (double x : {ink.left, ink.right}) {
            for (double y : {ink.top, ink.bottom}) {
                EXPECT_LT(std::hypot(x, y / SpokeYFactor), OuterRing) << a;
            }
        }
    }
}

TEST(DrawCuspLabels, EuropeanLabelsClearTheRing) {
    WheelFixture f;
    for (double asc : {0.0, 40.0, 95.0, 150.2, 200.0, 260.0, 310.0}) {
        // Cusps 27 degrees apart plus 0, 4 or 8 make unequal houses; cusps 4 and 10 are then set
        // exactly opposite at the Ascendant.
        for (int i = 1; i <= 12; ++i)
            f.chart.CuspLongitude[i] = Norm360(asc - 90 + 27.0 * (i - 1) + (i % 3) * 4);
        f.chart.CuspLongitude[4] = Norm360(asc);
        f.chart.CuspLongitude[10] = Norm360(asc + 180);
        f.Refresh();
        RecordingSurface s;
        DrawCuspLabels(s, f.Context(1), 225);
        for (const RecordedPrimitive& t : s.Texts()) {
            if (t.text == " ") continue;
            Box ink = InkBox(t.x1, t.y1, t.width, t.height);
            for (double x : {ink.left, ink.right}) {
                for (double y : {ink.top, ink.bottom}) {
                    EXPECT_GT(std::hypot(x, y / SpokeYFactor), OuterRing)
                        << asc << " '" << t.text << "' " << x << "," << y;
                    EXPECT_LE(std::fabs(y), 225.0);
                }
            }
        }
    }
}

TEST(PlaceBodies, ABodyFifteenDegreesIntoAThirtyDegreeHouseTakesSlotThree) {
    LayoutInput in;
    // Cusp 4 lands on fmod(360, 360) = 0, and all houses are 30 degrees wide.
    for (int i = 1; i <= 12; ++i) in.cusps[i] = std::fmod(270.0 + 30.0 * (i - 1), 360.0);
    in.sizes = ComputeHouseSizes(in.cusps);
    in.metrics.glyph = {11, 14};
    in.metrics.degree = in.metrics.minute = {4.5, 8};
    in.metrics.sign = in.metrics.retrograde = {8, 11};
    in.bodies = {{Sun, 1, 15.0, false}};
    std::vector<PlacedBody> placed = PlaceBodiesLayout(in);
    ASSERT_EQ(placed.size(), 1u);
    // Slot 3 of house 1: the house starts at 180 and each slot adds 4 degrees, so 180 + 12 = 192.
    EXPECT_DOUBLE_EQ(placed[0].angle, 180.0 + 3 * 4);
    // A scale of 1.0 means the entry had room without shrinking.
    EXPECT_DOUBLE_EQ(placed[0].scale, 1.0);
}

// Both chart types place all 16 entries cleanly and none of them is shrunk.
TEST(PlaceBodies, OrdinaryChartsDrawEveryBodyCleanly) {
    WheelFixture f;
    for (int type : {0, 1}) {
        DrawnEntries d = DrawEntries(f.Context(type));
        EXPECT_EQ(d.placed.size(), 16u);
        ExpectCleanPlacement(f.Context(type), d);
        for (const PlacedBody& p : d.placed) EXPECT_EQ(p.scale, 1.0) << p.body;
    }
}

TEST(PlaceBodies, StelliumsStayInTheirHousesWithoutOverlaps) {
    WheelFixture f;
    // Nine bodies within 20 degrees of the 4th house (238..275), where the South Node already
    // is; three more in the 12th.
    f.Put({{Sun, 240.5},
           {Moon, 241.0},
           {Mercury, 243.2},
           {Venus, 244.0},
           {Mars, 248.8},
           {Jupiter, 251.0},
           {Saturn, 255.5},
           {Chiron, 256.0},
           {PartOfFortune, 258.2},
           {Uranus, 126.0},
           {Neptune, 127.5},
           {Pluto, 130.0}});
    // A retrograde mark gives the Sun's entry one more text, which makes the crowd wider.
    f.chart.RetrogradeMarks[1] = 'R';
    f.Refresh();
    for (int type : {0, 1}) {
        WheelContext c = f.Context(type);
        DrawnEntries d = DrawEntries(c);
        ExpectCleanPlacement(c, d);
        int inFourth = 0;
        for (const PlacedBody& p : d.placed) inFourth += p.house == 4;
        // The nine bodies put here plus the South Node make 10 entries in the 4th house.
        EXPECT_EQ(inFourth, 10);
    }
}

TEST(PlaceBodies, RandomChartsDrawCleanly) {
    // Unequal houses (as at high latitudes) and bodies bunched into a few signs.
    std::mt19937 random(20261205);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int chart = 0; chart < 60; ++chart) {
        WheelFixture f;
        double asc = 360 * unit(random);
        double spans[12], total = 0;
        // Each span is 8 to 48; scaled by 360 / total, the spans add up to a full circle.
        for (double& span : spans) total += span = 8 + 40 * unit(random);
        double cusp = asc;
        for (int h = 1; h <= 12; ++h) {
            // House h goes to cusp index h + 3 for houses 1 to 9 and h - 9 for 10 to 12, so the
            // Ascendant is index 4.
            f.chart.CuspLongitude[h <= 9 ? h + 3 : h - 9] = Norm360(cusp);
            cusp += spans[h - 1] * 360 / total;
        }
        double centre = 360 * unit(random);
        for (int b = 1; b <= BodyCount; ++b) {
            // Bodies fall within 50 degrees of one centre, and every third one goes to the
            // opposite side, so two crowds form.
            f.chart.BodyLongitude[b] = Norm360(centre + (b % 3 == 0 ? 180 : 0) + 50 * unit(random));
        }
        f.Refresh();
        for (int type : {0, 1}) {
            WheelContext c = f.Context(type);
            ExpectCleanPlacement(c, DrawEntries(c));
        }
        // Stops at the first failing chart and names it, rather than repeating failures for the
        // rest.
        if (HasFailure()) {
            ADD_FAILURE() << "chart " << chart;
            break;
        }
    }
}

TEST(PlaceBodies, AVoidOfCourseMoonInItsOwnLargerFontStaysClear) {
    WheelFixture f;
    f.chart.MoonVoid = true;
    // Option 117 is the void-of-course Moon's size; option 118 is its colour.
    f.options[117] = 26;
    f.Put({{Moon, 240.5}, {Sun, 241}, {Mercury, 243}, {Venus, 246}});
    for (int type : {0, 1}) {
        WheelContext c = f.Context(type);
        DrawnEntries d = DrawEntries(c);
        ExpectCleanPlacement(c, d);
        for (std::size_t i = 0; i < d.placed.size(); ++i) {
            if (d.placed[i].body != Moon) continue;
            EXPECT_TRUE(d.texts[i][0].bold);
            // The larger size is still multiplied by the entry's scale when the crowd shrinks it.
            EXPECT_DOUBLE_EQ(d.texts[i][0].points, 26 * d.placed[i].scale);
            EXPECT_EQ(d.texts[i][0].colour, f.options.Whole(118));
        }
    }
}

TEST(PlaceBodies, HeliocentricChartShowsTheEarthAndLeavesOutTheMoonAndAngles) {
    WheelFixture f;
    f.chart.HelioChart = true;
    f.Refresh();
    RecordingSurface s;
    PaintChart(s, f.Context(0));
    std::set<std::string> texts;
    for (const auto& t : s.Texts()) texts.insert(t.text);
    EXPECT_TRUE(texts.count(GlyphText(EarthGlyph)));
    for (int b : {Sun, Moon, NorthNode, SouthNode, Ascendant, Midheaven}) {
        EXPECT_FALSE(texts.count(GlyphText(BodyGlyph(b)))) << b;
    }
    // The geocentric retrograde mark of Saturn means nothing seen from the Sun.
    EXPECT_FALSE(texts.count(GlyphText(RetrogradeGlyph)));
    DrawnEntries d = DrawEntries(f.Context(0));
    // Of the 16 geocentric entries, the heliocentric chart keeps 10.
    EXPECT_EQ(d.placed.size(), 10u);
}

TEST(PlaceBodies, DeclinationChartPlacesBandsAndValues) {
    WheelFixture f;
    f.chart.DeclinationChart = true;
    for (int i = 1; i <= 12; ++i)
        f.chart.CuspLongitude[i] = std::fmod(270.0 + 30.0 * (i - 1), 360.0);
    // Mapped declinations: ten bodies in the band of 0..5 degrees north, one at 0 north exactly.
    const double mapped[] = {180.0, 181, 183.5, 185, 187, 189.2, 192, 195, 198, 201};
    const int crowd[] = {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto};
    // Declinations map to longitudes at 6 degrees per degree of declination, starting at 180 for
    // north, so 180 to 201 means 0 to 3.5 north.
    for (int k = 0; k < 10; ++k) f.chart.BodyLongitude[crowd[k]] = mapped[k];
    // Below 180 the south side starts at 0: 3 / 6 = 0.5 south.
    f.chart.BodyLongitude[Ascendant] = 3;  // 0.5 degrees south
    f.Refresh();
    WheelContext c = f.Context(0);
    DrawnEntries d = DrawEntries(c);
    ExpectCleanPlacement(c, d);
    EXPECT_EQ(d.placed.size(), 13u);  // no Nodes, no Part of Fortune
    for (const PlacedBody& p : d.placed) {
        if (p.body == Sun) {
            // A declination of 0 north falls in the 7th house, within its first 30 degrees.
            EXPECT_EQ(p.house, 7);
            EXPECT_GE(p.angle, 0.0);
            EXPECT_LE(p.angle, 30.0);
            // The entry's second text is the declination value.
            EXPECT_EQ(d.texts[&p - &d.placed[0]][1].text, "0.0");
        }
        if (p.body == Ascendant) {
            EXPECT_EQ(p.house, 1);
        }
    }
    EXPECT_EQ(DeclinationValueText(180), "0.0");
    EXPECT_EQ(DeclinationValueText(3), "0.5");
    EXPECT_EQ(DeclinationValueText(179.4), "29.9");
    // Worked values: 180 gives 0.0 north, 179.4 / 6 = 29.9 south and (330 - 180) / 6 = 25.0 north.
    EXPECT_EQ(DeclinationValueText(330), "25.0");
}

TEST(PaintChart, AspectLinesOnlyWhenOption47IsOne) {
    WheelFixture f;
    f.Put({{Sun, 100}, {Mars, 190}, {Ascendant, 100.5}});
    for (float option : {0.0f, 1.0f, 2.0f}) {
        f.options[47] = option;
        RecordingSurface s;
        PaintChart(s, f.Context(0));
        std::size_t lines = Lines(s).size();
        // Only the value 1 adds lines beyond the 12 spokes; 0 and 2 both leave the spokes alone.
        if (option == 1.0f) {
            EXPECT_GT(lines, 12u);
        } else {
            EXPECT_EQ(lines, 12u) << option;
        }
    }
    // The Sun-Mars square's line runs between the glyph angles on the inner ring.
    f.options[47] = 1;
    RecordingSurface s;
    WheelContext c = f.Context(0);
    SetWheelScale(s, c);
    std::vector<PlacedBody> placed = PlaceBodies(s, c);
    RecordingSurface lines;
    DrawAspectLines(lines, c, placed);
    double sunAngle = 0, marsAngle = 0;
    for (const PlacedBody& p : placed) {
        if (p.body == Sun) sunAngle = p.angle;
        if (p.body == Mars) marsAngle = p.angle;
    }
    bool found = false;
    for (const auto& l : Lines(lines)) {
        // Aspect lines start at radius 120 on the glyph angles, with a y factor of 0.96, which
        // differs from the spokes' 0.9675.
        if (std::fabs(l.x1 - 120 * std::cos(DegToRad(sunAngle))) < 1e-9 &&
            std::fabs(l.y1 - 0.96 * 120 * std::sin(DegToRad(sunAngle))) < 1e-9 &&
            std::fabs(l.x2 - 120 * std::cos(DegToRad(marsAngle))) < 1e-9) {
            found = true;
            // The square takes colour option 98.
            EXPECT_EQ(l.colour, f.options.Whole(98));
        }
    }
    EXPECT_TRUE(found);
    // No line and no glyph for the Sun-Ascendant conjunction.
    for (const auto& t : lines.Texts()) EXPECT_NE(t.text, GlyphText(AspectGlyph(2)));
}

TEST(PaintChart, ChironWithoutAPositionIsNeitherDrawnNorAspected) {
    WheelFixture f;
    f.Put({{Chiron, 163.4}});  // square the Sun
    struct Drawn {
        std::size_t lines = 0;
        bool chironGlyph = false;
    };
    auto paint = [&f] {
        RecordingSurface s;
        PaintChart(s, f.Context(0));
        Drawn d{Lines(s).size(), false};
        for (const auto& t : s.Texts()) d.chironGlyph |= t.text == GlyphText(BodyGlyph(Chiron));
        return d;
    };
    const Drawn known = paint();
    EXPECT_TRUE(known.chironGlyph);
    f.chart.ChironKnown = false;
    const Drawn unknown = paint();
    EXPECT_FALSE(unknown.chironGlyph);
    // Fewer lines in total shows that the lines to Chiron went with its glyph.
    EXPECT_LT(unknown.lines, known.lines);  // its lines (the square's among them) go with it
    f.chart.DeclinationChart = true;
    // The declination chart leaves Chiron out as well.
    for (const PlacedBody& p : DrawEntries(f.Context(0)).placed) EXPECT_NE(p.body, Chiron);
}

TEST(PaintChart, DamagedChartsDrawWithoutFailing) {
    WheelFixture f;
    // NaN, a huge value and a negative longitude, together with an impossible house text, houses
    // of zero width, a NaN cusp and a font size of 0, must still paint more texts than the seven
    // caption lines alone.
    f.Put({{Sun, std::nan("")}, {Moon, 1e300}, {Mars, -725.5}});
    f.chart.HousePositions.replace(10, 10, "99TH HOUSE");
    for (int i = 1; i <= 12; ++i) f.chart.CuspLongitude[i] = i <= 6 ? 100 : 101;  // empty houses
    f.chart.CuspLongitude[12] = std::nan("");
    f.wheel = CopyWheelState(f.chart);
    f.options[72] = 0;  // a table without font sizes
    for (int type : {0, 1}) {
        RecordingSurface s;
        PaintChart(s, f.Context(type));
        EXPECT_GT(s.Texts().size(), 7u);
    }
    f.chart.DeclinationChart = true;
    RecordingSurface s;
    PaintChart(s, f.Context(0));
    EXPECT_GT(s.Texts().size(), 7u);
}

TEST(PaintChart, CaptionLinesFromTheTopLeftCorner) {
    WheelFixture f;
    RecordingSurface s;
    PaintChart(s, f.Context(0));
    std::vector<RecordedPrimitive> t = s.Texts();
    ASSERT_GE(t.size(), 7u);
    // The caption is the last seven texts drawn.
    const RecordedPrimitive* caption = &t[t.size() - 7];
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(caption[i].text, "Caption line " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(caption[i].x1, -300 + 10);
        // Each line sits one text height below the one before it, starting at the top, 225.
        EXPECT_DOUBLE_EQ(caption[i].y1, 225 - i * caption[0].height);
        EXPECT_EQ(caption[i].points, f.options[68]);
    }
    EXPECT_EQ(s.BackColour(), f.options.Whole(100));
    // The surface's scale has its left edge at -300 and its top at 225, and the caption starts 10
    // units in from that left edge.
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), -300);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 225);
}

// Each element in its own font size and colour option: distinct values for every option show a
// text or line drawn with another element's option.
TEST(PaintChart, EveryElementTakesItsOwnSizeAndColourOption) {
    WheelFixture f;
    // Distinct values for every option (sizes 10 to 19, colours 1 to 15) make any borrowed option
    // show up as a wrong number.
    for (int n = 68; n <= 77; ++n) f.options[n] = static_cast<float>(n - 58);   // 10..19 points
    for (int n = 88; n <= 102; ++n) f.options[n] = static_cast<float>(n - 87);  // colours 1..15
    auto colour = [&f](int n) { return f.options.Whole(n); };
    struct Role {
        int size, colour;
        bool bold;
    };
    auto expectRole = [&](const RecordedPrimitive& t, const Role& r, double scale) {
        // The expected size is the option's points times TextScale for the entry's scale; labels
        // and lines use scale 1.
        EXPECT_DOUBLE_EQ(t.points, f.options[r.size] * TextScale(scale, f.options[r.size]))
            << t.text;
        EXPECT_EQ(t.colour, colour(r.colour)) << t.text;
        EXPECT_EQ(t.bold, r.bold) << t.text;
    };
    WheelContext c = f.Context(0);

    RecordingSurface frame;
    DrawWheelFrame(frame, c);
    for (const RecordedPrimitive& p : frame.Primitives()) {
        // Frame lines take colour option 102, and circles take 101.
        EXPECT_EQ(p.colour, colour(p.kind == RecordedPrimitive::Line ? 102 : 101));
    }

    const Role label[] = {{69, 89, true}, {70, 90, false}, {71, 91, false}};
    RecordingSurface labels;
    DrawCuspLabels(labels, c, 225);
    std::vector<RecordedPrimitive> t = labels.Texts();
    ASSERT_EQ(t.size(), 36u);
    // Each cusp's three texts cycle through sizes 69 to 71 and colours 89 to 91, and only the
    // first is bold.
    for (std::size_t k = 0; k < t.size(); ++k) expectRole(t[k], label[k % 3], 1);

    RecordingSurface intercepted;
    DrawInterceptedSigns(intercepted, c, 225);
    ASSERT_FALSE(intercepted.Texts().empty());
    // Intercepted signs take the same size and colour as the middle text of a cusp label.
    for (const auto& sign : intercepted.Texts()) expectRole(sign, {70, 90, false}, 1);

    const Role entry[] = {
        {72, 92, false}, {73, 93, true}, {74, 94, false}, {75, 95, false}, {76, 96, false}};
    DrawnEntries d = DrawEntries(c);
    bool retrograde = false;
    for (std::size_t i = 0; i < d.placed.size(); ++i) {
        for (std::size_t k = 0; k < d.texts[i].size(); ++k) {
            expectRole(d.texts[i][k], entry[k], d.placed[i].scale);
        }
        retrograde = retrograde || d.texts[i].size() == 5;
    }
    // The fixture needs at least one retrograde body, or the fifth role would go unchecked.
    EXPECT_TRUE(retrograde);

    // Every aspect line and its glyph in the colour of its aspect, the glyph in size option 77.
    RecordingSurface s;
    SetWheelScale(s, c);
    std::vector<PlacedBody> placed = PlaceBodies(s, c);
    RecordingSurface lines;
    DrawAspectLines(lines, c, placed);
    const std::vector<RecordedPrimitive>& l = lines.Primitives();
    std::set<int> codes;
    // The primitives alternate between a line and its glyph. The glyph gives the aspect code:
    // sextile and trine use option 97, the quincunx 99, and the square and opposition 98.
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        ASSERT_EQ(l[k].kind, RecordedPrimitive::Line);
        int code = 0;
        for (int a : {3, 4, 5, 6, 11}) {
            if (l[k + 1].text == GlyphText(AspectGlyph(a))) code = a;
        }
        int option = code == 3 || code == 5 ? 97 : code == 11 ? 99 : 98;
        EXPECT_EQ(l[k].colour, colour(option)) << code;
        expectRole(l[k + 1], {77, option, false}, 1);
        codes.insert(code);
    }
    // The fixture's chart has to contain all five wheel aspects for every colour option to be
    // checked.
    EXPECT_EQ(codes, (std::set<int>{3, 4, 5, 6, 11}));
}

}  // namespace
}  // namespace talvorin
