#include "engine/bodies.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/angles.h"
#include "engine/chiron.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/pluto.h"
#include "engine/sun.h"
#include "engine/zodiac.h"

namespace talvorin {

namespace {

constexpr double DaysPerCentury = 36525.0;
constexpr double OneDayInCenturies = 1.0 / DaysPerCentury;
constexpr double JulianDay2000 = 2451545.0;

// One planet as the chart keeps it.
struct PlanetPlace {
    double longitudeDeg = 0, latitudeDeg = 0, helioLongitudeDeg = 0;
};
using PlanetPlaces = std::array<PlanetPlace, Pluto + 1>;  // indexed by body, Sun = the Earth

// The moment's positions need the heliocentric angles too; the next day's only the longitude.
enum class Detail { Full, GeocentricOnly };

double HelioLongitudeOf(const Vector3& pointKm) {
    return Norm360(LongitudeOfRect(pointKm[0], pointKm[1]));
}

PlanetPlace PlaceOf(const Vector3& point, const Vector3& earthKm, Detail detail) {
    if (detail == Detail::GeocentricOnly) return {GeoLongitude(point, earthKm), 0, 0};
    const GeoPosition geo = HelioToGeo(point, earthKm);
    return {geo.longitudeDeg, geo.latitudeDeg, HelioLongitudeOf(point)};
}

// The Earth, Mercury, Venus and Mars from the inner-planet table (T from J2000).
void InnerPlanetPlaces(double t2000, Detail detail, PlanetPlaces& places) {
    constexpr Body bodies[] = {Sun, Mercury, Venus, Mars};  // the Sun's row is the Earth
    const std::array<Vector3, 4> points = OrbitPoints<4>(
        {InnerElements(InnerRow::Earth, t2000), InnerElements(InnerRow::Mercury, t2000),
         InnerElements(InnerRow::Venus, t2000), InnerElements(InnerRow::Mars, t2000)});
    const Vector3& earth = points[0];
    if (detail == Detail::Full) places[Sun].helioLongitudeDeg = HelioLongitudeOf(earth);
    for (std::size_t i = 1; i < points.size(); ++i)
        places[bodies[i]] = PlaceOf(points[i], earth, detail);
}

// Jupiter to Pluto, seen from the Earth of the outer-planet table's Sun row (T from 1900).
// dayNumber carries Pluto's 1950 equinox to the equinox of the day.
void OuterPlanetPlaces(double t, double dayNumber, Detail detail, PlanetPlaces& places) {
    const PerturbationArguments arguments(t);
    // The Sun's row first: it is the Earth.
    constexpr std::pair<Body, OuterRow> rows[] = {{Sun, OuterRow::Sun},
                                                  {Jupiter, OuterRow::Jupiter},
                                                  {Saturn, OuterRow::Saturn},
                                                  {Uranus, OuterRow::Uranus},
                                                  {Neptune, OuterRow::Neptune}};
    std::array<OrbitElements, 5> orbits;
    std::array<OuterCorrections, 5> corrections;
    for (std::size_t i = 0; i < orbits.size(); ++i)
        orbits[i] = OuterElements(rows[i].second, t, arguments, &corrections[i]);
    const std::array<Vector3, 5> points = OrbitPoints(orbits);
    const Vector3& earth = points[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
        PlanetPlace place = PlaceOf(points[i], earth, detail);
        // Uranus's and Neptune's heliocentric-longitude terms shift both longitudes.
        const double shift = corrections[i].helioLongitudeDeg;
        place.longitudeDeg = Norm360(place.longitudeDeg + shift);
        place.helioLongitudeDeg = Norm360(place.helioLongitudeDeg + shift);
        places[rows[i].first] = place;
    }

    // The series is of the 1950 equinox and the Earth of the date: Pluto is carried to the
    // equinox of the date before it is seen from the Earth, so that both share one frame.
    const PlutoHelio pluto = PlutoSeries(t);
    const double helioLongitude = Norm360(pluto.longitudeDeg + PrecessionFrom1950(dayNumber));
    const HelioPosition helio =
        HelioPositionOf(pluto.radiusAu * KmPerAu, helioLongitude, pluto.latitudeDeg);
    if (detail == Detail::GeocentricOnly) {
        places[Pluto] = {GeoLongitude(helio.rectangularKm, earth), 0, 0};
        return;
    }
    const GeoPosition geo = HelioToGeo(helio.rectangularKm, earth);
    places[Pluto] = {geo.longitudeDeg, geo.latitudeDeg, helioLongitude};
}

void PlaceSunAndMoon(ChartState& chart, double t, const ObliquityTrig& obliquity) {
    chart.BodyLongitude[Sun] = Norm360(SunPosition(t));
    chart.BodyLatitude[Sun] = 0;
    chart.BodyDeclination[Sun] = DeclinationOfEcliptic(chart.BodyLongitude[Sun], 0, obliquity);

    const MoonResult moon = MoonPosition(t);
    chart.BodyLongitude[Moon] = moon.longitudeDeg;
    chart.BodyLatitude[Moon] = moon.latitudeDeg;
    chart.BodyDeclination[Moon] =
        DeclinationOfEcliptic(moon.longitudeDeg, moon.latitudeDeg, obliquity);
    chart.MeanNode = moon.meanNodeDeg;
    // Only the moment's Moon sets the true node, and only once per cast.
    if (!chart.TrueNode) chart.TrueNode = moon.trueNodeDeg;
}

// Mercury to Pluto at the moment and a day later, the Earth's heliocentric longitude and the
// planets' retrograde marks.
void PlacePlanets(ChartState& chart, double t, double t2000, const ObliquityTrig& obliquity) {
    PlanetPlaces now{}, nextDay{};
    InnerPlanetPlaces(t2000, Detail::Full, now);
    OuterPlanetPlaces(t, chart.DayNumber, Detail::Full, now);
    InnerPlanetPlaces(t2000 + OneDayInCenturies, Detail::GeocentricOnly, nextDay);
    OuterPlanetPlaces(t + OneDayInCenturies, chart.DayNumber, Detail::GeocentricOnly, nextDay);

    chart.HelioLongitude[Sun] = now[Sun].helioLongitudeDeg;  // the Earth
    for (int body = Mercury; body <= Pluto; ++body) {
        const PlanetPlace& place = now[body];
        chart.BodyLongitude[body] = place.longitudeDeg;
        chart.BodyLatitude[body] = place.latitudeDeg;
        chart.HelioLongitude[body] = place.helioLongitudeDeg;
        chart.BodyDeclination[body] =
            DeclinationOfEcliptic(place.longitudeDeg, place.latitudeDeg, obliquity);
        chart.NextDayLongitude[body] = nextDay[body].longitudeDeg;
        if (MovesBackwards(place.longitudeDeg, nextDay[body].longitudeDeg))
            chart.RetrogradeMarks[body - 1] = 'R';
    }
}

}  // namespace

bool MovesBackwards(double now, double nextDay) {
    if (std::fabs(now - nextDay) >= 180) (now < nextDay ? now : nextDay) += 360;
    return now > nextDay;
}

void PlaceDerivedBodies(ChartState& chart) {
    chart.BodyLongitude[NorthNode] = chart.MeanNode;
    chart.BodyLongitude[SouthNode] = Norm360(chart.MeanNode + 180);
    chart.BodyLongitude[PartOfFortune] =
        Norm360(chart.BodyLongitude[Moon] + chart.AscendantLongitude - chart.BodyLongitude[Sun]);
    chart.BodyLongitude[Ascendant] = chart.CuspLongitude[4];
    chart.BodyLongitude[Midheaven] = chart.MidheavenLongitude;
}

void ComputeBodies(ChartState& chart) {
    chart.JulianDay = chart.DayNumber + chart.UtFraction - 0.5;
    ComputeSiderealOffsets(chart);
    chart.RetrogradeMarks = std::string(BodyCount, ' ');
    const double t = chart.CenturiesT;
    const double t2000 =
        (chart.DayNumber - JulianDay2000 + chart.UtFraction - 0.5) / DaysPerCentury;

    const ObliquityTrig obliquity(chart.ObliquityRad);
    PlaceSunAndMoon(chart, t, obliquity);
    PlaceDerivedBodies(chart);
    PlacePlanets(chart, t, t2000, obliquity);
    chart.NextDayLongitude[Sun] = Norm360(SunPosition(t + OneDayInCenturies));
    chart.NextDayLongitude[Moon] = MoonLongitude(t + OneDayInCenturies);
}

void ComputeChiron(ChartState& chart, const DataTables& tables) {
    const ChironPosition chiron = InterpolateChiron(tables, chart.JulianDay);
    chart.ChironKnown = chiron.inTables;
    chart.BodyLongitude[Chiron] = chiron.longitudeDeg;
    chart.BodyDeclination[Chiron] = chiron.declinationDeg;
    chart.HelioLongitude[Chiron] = chiron.helioLongitudeDeg;
    chart.NextDayLongitude[Chiron] = chiron.nextDayLongitudeDeg;
    chart.RetrogradeMarks[Chiron - 1] = chiron.retrograde ? 'R' : ' ';
}

}  // namespace talvorin
