/*
 * Copies the local date, time and zone of the present home moment into the election data, with the
 * home place taken from the options.
 */
#include "app/present_moment.h"
#include "common/calendar.h"

namespace talvorin {

void SetMomentToNow(const HomeMoment& present, const ProgramOptions& options,
                    EnteredMoment& moment) {
    const LocalDateTime& now = present.local;
    moment.EventText = "Now";
    moment.Month = now.month;
    moment.Day = now.day;
    moment.Year = now.year;
    moment.Hour = TwelveHourDial(now.hour);
    moment.Minute = now.minute;
    // The P.M. flag comes from the 24-hour hour before it goes on the dial, so every hour from 12
    // to 23 counts as P.M.
    moment.PmFlag = now.hour >= 12;
    moment.Zone = present.zoneHoursWest;
    moment.ZoneName = present.zoneName;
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
