// The eight house systems: published figures, the quadrant splits, the equator, and agreement
// with an independent implementation (the Swiss Ephemeris) over latitudes and RAMCs.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "common/angles.h"
#include "engine/houses.h"
#include "engine/time_angles.h"

#ifdef TALVORIN_HAVE_SWE
#include <swephexp.h>
#endif

namespace talvorin {
namespace {

constexpr char AllSystems[] = {'P', 'R', 'K', 'C', 'O', 'E', 'M', 'I'};

// Each system is found by its own letter only, and no two rows share a letter, a menu item or a
// shortcut (the menu and the command line would silently pick the first).
TEST(HouseSystems, OneRowPerSystemFoundByItsLetter) {
    std::set<char> letters;
    std::set<std::string_view> items, shortcuts;
    for (const HouseSystemRow& row : HouseSystems) {
        EXPECT_EQ(FindHouseSystem(row.letter), row.system) << row.name;
        EXPECT_EQ(&HouseSystemRowOf(row.letter), &row) << row.name;
        EXPECT_FALSE(FindHouseSystem(static_cast<char>(std::tolower(row.letter)))) << row.name;
        EXPECT_TRUE(letters.insert(row.letter).second) << row.name;
        EXPECT_TRUE(items.insert(row.menuItem).second) << row.name;
        EXPECT_TRUE(shortcuts.insert(row.menuShortcut).second) << row.name;
    }
    EXPECT_EQ(HouseSystemLetters("|"), "P|R|K|C|O|E|M|I");
    EXPECT_EQ(HouseSystemRowOf('Z').system, HouseSystem::Regiomontanus);
}

HouseInputs InputsAt(double ramcDeg, double latDeg, double epsDeg = 23.44) {
    HouseInputs in{DegToRad(ramcDeg), DegToRad(epsDeg), DegToRad(latDeg), 0, 0};
    in.midheavenDeg = MidheavenOf(in.ramcRad, in.obliquityRad);
    in.ascendantDeg = AscendantOf(in.ramcRad, in.obliquityRad, in.latitudeRad);
    return in;
}

double AngleBetween(double a, double b) {
    double d = std::fabs(Norm360(a) - Norm360(b));
    return d > 180 ? 360 - d : d;
}

// Cusp index of house h (1 = 10th cusp, 4 = 1st).
int IndexOfHouse(int h) {
    return h <= 9 ? h + 3 : h - 9;
}

TEST(Houses, PublishedCuspsAtLatitude40North) {
    const HouseInputs in = InputsAt(37.3, 40.7);  // 40 deg 42'
    EXPECT_NEAR(in.ascendantDeg, 138.469, 0.0005);
    EXPECT_NEAR(in.midheavenDeg, 39.703, 0.0005);
    struct Row {
        char system;
        double h11, h12, h2, h3;  // -1: not published, only the angles are checked
    } rows[] = {
        {'K', 80.949, 111.297, 165.453, 192.696},
        {'R', 78.781, 112.600, 161.340, 186.703},
        {'C', 70.563, 105.235, 167.063, 192.930},
        {'P', -1, -1, -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.system);
        const CuspArray c = HouseCuspsOf(r.system, in);
        EXPECT_NEAR(c[IndexOfHouse(1)], 138.469, 0.0005);
        EXPECT_NEAR(c[IndexOfHouse(10)], 39.703, 0.0005);
        for (int h = 1; h <= 6; ++h) {
            EXPECT_NEAR(AngleBetween(c[IndexOfHouse(h)], c[IndexOfHouse(h + 6)]), 180.0,
                        1e-6);  // pi is 3.1415926535
        }
        if (r.h11 < 0) continue;
        EXPECT_NEAR(c[IndexOfHouse(11)], r.h11, 0.0005);
        EXPECT_NEAR(c[IndexOfHouse(12)], r.h12, 0.0005);
        EXPECT_NEAR(c[IndexOfHouse(2)], r.h2, 0.0005);
        EXPECT_NEAR(c[IndexOfHouse(3)], r.h3, 0.0005);
    }
}

TEST(Houses, EqualCountsThirtyDegreesFromTheAscendantAcrossAries) {
    HouseInputs in = InputsAt(37.3, 40.7);
    in.ascendantDeg = 350;
    const CuspArray c = HouseCuspsOf('E', in);
    EXPECT_NEAR(c[IndexOfHouse(2)], 20, 1e-9);
    EXPECT_NEAR(c[IndexOfHouse(10)], 260, 1e-9);  // Ascendant + 270, not the Midheaven
    EXPECT_NEAR(c[IndexOfHouse(12)], 320, 1e-9);
}

TEST(Houses, PorphyryTrisectsEachQuadrant) {
    struct Row {
        double asc, mc;
        double cusps[13];  // cusp index order, 1 = 10th
    } rows[] = {
        {10, 280, {0, 280, 310, 340, 10, 40, 70, 100, 130, 160, 190, 220, 250}},
        // Unequal quadrants: 70 degrees from MC to Ascendant, 110 from Ascendant to IC.
        {10,
         300,
         {0, 300, 300 + 70 / 3.0, 300 + 140 / 3.0, 10, 10 + 110 / 3.0, 10 + 220 / 3.0, 120,
          120 + 70 / 3.0, 120 + 140 / 3.0, 190, 190 + 110 / 3.0, 190 + 220 / 3.0}},
    };
    for (const Row& r : rows) {
        HouseInputs in = InputsAt(37.3, 40.7);
        in.ascendantDeg = r.asc;
        in.midheavenDeg = r.mc;
        const CuspArray c = HouseCuspsOf('O', in);
        for (int i = 1; i <= 12; ++i) EXPECT_NEAR(c[i], Norm360(r.cusps[i]), 1e-9) << "index " << i;
    }
}

TEST(Houses, EveryCuspIsFiniteAtTheEquatorAndAtTheLatitudeLimit) {
    for (double lat : {0.0, 66.0, -66.0}) {
        for (char system : AllSystems) {
            for (double ramc = 0; ramc < 360; ramc += 15) {
                const CuspArray c = HouseCuspsOf(system, InputsAt(ramc, lat));
                for (int i = 1; i <= 12; ++i) {
                    ASSERT_TRUE(std::isfinite(c[i]) && c[i] >= 0 && c[i] < 360)
                        << system << " lat " << lat << " ramc " << ramc << " index " << i;
                }
            }
        }
    }
}

TEST(Houses, UnknownLetterIsRegiomontanus) {
    const HouseInputs in = InputsAt(123.4, -33.9);
    EXPECT_EQ(HouseCuspsOf('Z', in), HouseCuspsOf('R', in));
}

#ifdef TALVORIN_HAVE_SWE
// The Swiss Ephemeris letters of the same systems.
char SweLetter(char system) {
    switch (system) {
        case 'M':
            return 'X';  // Meridian (axial rotation)
        case 'I':
            return 'M';  // Morinus
        default:
            return system;
    }
}

// Budget 0.002 degree (7"): far below a displayed minute of arc. The Placidus cusps carry the
// 0.00001-radian latitude used at the equator (about 0.0002 degree there).
TEST(Houses, AgreeWithTheSwissEphemerisUpToLatitude66) {
    constexpr double Budget = 0.002;
    for (char system : AllSystems) {
        double worst = 0, worstLat = 0, worstRamc = 0;
        for (double lat = -66; lat <= 66; lat += 1.5) {
            for (double ramc = 0.25; ramc < 360; ramc += 2.5) {
                double swe[13] = {}, ascmc[10] = {};
                swe_houses_armc(ramc, lat, 23.44, SweLetter(system), swe, ascmc);
                const CuspArray c = HouseCuspsOf(system, InputsAt(ramc, lat));
                for (int h = 1; h <= 12; ++h) {
                    const double d = AngleBetween(c[IndexOfHouse(h)], swe[h]);
                    if (d > worst) worst = d, worstLat = lat, worstRamc = ramc;
                }
            }
        }
        std::printf("  %c: worst %.7f deg (lat %g, RAMC %g)\n", system, worst, worstLat, worstRamc);
        EXPECT_LT(worst, Budget) << system << " at lat " << worstLat << " RAMC " << worstRamc;
    }
}
#endif

}  // namespace
}  // namespace talvorin
