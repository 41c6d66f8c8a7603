// Writes the daily Chiron tables of the program folder from the Swiss Ephemeris:
//   CHIRON.DAT        per record "longitude,declination" (apparent geocentric, tropical, of date)
//   CHIRON_HELIO.DAT  per record the heliocentric longitude (of date)
// Record d holds Julian day 2415000 + d (12h UT), d = 0 .. 59999; numbers with five decimals,
// CR LF line ends. The program only reads these files; it never links the ephemeris library.
//
// Usage: make_chiron_tables OUTPUT_FOLDER [EPHEMERIS_FOLDER]
// The ephemeris folder defaults to the one of Debian's swe-basic-data (asteroid file seas_18.se1
// covers 1800-2399, so every record of 1900-2064 comes from the JPL-based file).
#include <swephexp.h>

#include <cstdio>
#include <string>

#include "common/text_file.h"

namespace {

constexpr int Records = 60000;
constexpr double FirstJulianDay = 2415000.0;
constexpr const char* DefaultEphemerisFolder = "/usr/share/libswe/ephe";

struct ChironDay {
    double geoLongitude = 0, declination = 0, helioLongitude = 0;
};

// One body position; fails (returns false with the library's text) unless the file ephemeris
// delivered it, so a silent fallback to another ephemeris never reaches the tables.
bool Calc(double jdUt, int flags, double* out, std::string& error) {
    char text[AS_MAXCH] = "";
    const int32 result = swe_calc_ut(jdUt, SE_CHIRON, flags, out, text);
    if (result < 0 || (result & SEFLG_SWIEPH) == 0) {
        error = text[0] ? text : "no Swiss Ephemeris file position";
        return false;
    }
    return true;
}

bool ChironOn(double jdUt, ChironDay& day, std::string& error) {
    double ecliptic[6], equatorial[6], helio[6];
    if (!Calc(jdUt, SEFLG_SWIEPH, ecliptic, error) ||
        !Calc(jdUt, SEFLG_SWIEPH | SEFLG_EQUATORIAL, equatorial, error) ||
        !Calc(jdUt, SEFLG_SWIEPH | SEFLG_HELCTR, helio, error))
        return false;
    day = {ecliptic[0], equatorial[1], helio[0]};
    return true;
}

std::string Fixed5(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", x);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [EPHEMERIS_FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string outputFolder = argv[1];
    std::string ephemerisFolder = argc > 2 ? argv[2] : DefaultEphemerisFolder;
    swe_set_ephe_path(ephemerisFolder.data());

    std::string geo, helio;
    geo.reserve(Records * 24);
    helio.reserve(Records * 12);
    for (int d = 0; d < Records; ++d) {
        ChironDay day;
        std::string error;
        if (!ChironOn(FirstJulianDay + d, day, error)) {
            std::fprintf(stderr, "record %d (JD %.1f): %s\n", d, FirstJulianDay + d, error.c_str());
            swe_close();
            return 1;
        }
        geo += Fixed5(day.geoLongitude) + "," + Fixed5(day.declination) + "\r\n";
        helio += Fixed5(day.helioLongitude) + "\r\n";
    }
    swe_close();

    for (const auto& [name, content] :
         {std::pair<const char*, const std::string&>{"CHIRON.DAT", geo},
          {"CHIRON_HELIO.DAT", helio}}) {
        const std::string error =
            talvorin::WriteFileAtomically(talvorin::JoinPath(outputFolder, name), content);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            return 1;
        }
    }
    std::printf("wrote %d records to %s\n", Records, outputFolder.c_str());
    return 0;
}
