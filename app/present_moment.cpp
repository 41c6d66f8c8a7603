#include "app/present_moment.h"

namespace talvorin {

void SetMomentToNow(const LocalDateTime& now, const ProgramOptions& options,
                    EnteredMoment& moment) {
    moment.EventText = "Now";
    moment.Month = now.month;
    moment.Day = now.day;
    moment.Year = now.year;
    moment.Hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    moment.Minute = now.minute;
    moment.PmFlag = now.hour >= 12;
    moment.Zone = options[OptionName::HomeZone];
    moment.LongitudeDegrees = options.Whole(OptionName::HomeLongitudeDegrees);
    moment.LongitudeMinutes = options.Whole(OptionName::HomeLongitudeMinutes);
    moment.LatitudeDegrees = options.Whole(OptionName::HomeLatitudeDegrees);
    moment.LatitudeMinutes = options.Whole(OptionName::HomeLatitudeMinutes);
    // Option 21 is 0 for a home place west of Greenwich; option 24 is 0 for one north of the
    // equator.
    moment.WestFlag = options[OptionName::HomeLongitudeEast] == 0;
    moment.SouthFlag = options[OptionName::HomeLatitudeSouth] != 0;
}

}  // namespace talvorin
