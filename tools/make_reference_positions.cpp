// Writes the reference positions the engine's accuracy test compares against, computed with the
// Swiss Ephemeris (JPL-based files of Debian's swe-basic-data):
//   reference_positions.txt  apparent geocentric ecliptic longitudes and latitudes of date of the
//                            Sun, Moon, Mercury..Pluto, mean node and Chiron, and the Placidus
//                            Ascendant and MC, for moments spread over 1900-2060 and latitudes up
//                            to +-60 degrees
//   chiron_records.txt       a few records of the Chiron tables (geocentric longitude,
//                            declination, heliocentric longitude at 12h UT of the record's day)
// The engine takes its Julian day as Universal Time, so the moments are given to the library as
// UT (the library adds Delta T itself); the difference is part of the test's error budgets.
//
// Usage: make_reference_positions OUTPUT_FOLDER [EPHEMERIS_FOLDER]
#include <swephexp.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text_file.h"

namespace {

constexpr const char* DefaultEphemerisFolder = "/usr/share/libswe/ephe";
constexpr int MomentCount = 64;
constexpr int FirstYear = 1900, LastYear = 2060;

struct Moment {
    int year, month, day, hour, minute;  // UT
    int latitudeDeg, latitudeMin;        // north positive (both parts carry the sign)
    int longitudeDeg, longitudeMin;      // WEST positive, as the program counts
};

// Moments spread evenly over the years, with the day, hour, place stepped by numbers prime to
// their ranges so that every combination of season, time of day and latitude band turns up.
std::vector<Moment> Moments() {
    std::vector<Moment> moments;
    for (int n = 0; n < MomentCount; ++n) {
        Moment m{};
        m.year = FirstYear + (LastYear - FirstYear) * n / (MomentCount - 1);
        m.month = 1 + (n * 5) % 12;
        m.day = 1 + (n * 11) % 28;
        m.hour = (n * 7) % 24;
        m.minute = (n * 37) % 60;
        const int latitude = -60 + (n * 23) % 121;  // -60 .. +60
        m.latitudeDeg = latitude;
        m.latitudeMin = (latitude < 0 ? -1 : 1) * ((n * 13) % 60);
        if (latitude == 60 || latitude == -60) m.latitudeMin = 0;
        const int longitude = -179 + (n * 97) % 359;
        m.longitudeDeg = longitude;
        m.longitudeMin = (longitude < 0 ? -1 : 1) * ((n * 29) % 60);
        moments.push_back(m);
    }
    return moments;
}

struct Body {
    int id;
    const char* name;
};
constexpr Body Bodies[] = {
    {SE_SUN, "Sun"},       {SE_MOON, "Moon"},          {SE_MERCURY, "Mercury"},
    {SE_VENUS, "Venus"},   {SE_MARS, "Mars"},          {SE_JUPITER, "Jupiter"},
    {SE_SATURN, "Saturn"}, {SE_URANUS, "Uranus"},      {SE_NEPTUNE, "Neptune"},
    {SE_PLUTO, "Pluto"},   {SE_MEAN_NODE, "MeanNode"}, {SE_CHIRON, "Chiron"}};

// A number with seven decimals and a leading blank (1e-7 degree is 0.0004").
std::string Field(double x) {
    char text[40];
    std::snprintf(text, sizeof text, " %.7f", x);
    return text;
}

bool Calc(double jdUt, int body, int flags, double* out) {
    char error[AS_MAXCH] = "";
    const int32 result = swe_calc_ut(jdUt, body, flags, out, error);
    if (result < 0 || (result & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "body %d at JD %.5f: %s\n", body, jdUt, error);
        return false;
    }
    return true;
}

bool WritePositions(const std::string& path) {
    std::string text =
        "# Reference positions from the Swiss Ephemeris (swe_calc_ut, SEFLG_SWIEPH, default "
        "flags:\n"
        "# apparent geocentric ecliptic of date; swe_houses 'P' for the Ascendant and MC), files\n"
        "# of Debian swe-basic-data (JPL DE431-based, 1800-2399). Written by\n"
        "# tools/make_reference_positions; do not edit.\n"
        "# Moments in UT given to the library as UT. Place: latitude and longitude as degrees and\n"
        "# minutes (signed parts), longitude WEST positive.\n"
        "# Columns: year month day hour minute latDeg latMin lonDeg lonMin, then longitude and\n"
        "# latitude (degrees) of";
    for (const Body& b : Bodies) text.append(" ").append(b.name);
    text += ", then Ascendant MC.\n";

    for (const Moment& m : Moments()) {
        const double jd = swe_julday(m.year, m.month, m.day, m.hour + m.minute / 60.0, SE_GREG_CAL);
        char head[120];
        std::snprintf(head, sizeof head, "%d %d %d %d %d %d %d %d %d", m.year, m.month, m.day,
                      m.hour, m.minute, m.latitudeDeg, m.latitudeMin, m.longitudeDeg,
                      m.longitudeMin);
        text += head;
        for (const Body& b : Bodies) {
            double x[6];
            if (!Calc(jd, b.id, SEFLG_SWIEPH, x)) return false;
            text += Field(x[0]) + Field(x[1]);
        }
        double cusps[13], angles[10];
        const double latitude = m.latitudeDeg + m.latitudeMin / 60.0;
        const double longitudeEast = -(m.longitudeDeg + m.longitudeMin / 60.0);
        swe_houses(jd, latitude, longitudeEast, 'P', cusps, angles);
        text += Field(angles[0]) + Field(angles[1]) + "\n";
    }
    const std::string error = talvorin::WriteFileAtomically(path, text);
    if (!error.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return error.empty();
}

bool WriteChironRecords(const std::string& path) {
    std::string text =
        "# Chiron from the Swiss Ephemeris at 12h UT of Julian day 2415000 + record: apparent\n"
        "# geocentric longitude, declination (SEFLG_EQUATORIAL) and heliocentric longitude\n"
        "# (SEFLG_HELCTR), of date. Written by tools/make_reference_positions; do not edit.\n"
        "# Columns: record longitude declination helioLongitude\n";
    for (int record : {0, 1, 2, 12345, 30000, 45678, 59997, 59998, 59999}) {
        const double jd = 2415000.0 + record;
        double ecliptic[6], equatorial[6], helio[6];
        if (!Calc(jd, SE_CHIRON, SEFLG_SWIEPH, ecliptic) ||
            !Calc(jd, SE_CHIRON, SEFLG_SWIEPH | SEFLG_EQUATORIAL, equatorial) ||
            !Calc(jd, SE_CHIRON, SEFLG_SWIEPH | SEFLG_HELCTR, helio))
            return false;
        text += std::to_string(record) + Field(ecliptic[0]) + Field(equatorial[1]) +
                Field(helio[0]) + "\n";
    }
    const std::string error = talvorin::WriteFileAtomically(path, text);
    if (!error.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [EPHEMERIS_FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::string ephemerisFolder = argc > 2 ? argv[2] : DefaultEphemerisFolder;
    swe_set_ephe_path(ephemerisFolder.data());
    const bool ok = WritePositions(talvorin::JoinPath(folder, "reference_positions.txt")) &&
                    WriteChironRecords(talvorin::JoinPath(folder, "chiron_records.txt"));
    swe_close();
    return ok ? 0 : 1;
}
