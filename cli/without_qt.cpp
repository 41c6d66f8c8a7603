// The stand-ins for the steps of qt/ in a build without Qt: each says what it cannot do.
#include <cstdio>

#include "cli/commands.h"
#include "cli/qt_door.h"
#include "cli/zone_database.h"

#ifndef TALVORIN_WITH_QT
namespace talvorin::cli {

int WriteWheelPicture(const CastInputs&, const ChartState&, const WheelPicture&, char*) {
    std::fprintf(stderr, "talvorin-cli wheel: built without Qt, no drawing\n");
    return ExitFileProblem;
}

int PrintTextToPdf(const std::vector<std::string>&, const ProgramOptions&, const std::string&,
                   char*) {
    std::fprintf(stderr, "talvorin-cli print-text: built without Qt, no printing\n");
    return ExitFileProblem;
}

// The system's database is read through Qt: none here (--tz is refused with a message).
const ZoneRules* SystemZoneRules() {
    return nullptr;
}

}  // namespace talvorin::cli
#endif
