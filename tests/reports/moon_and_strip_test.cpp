// The nodes, Arabic parts and the Moon's aspects, and the critical degrees and degree strip, by
// the lines they write for hand-made charts.
#include <gtest/gtest.h>

#include <algorithm>

#include "basics_fixture.h"
#include "common/zodiac_position.h"
#include "reports/basics_sections.h"

namespace talvorin {
namespace {

using test::BasicsChart;
using test::LineStarting;

TEST(ArabicParts, NormalisedIntoTheCircle) {
    BasicsChart c;
    c.chart.ComputedCusps[4] = 10.0;  // Ascendant
    c.Place(Mars, 100.0);
    c.Place(Saturn, 200.0);
    c.Place(Sun, 300.0);
    c.Place(Moon, 20.0);
    c.chart.ComputedCusps[4] = 100.0;
    const auto night = c.Run(WriteNodesPartsAndMoon);
    EXPECT_TRUE(night[4].ends_with("20 ARI 00  P.F. - night")) << night[4];
    c.chart.ComputedCusps[4] = 10.0;
    const auto lines = c.Run(WriteNodesPartsAndMoon);
    EXPECT_TRUE(lines[3].starts_with("  00 CPR 00  P of ILLNESS      ")) << lines[3];
    EXPECT_EQ(PositionText(149.9), "29 LEO 54");
}

TEST(MoonSignAspects, VoidOfCourseAndWholeSignAspects) {
    BasicsChart c;
    // The Moon at 28 Cancer, every other body at a lower degree of its sign.
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 30.0 * (i % 12) + i);
    c.Place(Moon, 118.0);
    c.Place(Saturn, 276.0);   // Capricorn: opposite
    c.Place(Mercury, 132.0);  // Leo: the next sign, no aspect
    auto lines = c.Run(WriteNodesPartsAndMoon);
    EXPECT_EQ(LineStarting(lines, "  To   - "), "  To   - VOID OF COURSE (modern)");
    EXPECT_NE(LineStarting(lines, "  From - ").find("OPPOSITE SATURN  "), std::string::npos);
    EXPECT_EQ(LineStarting(lines, "  From - ").find("MERCURY"), std::string::npos);

    // Four aspects end the line; a continuation line of nine blanks follows even when empty.
    BasicsChart d;
    for (int i = 1; i <= BodyCount; ++i) d.Place(i, 40.5 + i);  // Taurus, 11 to 26 degrees
    d.Place(Moon, 130.0);                                       // Leo 10: all after it, in square
    lines = d.Run(WriteNodesPartsAndMoon);
    const auto to = std::find(lines.begin(), lines.end(), LineStarting(lines, "  To   - "));
    ASSERT_NE(to, lines.end());
    EXPECT_EQ(*to, "  To   - SQUARE SUN  SQUARE MERCURY  SQUARE VENUS  SQUARE MARS  ");
    EXPECT_EQ(*(to + 1), "         SQUARE JUPITER  SQUARE SATURN  SQUARE URANUS  SQUARE NEPTUNE  ");
    EXPECT_EQ(*(to + 2), "         SQUARE PLUTO  SQUARE PART F.  SQUARE CHIRON   ");
    EXPECT_EQ(LineStarting(lines, "  From - "), "  From - ");
}

// The within-orb line of Venus for the Moon and Venus at the given longitudes.
std::string OrbLine(double moon, double venus, float moonMoiety, float venusMoiety) {
    BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, moon + 150, 0.01 * i);
    c.Place(Moon, moon, 13.0);
    c.Place(Venus, venus);
    c.options[OptionName::MoietyMoon] = moonMoiety;
    c.options[OptionName::MoietyVenus] = venusMoiety;
    return LineStarting(c.Run(WriteNodesPartsAndMoon), "  MOON      ");
}

TEST(MoonOrbAspects, EdgesNotesAndNodes) {
    // 79 apart with moieties of 12 and 7: at the sextile's edge, so a square.
    EXPECT_EQ(OrbLine(100, 21, 12, 7),
              "  MOON      Square      APP, dex     VENUS     11.0 degree");
    EXPECT_EQ(OrbLine(100, 21.1, 12, 7),
              "  MOON      Sextile     sep, dex     VENUS     18.9 degree");
    EXPECT_EQ(OrbLine(100, 40, 12, 7),
              "  MOON      Sextile     partile      VENUS      0.0 degree");
    EXPECT_EQ(OrbLine(100, 45, 12, 7),
              "  MOON      Sextile     APP, dex     VENUS      5.0 degree");
    EXPECT_EQ(OrbLine(10, 285, 12, 7),
              "  MOON      Square      APP, dex     VENUS      5.0 degree");
    EXPECT_EQ(OrbLine(100, 103, 12, 7),
              "  MOON      Conjunct    APP          VENUS      3.0 degree");
    EXPECT_EQ(OrbLine(100, 280, 12, 7),
              "  MOON      Opposite    partile      VENUS      0.0 degree");

    // A node within the Moon's moiety is conjunct; 90 degrees away it is nothing.
    BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 250, 0.01 * i);
    c.Place(Moon, 100, 13.0);
    c.options[OptionName::MoietyMoon] = 12;
    c.Place(NorthNode, 105);
    c.Place(SouthNode, 190);
    const auto lines = c.Run(WriteNodesPartsAndMoon);
    EXPECT_EQ(LineStarting(lines, "  MOON      Conjunct"),
              "  MOON      Conjunct                 N. NODE    5.0 degree");
    EXPECT_EQ(LineStarting(lines, "  MOON      Square"), "");
}

TEST(DegreeStrip, BodiesStackByDegreeWithTheSavedMarks) {
    BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 20.5);  // all at 20 Aries
    c.Place(Sun, 95.25);                                    // 5 Cancer 15
    c.Place(Moon, 215.0);                                   // 5 Scorpio 00
    c.Place(Mars, 6.0);                                     // 6 Aries
    c.Place(SouthNode, 5.5);                                // never shown
    std::string saved(BodyCount, ' ');
    saved[Moon - 1] = 'R';
    DataBuffers buffers;
    ReportWriter out(buffers);
    ReportInput in = c.Input();
    in.SavedRetrogradeMarks = saved;
    WriteCriticalDegreesAndStrip(in, out);
    const std::vector<std::string> lines(buffers.CurrentReport.begin(),
                                         buffers.CurrentReport.end() - 1);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[1].substr(0, 17), "  00 01 02 03 04 ");
    auto at = [&](int line, int degree) {
        return lines[static_cast<std::size_t>(line)].substr(2 + 3 * degree, 2);
    };
    // Row 0: the Moon at 5 (retrograde by the saved marks) and Mars at 6; row 1: the Sun at 5.
    EXPECT_EQ(at(2, 5), "MO");
    EXPECT_EQ(at(3, 5), " 5");
    EXPECT_EQ(at(4, 5), "SC");
    EXPECT_EQ(at(5, 5), " 0");
    EXPECT_EQ(at(6, 5), " R");
    EXPECT_EQ(at(2, 6), "MA");
    EXPECT_EQ(at(7, 5), "SU");
    EXPECT_EQ(at(9, 5), "CA");
    EXPECT_EQ(at(10, 5), "15");
    // Twelve bodies in one degree take twelve rows; nothing is lost.
    int shown = 0;
    for (std::size_t k = 2; k < lines.size(); k += 5)
        if (lines[k].substr(2 + 60, 2) != "  ") ++shown;
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(lines.size(), 2 + 5 * 12u);
}

TEST(CriticalDegrees, LineNamesPlanetsAndTheMoon) {
    BasicsChart c;
    for (int i = 1; i <= BodyCount; ++i) c.Place(i, 103.5);
    c.Place(Venus, 102.857);
    c.Place(Moon, 179.7);
    c.Place(Uranus, 14.0);    // one outside: 14 is past 13.357
    c.Place(NorthNode, 0.2);  // a node is never tested
    EXPECT_EQ(c.Run(WriteCriticalDegreesAndStrip)[0],
              "  In Critical Degrees:  VENUS     MOON      ");
}

}  // namespace
}  // namespace talvorin
