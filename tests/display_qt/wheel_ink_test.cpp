// The wheel's texts measured on real ink: every text the wheel prints is drawn again alone, in
// its own font, into an offscreen image, and the box of its inked pixels is what is checked. No
// two boxes of different texts may meet, every text of a body entry stays in its house's sector
// between the rings and inside the area, and every degree and minute reads back, digit by digit
// from left to right, as the body's position. Charts cast by the engine at three window sizes in
// both wheel styles, random ones (a third with a stellium crowding one house) and three named.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../display/wheel_fixture.h"
#include "app/screen_profile.h"
#include "common/angles.h"
#include "common/calendar.h"
#include "display/wheel_steps.h"
#include "engine/cast_chart.h"
#include "platform/qt/painter_surface.h"

namespace talvorin {
namespace {

// One text as the wheel printed it, with the font it was printed in.
struct PrintedText {
    std::string text;
    double x = 0, y = 0;
    std::string face;
    double points = 0;
    bool bold = false;
};

// A PainterSurface that also notes every text it prints.
class NotingSurface : public PainterSurface {
  public:
    using PainterSurface::PainterSurface;
    void SetFont(const std::string& face, double points, bool bold, bool italic) override {
        face_ = face, points_ = points, bold_ = bold;
        PainterSurface::SetFont(face, points, bold, italic);
    }
    void PrintText(const std::string& utf8) override {
        printed.push_back({utf8, CurrentX(), CurrentY(), face_, points_, bold_});
        PainterSurface::PrintText(utf8);
    }
    std::vector<PrintedText> printed;

  private:
    std::string face_;
    double points_ = 0;
    bool bold_ = false;
};

// The area of one wheel: its size in pixels and its coordinate system.
struct Area {
    int width = 0, height = 0;
    double halfWidth = 0, halfHeight = 0;
    double PixelX(double x) const { return (x + halfWidth) / (2 * halfWidth) * width; }
    double PixelY(double y) const { return (halfHeight - y) / (2 * halfHeight) * height; }
    double UnitX(double px) const { return px / width * 2 * halfWidth - halfWidth; }
    double UnitY(double py) const { return halfHeight - py / height * 2 * halfHeight; }
};

// The box of the inked pixels of one text printed alone at (x, y) in chart units; empty (left >
// right) when the text leaves no ink. The text is drawn into a small image that maps the area
// with the same fractional pixel offset, so its pixels are those of the whole wheel.
Box InkAlone(const Area& area, const PrintedText& t, double x, double y) {
    const int margin = static_cast<int>(2 * t.points) + 8;
    const double px = area.PixelX(x), py = area.PixelY(y);
    const int left = static_cast<int>(std::floor(px)) - margin;
    const int top = static_cast<int>(std::floor(py)) - margin;
    QImage image(margin * 2 + static_cast<int>(t.points * 2.5 * (t.text.size() + 1)), margin * 3,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface s(painter, QRectF(-left, -top, area.width, area.height));
        s.SetScale(-area.halfWidth, area.halfHeight, area.halfWidth, -area.halfHeight);
        s.SetFont(t.face, t.points, t.bold, false);
        s.SetForeColour(0);
        s.SetCurrent(x, y);
        s.PrintText(t.text);
    }
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int j = 0; j < image.height(); ++j) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            if (qGray(row[i]) >= 250) continue;
            x0 = std::min(x0, i), x1 = std::max(x1, i);
            y0 = std::min(y0, j), y1 = std::max(y1, j);
        }
    }
    if (x1 < 0) return {1, 0, 0, 0};
    EXPECT_TRUE(x0 > 0 && y0 > 0 && x1 < image.width() - 1 && y1 < image.height() - 1)
        << "the ink of '" << t.text << "' reaches the edge of its test image";
    return {area.UnitX(left + x0), area.UnitY(top + y0), area.UnitX(left + x1 + 1),
            area.UnitY(top + y1 + 1)};
}

// How far the text moves the pen, in chart units.
double AdvanceOf(const Area& area, const PrintedText& t) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface s(painter, QRectF(0, 0, area.width, area.height));
    s.SetScale(-area.halfWidth, area.halfHeight, area.halfWidth, -area.halfHeight);
    s.SetFont(t.face, t.points, t.bold, false);
    return s.TextWidth(t.text);
}

bool Empty(const Box& b) {
    return b.left > b.right;
}

struct InkCounts {
    int charts = 0, wheels = 0, texts = 0, overlaps = 0, outside = 0, misread = 0;
};

// A text of the wheel with its ink and, for a body entry, its body and house.
struct Inked {
    Box box;
    std::string what;
    int body = 0, house = 0;
};

// Draws one wheel step by step as PaintChart does and checks the inks of its texts.
void CheckWheel(const WheelContext& context, const char* name, InkCounts& counts) {
    Area area;
    area.width = static_cast<int>(context.areaWidth);
    area.height = static_cast<int>(context.areaHeight);
    QImage image(area.width, area.height, QImage::Format_RGB32);
    QPainter painter(&image);
    NotingSurface surface(painter, QRectF(0, 0, area.width, area.height));
    surface.SetBackColour(OptionColour(context.options, OptionName::ScreenColourBackground));
    surface.Clear();
    area.halfHeight = SetWheelScale(surface, context);
    area.halfWidth = context.StartScale;
    DrawWheelFrame(surface, context);
    const Box captions = CaptionBlock(surface, context, area.halfHeight);
    DrawInterceptedSigns(surface, context, area.halfHeight,
                         DrawCuspLabels(surface, context, area.halfHeight, {captions}));
    const std::size_t entriesFrom = surface.printed.size();
    const std::vector<PlacedBody> placed = PlaceBodies(surface, context);
    const std::size_t entriesTo = surface.printed.size();
    DrawCaptionLines(surface, context, area.halfHeight);
    painter.end();
    ++counts.wheels;

    std::vector<Inked> inks;
    std::size_t at = entriesFrom;
    std::vector<std::pair<int, int>> owner(surface.printed.size(), {0, 0});
    std::vector<double> scales(surface.printed.size(), 1.0);
    for (const PlacedBody& p : placed) {
        for (std::size_t k = 0; k < p.texts.size() && at < entriesTo; ++k) {
            scales[at] = p.scale;
            owner[at++] = {p.body, p.house};
        }
    }
    EXPECT_EQ(at, entriesTo) << name;
    for (std::size_t i = 0; i < surface.printed.size(); ++i) {
        const PrintedText& t = surface.printed[i];
        Box box = InkAlone(area, t, t.x, t.y);
        if (Empty(box)) continue;
        ++counts.texts;
        const bool entry = i >= entriesFrom && i < entriesTo;
        inks.push_back(
            {box, (entry ? "entry '" : "'") + t.text + "'", owner[i].first, owner[i].second});
        const bool inArea = box.left >= -area.halfWidth && box.right <= area.halfWidth &&
                            box.top <= area.halfHeight && box.bottom >= -area.halfHeight;
        const bool inSector =
            !entry ||
            BoxInSector(box,
                        HouseSector(KindOf(context), context.wheel.WheelCusps, owner[i].second),
                        InnerRing, OuterRing);
        if (!inArea || !inSector) {
            ++counts.outside;
            const Sector sector =
                HouseSector(KindOf(context), context.wheel.WheelCusps, owner[i].second);
            ADD_FAILURE() << name << ": " << inks.back().what << " of body " << owner[i].first
                          << (inArea ? " leaves house " + std::to_string(owner[i].second)
                                     : std::string(" leaves the area"))
                          << " (sector " << sector.start << " + " << sector.span << ", scale "
                          << scales[i] << ")";
        }
    }
    for (std::size_t a = 0; a < inks.size(); ++a) {
        for (std::size_t b = a + 1; b < inks.size(); ++b) {
            if (!Overlap(inks[a].box, inks[b].box)) continue;
            ++counts.overlaps;
            ADD_FAILURE() << name << ": " << inks[a].what << " (body " << inks[a].body << ") and "
                          << inks[b].what << " (body " << inks[b].body
                          << ") overlap: " << inks[a].box.left << "," << inks[a].box.top << " "
                          << inks[a].box.right << "," << inks[a].box.bottom << " / "
                          << inks[b].box.left << "," << inks[b].box.top << " " << inks[b].box.right
                          << "," << inks[b].box.bottom;
        }
    }

    // Each entry's digits, read by their inks from left to right: the first two printed are the
    // degrees, the next two the minutes.
    at = entriesFrom;
    for (const PlacedBody& p : placed) {
        std::vector<std::pair<double, char>> digits;
        for (std::size_t k = 0; k < p.texts.size(); ++k, ++at) {
            const PrintedText& t = surface.printed[at];
            if (t.text.find_first_not_of("0123456789 ") != std::string::npos) continue;
            double x = t.x;
            for (char ch : t.text) {
                PrintedText one = t;
                one.text = std::string(1, ch);
                const Box box = InkAlone(area, one, x, t.y);
                // A blank stands where it is printed.
                digits.push_back({Empty(box) ? area.UnitX(area.PixelX(x)) : box.left, ch});
                x += AdvanceOf(area, one);
            }
        }
        const SplitLongitudeResult s = SplitLongitude(context.wheel.WheelLongitude[p.body]);
        std::string read;
        for (std::size_t from : {0u, 2u}) {
            if (digits.size() < from + 2) break;
            auto pair = std::vector<std::pair<double, char>>(digits.begin() + from,
                                                             digits.begin() + from + 2);
            std::sort(pair.begin(), pair.end());
            read += std::string{pair[0].second, pair[1].second} + " ";
        }
        const std::string expected =
            TwoDigits(s.DegreeInSign) + " " + TwoDigits(s.MinuteOfDegree) + " ";
        if (read != expected) {
            ++counts.misread;
            ADD_FAILURE() << name << ": body " << p.body << " reads '" << read << "' for '"
                          << expected << "'";
        }
    }
}

// Charts cast by the engine, drawn with the shipped wheel options of the fixture.
class WheelInk : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        QFontDatabase::addApplicationFont(QString(TALVORIN_SOURCE_DIR) + "/data/dazedo.ttf");
    }
    // Casts the fixture's chart for a moment in Universal Time at a place (longitude east
    // positive, latitude north positive, in degrees and minutes).
    void Cast(int year, int month, int day, int hour24, int minute, int lonDeg, int lonMin,
              bool east, int latDeg, int latMin, bool south, bool declination = false) {
        EnteredMoment e;
        e.Year = year, e.Month = month, e.Day = day;
        e.Hour = TwelveHourDial(hour24);
        e.PmFlag = hour24 >= 12;
        e.Minute = minute;
        e.Zone = 0;
        e.LongitudeDegrees = lonDeg, e.LongitudeMinutes = lonMin, e.WestFlag = !east;
        e.LatitudeDegrees = latDeg, e.LatitudeMinutes = latMin, e.SouthFlag = south;
        ChartChoices choices;
        choices.DeclinationChart = declination;
        RegionalSettings regional;
        CastContext casting{f.options, regional, f.tables, LocalDateTime{}, "."};
        ASSERT_TRUE(CastChart(choices, e, casting, f.chart).empty());
        f.wheel = CopyWheelState(f.chart);
    }
    // Every size and style of the issue for the chart as it stands.
    void CheckAllSizes(const std::string& name) {
        ++counts.charts;
        for (auto [w, h] : {std::pair{640, 480}, {1024, 768}, {1920, 1080}}) {
            for (int type : {0, 1}) {
                WheelContext c = f.Context(type);
                c.areaWidth = w, c.areaHeight = h;
                c.StartScale = StartScaleFor(w, h, 287);
                const std::string label = name + (type ? " European " : " American ") +
                                          std::to_string(w) + "x" + std::to_string(h);
                CheckWheel(c, label.c_str(), counts);
            }
        }
    }
    void Report(const char* what) const {
        std::printf("%s: %d charts, %d wheels, %d texts; %d overlaps, %d outside, %d misread\n",
                    what, counts.charts, counts.wheels, counts.texts, counts.overlaps,
                    counts.outside, counts.misread);
    }
    test::WheelFixture f;
    InkCounts counts;
};

TEST_F(WheelInk, TheNamedChartsReadCleanly) {
    Cast(1969, 7, 20, 20, 17, 23, 28, true, 0, 41, false);  // the lunar landing
    CheckAllSizes("lunar landing");
    Cast(2026, 12, 4, 22, 0, 151, 12, true, 33, 52, true);  // Sydney, 9 A.M. local
    CheckAllSizes("Sydney");
    Cast(1962, 2, 4, 22, 0, 0, 7, false, 51, 30, false);  // seven bodies in Aquarius
    CheckAllSizes("stellium");
    Report("named charts");
}

// The event text is the user's, of any length: the cusp labels that give way to a long first
// caption line keep clear of it and of each other.
TEST_F(WheelInk, ALongEventTextAndTheCuspLabelsKeepClear) {
    for (const char* event :
         {"Opening of the new shop on Main Street - election chart",
          "Opening of the new shop on Main Street, signing the lease with the landlord - election "
          "chart"}) {
        Cast(2026, 12, 13, 8, 22, 74, 0, false, 40, 43, false);
        f.chart.CaptionLines[1] = event;
        CheckAllSizes(std::string("event of ") + std::to_string(std::string(event).size()) +
                      " characters");
    }
    Report("long event texts");
}

// In the declination chart a body near the equator stands beside the horizontal axis with its
// value along the ray; the area is wider there, so it keeps the size of the other entries.
TEST_F(WheelInk, DeclinationEntriesBesideTheAxisKeepTheWheelsSize) {
    Cast(2026, 12, 14, 10, 16, 0, 8, false, 51, 31, false, true);  // Saturn 0.8 N, Neptune 0.6 S
    for (auto [w, h] : {std::pair{800, 600}, {1024, 768}, {1920, 1080}}) {
        WheelContext c = f.Context(0);
        c.areaWidth = w, c.areaHeight = h;
        c.StartScale = StartScaleFor(w, h, 287);
        QImage image(w, h, QImage::Format_RGB32);
        QPainter painter(&image);
        PainterSurface surface(painter, QRectF(0, 0, w, h));
        SetWheelScale(surface, c);
        double largest = 0;
        std::map<int, double> scale;
        for (const PlacedBody& p : LayOutBodies(surface, c)) {
            scale[p.body] = p.scale;
            largest = std::max(largest, p.scale);
        }
        EXPECT_DOUBLE_EQ(scale[Saturn], largest) << w << "x" << h;
        EXPECT_DOUBLE_EQ(scale[Neptune], largest) << w << "x" << h;
    }
}

// The declination chart's entries reach the area's top edge: a long event text ends short of
// them in "..." instead of running through them.
TEST_F(WheelInk, DeclinationCaptionKeepsClearOfTheEntries) {
    Cast(2026, 12, 14, 10, 16, 0, 8, false, 51, 31, false, true);
    f.chart.CaptionLines[1] =
        "Opening of the new shop on Main Street - election chart - declinations";
    WheelContext c = f.Context(0);
    c.areaWidth = 640, c.areaHeight = 480;
    c.StartScale = StartScaleFor(640, 480, 287);
    Area area;
    area.width = 640, area.height = 480;
    QImage image(area.width, area.height, QImage::Format_RGB32);
    QPainter painter(&image);
    NotingSurface surface(painter, QRectF(0, 0, area.width, area.height));
    area.halfHeight = SetWheelScale(surface, c);
    area.halfWidth = c.StartScale;
    PaintChart(surface, c);
    painter.end();
    const std::vector<PrintedText>& printed = surface.printed;
    ASSERT_GE(printed.size(), 7u);
    const PrintedText& caption = printed[printed.size() - 7];
    EXPECT_EQ(caption.text.substr(caption.text.size() - 3), "...");
    const Box line = InkAlone(area, caption, caption.x, caption.y);
    for (std::size_t i = 0; i + 7 < printed.size(); ++i) {
        const Box entry = InkAlone(area, printed[i], printed[i].x, printed[i].y);
        if (!Empty(entry)) {
            EXPECT_FALSE(Overlap(line, entry)) << "'" << printed[i].text << "'";
        }
    }
}

TEST_F(WheelInk, RandomChartsReadCleanly) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> year(1900, 2090), month(1, 12), day(1, 28), hour(0, 23),
        minute(0, 59), lon(0, 179), lat(0, 60), coin(0, 1), crowd(5, 7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int planets[] = {Sun,    Mercury, Venus, Mars, Jupiter,   Saturn,
                           Uranus, Neptune, Pluto, Moon, NorthNode, Chiron};
    for (int n = 0; n < 300 && !HasFailure(); ++n) {
        Cast(year(random), month(random), day(random), hour(random), minute(random), lon(random),
             minute(random), coin(random), lat(random), minute(random), coin(random));
        if (n % 3 == 0) {
            // A stellium: five to seven bodies spread through one house.
            const int house = 1 + n / 3 % 12;
            const double start = HouseCusp(f.chart.CuspLongitude, house);
            const double span = HouseSpan(ComputeHouseSizes(f.chart.CuspLongitude), house);
            std::vector<int> bodies(std::begin(planets), std::end(planets));
            std::shuffle(bodies.begin(), bodies.end(), random);
            bodies.resize(static_cast<std::size_t>(crowd(random)));
            for (int b : bodies) {
                f.chart.BodyLongitude[b] = Norm360(start + span * (0.02 + 0.96 * unit(random)));
            }
            f.Refresh();
        }
        CheckAllSizes("random chart " + std::to_string(n));
    }
    Report("random charts");
}

}  // namespace
}  // namespace talvorin
