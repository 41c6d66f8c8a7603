// Nutation, the two sidereal offsets, declinations and the rectangular-to-spherical conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "engine/zodiac.h"

namespace talvorin {
namespace {

// Sets only the Julian day and T, with T counted in Julian centuries of 36525 days from day
// 2415020.0, so the sidereal-offset code can run without a cast.
ChartState ChartAtJulianDay(double jd) {
    ChartState chart;
    chart.JulianDay = jd;
    chart.CenturiesT = (jd - 2415020.0) / 36525.0;
    return chart;
}

TEST(Zodiac, SiderealOffsetsAtTheirEpochs) {
    // Half a century after the 1900 day gives T = 0.5, the 1950 epoch of the Synetic vernal point.
    ChartState y1950 = ChartAtJulianDay(2415020.0 + 36525.0 / 2);
    ComputeSiderealOffsets(y1950);
    // Synetic vernal point in 1950: about 335.96 degrees, nutation (< 0.006 degree) aside.
    EXPECT_NEAR(y1950.SvpValue, 335.96, 0.01);
    // Adding the nutation back must land on 335.958 to 0.001 degree, so this tight check is on the
    // offset without nutation and the looser one above allows for it.
    EXPECT_NEAR(y1950.SvpValue + y1950.Nutation, 335.958, 0.001);
    EXPECT_NEAR(std::fabs(y1950.Nutation), 0, 0.006);

    ChartState y1900 = ChartAtJulianDay(2415020.0);
    ComputeSiderealOffsets(y1900);
    EXPECT_NEAR(y1900.AyanamsaValue, 22.46, 0.01);
    // At T = 0 the ayanamsa without its nutation part must equal its epoch value to 1e-9.
    EXPECT_NEAR(y1900.AyanamsaValue - y1900.Nutation, 22.46045833333, 1e-9);
    // One degree more every 71.61 years.
    ChartState later = ChartAtJulianDay(2415020.0 + 71.61 * 365.25);
    // 71.61 years of 365.25 days later the offset without nutation must be exactly one degree
    // larger, which pins its rate.
    ComputeSiderealOffsets(later);
    EXPECT_NEAR(later.AyanamsaValue - later.Nutation, 23.46045833333, 1e-9);
}

TEST(Zodiac, DeclinationOfTheSolsticesIsTheObliquity) {
    const double eps = DegToRad(23.44);
    // On the ecliptic (latitude 0) the declination is asin(sin eps · sin lon), so longitude 90
    // gives +eps and 270 gives -eps.
    EXPECT_NEAR(EclipticToDeclination(90, 0, eps).declinationDeg, 23.44, 1e-6);
    EXPECT_NEAR(EclipticToDeclination(270, 0, eps).declinationDeg, -23.44, 1e-6);
    EXPECT_NEAR(EclipticToDeclination(90, 0, eps).rightAscensionDeg, 90, 1e-6);
    // The equinox point at longitude 0 lies on the equator.
    EXPECT_NEAR(EclipticToDeclination(0, 0, eps).declinationDeg, 0, 1e-9);
    // The ecliptic pole lies at declination 90 - eps.
    EXPECT_NEAR(EclipticToDeclination(90, 90, eps).declinationDeg, 90 - 23.44, 1e-6);
}

TEST(Zodiac, RectToSphericalQuadrantsAndPoles) {
    struct Row {
        double x, y, z, distance, lon, lat;
    } rows[] = {
        {0, 0, 1, 1, 0, 90},
        {0, 0, -2, 2, 0, -90},
        {0, 0, 0, 0, 0, 0},
        {-1, 0, 0, 1, 180, 0},
        {1, 0, 0, 1, 0, 0},
        {0, 1, 0, 1, 90, 0},
        {0, -1, 0, 1, 270, 0},
        {-1, -1, 0, std::sqrt(2), 225, 0},
        {1, -1, 0, std::sqrt(2), 315, 0},
        {1, 1, std::sqrt(2), 2, 45, 45},
    };
    for (const Row& r : rows) {
        // Longitude is placed in [0, 360) from the signs of x and y, so (-1, -1) gives 225 and (1,
        // -1) gives 315; on the z axis and at the origin the rows expect longitude 0.
        const Spherical s = RectToSpherical(r.x, r.y, r.z);
        EXPECT_NEAR(s.distance, r.distance, 1e-9) << r.x << "," << r.y << "," << r.z;
        EXPECT_NEAR(s.longitudeDeg, r.lon, 1e-7) << r.x << "," << r.y << "," << r.z;
        EXPECT_NEAR(s.latitudeDeg, r.lat, 1e-7) << r.x << "," << r.y << "," << r.z;
    }
}

TEST(Zodiac, AngleDeclinationsUseZeroLatitude) {
    ChartState chart;
    chart.ObliquityRad = DegToRad(23.44);
    chart.BodyLongitude[Ascendant] = 90;
    chart.BodyLongitude[Midheaven] = 270;
    // Reads only the two angles' longitudes and ObliquityRad and treats the angles as lying on the
    // ecliptic, so the Ascendant at 90 gets +23.44 and the MC at 270 gets -23.44.
    ComputeAngleDeclinations(chart);
    EXPECT_NEAR(chart.BodyDeclination[Ascendant], 23.44, 1e-6);
    EXPECT_NEAR(chart.BodyDeclination[Midheaven], -23.44, 1e-6);
}

}  // namespace
}  // namespace talvorin
