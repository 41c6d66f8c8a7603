// The coefficient tables: each pinned by its term count and its leading terms, so that a lost,
// doubled or mistyped row is caught.
#include <gtest/gtest.h>

#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/pluto.h"
#include "engine/sun.h"

namespace talvorin {
namespace {

TEST(SeriesTables, SunPerturbationsAreNewcombsThirtyFourTerms) {
    // The table holds 34 rows, and the four per-planet counts checked below (11 + 11 + 8 + 4) add
    // up to that size, so a row that moves from one planet to another is caught even when the size
    // still matches.
    ASSERT_EQ(SunPerturbationTerms.size(), 34u);
    const SunPerturbationTerm& venus = SunPerturbationTerms.front();
    EXPECT_EQ(venus.planet, SunPerturber::Venus);
    EXPECT_DOUBLE_EQ(venus.amplitudeArcSec, 4.838);
    EXPECT_DOUBLE_EQ(venus.phaseDeg, 299.102);
    EXPECT_EQ(venus.planetMultiple, 1);
    EXPECT_EQ(venus.sunMultiple, -1);
    // Row 23 is checked as a second anchor deep in the table, so a row lost or doubled before it
    // shifts a different term into this place and fails the check.
    const SunPerturbationTerm& jupiter = SunPerturbationTerms[23];
    EXPECT_EQ(jupiter.planet, SunPerturber::Jupiter);
    EXPECT_DOUBLE_EQ(jupiter.amplitudeArcSec, 7.208);
    EXPECT_EQ(jupiter.planetMultiple, -1);
    EXPECT_EQ(jupiter.sunMultiple, 1);
    int perPlanet[4] = {};
    // This uses each term's planet enumerator as an index into four counters, so it relies on the
    // enumerators converting to 0 through 3.
    for (const auto& term : SunPerturbationTerms) ++perPlanet[static_cast<int>(term.planet)];
    EXPECT_EQ(perPlanet[0], 11);
    EXPECT_EQ(perPlanet[1], 11);
    EXPECT_EQ(perPlanet[2], 8);
    EXPECT_EQ(perPlanet[3], 4);
}

TEST(SeriesTables, MoonSeriesStartWithTheQuotedTerms) {
    ASSERT_EQ(MoonLongitudeTerms.size(), 71u);
    ASSERT_EQ(MoonLatitudeTerms.size(), 10u);
    struct Leading {
        int l, lp, f, d;
        double arcSec;
    };
    const Leading longitude[] = {{1, 0, 0, 0, 22639.55}, {1, 0, 0, -2, -4586.47},
                                 {0, 0, 0, 2, 2369.912}, {2, 0, 0, 0, 769.02},
                                 {0, 1, 0, 0, -668.15},  {0, 0, 2, 0, -411.61},
                                 {0, 0, 2, -2, -55.17}};
    // These are the table positions of the seven expected entries: the first six rows in order,
    // then row 13, with rows 6 to 12 left unchecked; SCOPED_TRACE adds the row number to any
    // failure.
    const int rows[] = {0, 1, 2, 3, 4, 5, 13};
    for (int n = 0; n < 7; ++n) {
        const MoonTerm& term = MoonLongitudeTerms[rows[n]];
        SCOPED_TRACE(rows[n]);
        EXPECT_EQ(term.l, longitude[n].l);
        EXPECT_EQ(term.lp, longitude[n].lp);
        EXPECT_EQ(term.f, longitude[n].f);
        EXPECT_EQ(term.d, longitude[n].d);
        EXPECT_DOUBLE_EQ(term.coefficientArcSec, longitude[n].arcSec);
    }
    // Pinning the last coefficient catches a row lost or added at the end, which the leading
    // checks cannot see.
    EXPECT_DOUBLE_EQ(MoonLongitudeTerms.back().coefficientArcSec, 0.538);
    const MoonTerm& first = MoonLatitudeTerms.front();
    EXPECT_EQ(first.f, 1);
    EXPECT_EQ(first.d, -2);
    EXPECT_DOUBLE_EQ(first.coefficientArcSec, -526.1);
    EXPECT_DOUBLE_EQ(MoonLatitudeTerms[1].coefficientArcSec, 44.3);
    // Every latitude term has f equal to 1, so the other multipliers are checked only for the
    // first row.
    for (const MoonTerm& term : MoonLatitudeTerms) EXPECT_EQ(term.f, 1);
}

TEST(SeriesTables, OuterPerturbationSeriesHaveMeeusTermCounts) {
    struct Counts {
        const char* planet;
        const OuterSeries& series;
        std::size_t a, b, e, axis, helio;
    };
    // A zero count means the planet has no terms for that element; here only Saturn has
    // semi-major-axis terms, and only Uranus and Neptune have heliocentric longitude terms.
    const Counts counts[] = {{"Jupiter", JupiterSeries, 23, 18, 29, 0, 0},
                             {"Saturn", SaturnSeries, 24, 17, 49, 36, 0},
                             {"Uranus", UranusSeries, 5, 3, 3, 0, 10},
                             {"Neptune", NeptuneSeries, 3, 4, 4, 0, 5}};
    for (const Counts& c : counts) {
        SCOPED_TRACE(c.planet);
        EXPECT_EQ(c.series.longitude.size(), c.a);
        EXPECT_EQ(c.series.perihelion.size(), c.b);
        EXPECT_EQ(c.series.eccentricity.size(), c.e);
        EXPECT_EQ(c.series.semiMajorAxis.size(), c.axis);
        EXPECT_EQ(c.series.helioLongitude.size(), c.helio);
    }
    // The helper checks the three polynomial coefficients and the first angle factor with multiple
    // k equal to 1; any further factor of the term is not checked.
    const auto expectLeading = [](const PerturbationTerm& term, double c0, double c1, double c2,
                                  PerturbationAngle angle, Trig trig) {
        EXPECT_DOUBLE_EQ(term.c0, c0);
        EXPECT_DOUBLE_EQ(term.c1, c1);
        EXPECT_DOUBLE_EQ(term.c2, c2);
        EXPECT_EQ(term.first.angle, angle);
        EXPECT_EQ(term.first.trig, trig);
        EXPECT_EQ(term.first.k, 1);
    };
    using A = PerturbationAngle;
    expectLeading(JupiterSeries.longitude[0], 0.331364, -0.010281, -0.004692, A::V, Trig::Sin);
    expectLeading(JupiterSeries.longitude[1], 0.003228, -0.064436, 0.002075, A::V, Trig::Cos);
    expectLeading(SaturnSeries.longitude[0], -0.814181, 0.018150, 0.016714, A::V, Trig::Sin);
    expectLeading(UranusSeries.longitude[0], 0.864319, -0.001583, 0, A::H, Trig::Sin);
    expectLeading(NeptuneSeries.longitude[0], -0.589833, 0.001089, 0, A::H, Trig::Sin);
    // This third semi-major-axis row of Saturn is the one check that uses a leading angle other
    // than V or H.
    expectLeading(SaturnSeries.semiMajorAxis[2], 33629, 0, 0, A::QMinusP, Trig::Cos);
}

TEST(SeriesTables, PlutoSeriesIsTheThirtyOneArgumentSeriesOf1950) {
    ASSERT_EQ(PlutoTerms.size(), 31u);
    const PlutoTerm& p = PlutoTerms.front();
    EXPECT_EQ(p.p, 1);
    EXPECT_EQ(p.longitudeSin, -19977972);
    EXPECT_EQ(p.longitudeCos, 19667536);
    EXPECT_EQ(p.latitudeSin, -5323113);
    EXPECT_EQ(p.radiusCos, 6955990);
    EXPECT_EQ(PlutoTerms[17].longitudeCos, -1024);  // J - 2P, as the paper prints it
    // Each term adds 0, 1 or 2 to each sum, so 31 terms allow at most 62 per coordinate; the
    // expected 59, 41 and 54 pin which coefficients are zero.
    int longitude = 0, latitude = 0, radius = 0;
    for (const PlutoTerm& term : PlutoTerms) {
        longitude += (term.longitudeSin != 0) + (term.longitudeCos != 0);
        latitude += (term.latitudeSin != 0) + (term.latitudeCos != 0);
        radius += (term.radiusSin != 0) + (term.radiusCos != 0);
    }
    EXPECT_EQ(longitude, 59);
    EXPECT_EQ(latitude, 41);
    EXPECT_EQ(radius, 54);
}

TEST(SeriesTables, PlutoIsCarriedToTheEquinoxOfDateByGeneralPrecession) {
    // The zero point gives exactly 0, and 36525 days later (one Julian century) gives 1.39697
    // degrees, about 5029.1 arcseconds.
    EXPECT_DOUBLE_EQ(PrecessionFrom1950(2433283.0), 0.0);
    EXPECT_NEAR(PrecessionFrom1950(2433283.0 + 36525.0), 1.39697, 1e-12);
    // 2451545.0 lies 18262 days after the zero point, about 0.49999 centuries, so the result
    // should be near 50 × 50.29 / 3600 ≈ 0.6985 degrees, within 0.002.
    EXPECT_NEAR(PrecessionFrom1950(2451545.0), 50.0 * 50.29 / 3600.0, 0.002);  // 1950 -> 2000
}

}  // namespace
}  // namespace talvorin
