/*
 * Checks the printed chart against a recording printer and surface: how the page coordinates
 * follow the chart type and page size, how printer options stand in for the screen ones, where the
 * wheel, captions and aspect table land on a full page, and how a half page scales its picture.
 * PrintedChart builds a fixture chart, prints it once through PrintFullPage and then filters the
 * recorded primitives, so each test sets its options before calling Print and reads the page only
 * after it.
 */
#include "display/print_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/glyphs.h"
#include "display/wheel_layout.h"
#include "platform/recording_services.h"
#include "platform/recording_surface.h"
#include "wheel_fixture.h"

namespace talvorin {
namespace {

// A letter page's printable area in the proportions of the classic page coordinates.
const PageSize kLetter{499, 634.5};

TEST(PrintedPage, CoordinateSystemOfEachWheel) {
    struct Row {
        int typeChart, S;
        double left, right, top;
    };
    // Each row holds a chart type with its expected S and its left, right and top edges; for type
    // 1 the page comes out 513 by 652 and the bottom at -272 / 0.8 - 40 = -380, so top minus
    // bottom equals the page height.
    const Row rows[] = {{0, 265, -249, 250, 263.25}, {1, 272, -256, 257, 272}};
    for (const Row& r : rows) {
        // A page in the proportions of the classic coordinates.
        const PageSize page{r.right - r.left, 2 * r.S / 0.8 - 28};
        const PrinterCoordinates c = PrinterCoordinatesFor(r.typeChart, page);
        EXPECT_EQ(c.S, r.S);
        EXPECT_DOUBLE_EQ(c.left, r.left);
        EXPECT_DOUBLE_EQ(c.right, r.right);
        EXPECT_DOUBLE_EQ(c.top, r.top);
        EXPECT_NEAR(c.bottom, -r.S / 0.8 - 40, 1e-9);
    }
    // A longer page keeps the units square: the bottom moves down, the width stays.
    const PrinterCoordinates a4 = PrinterCoordinatesFor(0, {555, 800});
    // A page of 555 by 800 must keep its height-to-width ratio in coordinates, so one unit has the
    // same length across and down.
    EXPECT_NEAR((a4.top - a4.bottom) / (a4.right - a4.left), 800.0 / 555, 1e-9);
}

TEST(PrintedPage, PrinterOptionsTakeTheScreensPlaces) {
    test::WheelFixture f;
    f.options[OptionName::PrinterColourRings] = 4;
    f.options[OptionName::PrinterSizeCaption] = 14;
    // PrinterOptions copies the printer entries into the screen slots; the background must come
    // out as 15 in both the printer set and the white-background set.
    const ProgramOptions p = PrinterOptions(f.options);
    EXPECT_EQ(p[OptionName::ScreenColourRings], 4);
    EXPECT_EQ(p[OptionName::ScreenSizeCaption], 14);
    EXPECT_EQ(p[OptionName::ScreenColourBackground], 15);
    // WhiteBackgroundOptions must leave the background at 15 and set the spokes and the harmonious
    // lines to 0.
    const ProgramOptions white = WhiteBackgroundOptions(f.options);
    EXPECT_EQ(white[OptionName::ScreenColourBackground], 15);
    EXPECT_EQ(white[OptionName::ScreenColourSpokes], 0);
    EXPECT_EQ(white[OptionName::ScreenColourHarmoniousLines], 0);
}

struct PrintedChart {
    test::WheelFixture f;
    OrbTable orbs;
    RecordingSurface page{1.0};
    PrintedChart() {
        // All orbs are set to 6, wide enough in the aspect-table test for the 2-degree gap between
        // Sun and Mercury.
        for (int n = 1; n <= OrbTable::Count; ++n) orbs[n] = 6;
        f.options[OptionName::PrinterColourRings] = 4;
        f.options[OptionName::PrinterSizeCaption] = 10;
        // This offset of 5 is what puts the first caption line at top - 5 in the wheel test.
        f.options[OptionName::PrintedCaptionOffset] = 5;
        f.options[OptionName::AspectTableFontSize] = 10;
        f.options[OptionName::AspectTableCellHeight] = 1;
    }
    void Print(int typeChart = 0) {
        RecordingPrinter printer(&page);
        printer.page = kLetter;
        // A successful print returns no message and must emit exactly one page.
        EXPECT_FALSE(PrintFullPage(printer, "Chart", f.Context(typeChart), orbs));
        EXPECT_EQ(printer.pages, 1);
    }
    // What reaches below the top of the aspect table.
    std::vector<RecordedPrimitive> BelowTheWheel() const {
        std::vector<RecordedPrimitive> below;
        for (const auto& p : page.Primitives()) {
            // A text reaches down to y1 minus its height, a line to its lower end, and any other
            // primitive to y1 - y2.
            const double lowest = p.kind == RecordedPrimitive::Text   ? p.y1 - p.height
                                  : p.kind == RecordedPrimitive::Line ? std::min(p.y1, p.y2)
                                                                      : p.y1 - p.y2;
            // The 1e-9 tolerance keeps a primitive that only touches the table's top from counting
            // as below it.
            if (lowest < AspectTableTop() - 1e-9) below.push_back(p);
        }
        return below;
    }
    bool HasText(const std::string& text) const {
        const auto texts = page.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const RecordedPrimitive& t) { return t.text == text; });
    }
};

TEST(PrintedPage, WheelAndCaptionsInThePrintersCoordinatesAndColours) {
    PrintedChart c;
    c.f.options[OptionName::PrintAspectTable] = 0;
    // Chart type 1 with no aspect table, so the page scale must match the type-1 row: left -256,
    // top 272.
    c.Print(1);
    EXPECT_DOUBLE_EQ(c.page.ScaleLeft(), -256);
    EXPECT_DOUBLE_EQ(c.page.ScaleTop(), 272);
    for (const auto& p : c.page.Primitives()) {
        if (p.kind == RecordedPrimitive::Circle) {
            EXPECT_EQ(p.colour, 4) << "rings: option 115";
        }
    }
    const auto texts = c.page.Texts();
    const auto first = std::find_if(texts.begin(), texts.end(), [](const RecordedPrimitive& t) {
        return t.text == "Caption line 1";
    });
    ASSERT_NE(first, texts.end());
    // The first caption line starts 30 units in from the left edge and the caption offset of 5
    // below the top.
    EXPECT_DOUBLE_EQ(first->x1, -256 + 30);
    EXPECT_DOUBLE_EQ(first->y1, 272 - 5);
    // Nothing of the wheel reaches into the table's room.
    for (const auto& p : c.BelowTheWheel()) {
        ADD_FAILURE() << "option 122 at 0: no aspect table, yet '" << p.text << "' at " << p.x1
                      << ", " << p.y1;
    }
}

TEST(PrintedPage, SiderealLineForASiderealZodiacOnly) {
    for (int zodiac : {0, 1, 2}) {
        // A fresh chart for each zodiac, so that texts recorded for one value cannot satisfy the
        // check for the next.
        PrintedChart c;
        c.f.options[OptionName::Zodiac] = static_cast<float>(zodiac);
        c.Print();
        // Only zodiac 0 prints without the "Sidereal" line.
        EXPECT_EQ(c.HasText("Sidereal"), zodiac != 0) << zodiac;
    }
}

TEST(PrintedPage, AspectTableBelowTheWheelInsideThePage) {
    PrintedChart c;
    c.f.options[OptionName::PrintAspectTable] = 1;
    // Sun and Moon in trine, Sun and Mercury in conjunction.
    c.f.Put({{Sun, 10}, {Moon, 130}, {Mercury, 12}});
    c.Print();
    const auto below = c.BelowTheWheel();
    ASSERT_FALSE(below.empty());
    const PrinterCoordinates page = PrinterCoordinatesFor(0, kLetter);
    int headers = 0;
    std::vector<std::string> glyphs;
    for (const auto& p : below) {
        // Lines are checked at both ends and other primitives at x1 and x1 plus their width; every
        // point must lie inside the page's left, right and bottom edges.
        EXPECT_GE(std::min(p.x1, p.kind == RecordedPrimitive::Line ? p.x2 : p.x1), page.left);
        EXPECT_LE(std::max(p.x1 + p.width, p.kind == RecordedPrimitive::Line ? p.x2 : p.x1),
                  page.right);
        EXPECT_GE(p.y1 - p.height, page.bottom - 1e-9);
        if (p.kind != RecordedPrimitive::Text) continue;
        glyphs.push_back(p.text);
        // The Sun's glyph must appear exactly once among the texts under the wheel, so the table
        // has a single Sun header.
        if (p.text == GlyphText(BodyGlyph(Sun))) ++headers;
    }
    EXPECT_EQ(headers, 1);
    // The table stands about the page's centre moved by option 121.
    double tableLeft = page.right, tableRight = page.left;
    for (const auto& p : below) {
        if (p.kind != RecordedPrimitive::Line) continue;
        tableLeft = std::min({tableLeft, p.x1, p.x2});
        tableRight = std::max({tableRight, p.x1, p.x2});
    }
    // The horizontal extent of the table's lines must be centred on the page.
    EXPECT_NEAR((tableLeft + tableRight) / 2, (page.left + page.right) / 2, 1e-9);
    auto has = [&](int glyph) {
        return std::count(glyphs.begin(), glyphs.end(), GlyphText(glyph)) > 0;
    };
    EXPECT_TRUE(has(AspectGlyph(CodeOf(Aspect::Conjunction))));
    EXPECT_TRUE(has(AspectGlyph(CodeOf(Aspect::Trine))));
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), GlyphText(BodyGlyph(Chiron))), 1);
    // Clearing ChironKnown must drop Chiron from AspectTableBodies and leave 15 bodies.
    c.f.chart.ChironKnown = false;  // a body without a position has no row
    const std::vector<int> bodies = AspectTableBodies(c.f.Context());
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), static_cast<int>(Chiron)), 0);
    EXPECT_EQ(bodies.size(), 15u);
}

TEST(PrintedPage, HalfPageIsTheImageAcrossTheTop) {
    RecordingSurface surface;
    RecordingPrinter printer(&surface);
    printer.page = {500, 700};
    // A 1000 by 750 picture on a 500-wide page is scaled by 0.5 to 500 by 375 and placed at the
    // top.
    EXPECT_FALSE(PrintHalfPage(printer, "Chart", std::string(100, 'x'), 1000, 750));
    ASSERT_EQ(printer.pictures.size(), 1u);
    EXPECT_DOUBLE_EQ(printer.pictures[0].width, 500);
    EXPECT_DOUBLE_EQ(printer.pictures[0].height, 375);
    EXPECT_DOUBLE_EQ(printer.pictures[0].top, 0);

    // With no surface, PrintHalfPage returns a message titled "Warning!" instead of printing.
    RecordingPrinter none(nullptr);
    const auto message = PrintHalfPage(none, "Chart", std::string(100, 'x'), 1000, 750);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, "Warning!");
}

}  // namespace
}  // namespace talvorin
