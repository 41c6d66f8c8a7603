/*
 * Turns a moment and place into a complete chart. CastChart builds a fresh ChartState, takes the
 * moment from the running clock or the election data, then runs time and angles, house cusps, the
 * bodies and Chiron. CompleteZodiacPositions then adds the houses, day or night, the Part of
 * Fortune, the node choice and the sidereal shift. ComputedCusps and ZodiacLongitude keep the
 * cast's own values, so SetDisplayArrays can overwrite CuspLongitude and BodyLongitude for a
 * declination or heliocentric wheel without losing them. CastPositionsAt repeats the same core
 * steps for searches and ends on the ordinary wheel; the caller's chart is replaced only at the
 * very end.
 */
#include "engine/cast_chart.h"

#include "common/angles.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "engine/bodies.h"
#include "engine/chart_moment.h"
#include "engine/chart_text.h"
#include "engine/house_positions.h"
#include "engine/houses.h"
#include "engine/time_angles.h"
#include "engine/zodiac.h"

namespace talvorin {

namespace {

// The 9-character names the driver writes (bodies 12, 15 and 16 keep what they held).
constexpr struct {
    int body;
    const char* name;
} DriverBodyNames[] = {
    {Sun, "SUN      "},       {Mercury, "MERCURY  "},   {Venus, "VENUS    "},
    {Mars, "MARS     "},      {Jupiter, "JUPITER  "},   {Saturn, "SATURN   "},
    {Uranus, "URANUS   "},    {Neptune, "NEPTUNE  "},   {Pluto, "PLUTO    "},
    {Moon, "MOON     "},      {NorthNode, "NN       "}, {PartOfFortune, "PART F.  "},
    {Ascendant, "ASCENDANT"},
};

// Cusps of the declination and heliocentric wheels: the 1st house at 0, the 10th at 270.
constexpr double FixedCusps[13] = {0, 270, 300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240};

// Option FortuneFormula picks the formula: 1 always gives Asc + Sun - Moon, 0 always Asc + Moon -
// Sun, and any other value uses Sun - Moon only by night. With Asc 100, Sun 30 and Moon 200, a day
// chart gives 270 and a night chart gives Norm360(-70) = 290.
double FortuneLongitude(const ChartState& chart, const ProgramOptions& options) {
    const double asc = chart.AscendantLongitude;
    const double sun = chart.BodyLongitude[Sun], moon = chart.BodyLongitude[Moon];
    const float rule = options[OptionName::FortuneFormula];
    const bool sunMinusMoon = rule == 1 || (rule != 0 && chart.NightChart);
    return Norm360(sunMinusMoon ? asc + sun - moon : asc + moon - sun);
}

// Daily motion folded into [-180, 180].
double FoldedMotion(double nextDay, double today) {
    // Moving from 359.8 to 0.5 gives a raw -359.3, which the fold turns into +0.7, a short forward
    // step across 0.
    double motion = nextDay - today;
    if (motion > 180) motion -= 360;
    if (motion < -180) motion += 360;
    return motion;
}

// Shifts the zodiac-dependent values to the sidereal zodiac of option 123 (1 SVP, 2 ayanamsa).
void ApplyZodiac(ChartState& chart, const ProgramOptions& options) {
    // SVP is added and the ayanamsa subtracted; any other option value leaves the tropical values
    // untouched.
    double shift = 0;
    if (options[OptionName::Zodiac] == 1)
        shift = chart.SvpOffset;
    else if (options[OptionName::Zodiac] == 2)
        shift = -chart.AyanamsaOffset;
    else
        return;
    // Only ComputedCusps, ZodiacLongitude and the nodes move. CuspLongitude and BodyLongitude are
    // copied from these later, so the shift must run before SetDisplayArrays or
    // CompleteOrdinaryWheel. HelioLongitude is not shifted.
    for (int i = 1; i <= 13; ++i) chart.ComputedCusps[i] = Norm360(chart.ComputedCusps[i] + shift);
    for (int i = 1; i <= BodyCount; ++i) {
        chart.ZodiacLongitude[i] = Norm360(chart.ZodiacLongitude[i] + shift);
    }
    chart.NodeLongitude = Norm360(chart.NodeLongitude + shift);
    // TrueNode is shifted only when ComputeBodies set it.
    if (chart.TrueNode) chart.TrueNode = Norm360(*chart.TrueNode + shift);
}

// The arrays the wheel displays, by chart kind.
void SetDisplayArrays(ChartState& chart, const ChartChoices& choices, const BodyArray& helioCopy,
                      const std::string& savedMarks) {
    // The declination and heliocentric wheels draw on FixedCusps, whatever the house system.
    const bool fixedCusps = choices.DeclinationChart || choices.HelioChart;
    for (int i = 1; i <= 12; ++i) {
        chart.CuspLongitude[i] = fixedCusps ? FixedCusps[i] : chart.ComputedCusps[i];
    }
    if (!fixedCusps) chart.CuspLongitude[13] = chart.ComputedCusps[13];

    if (choices.DeclinationChart) {
        for (int i = 1; i <= BodyCount; ++i) {
            // Every body, Chiron included, is drawn at its mapped declination, and the retrograde
            // marks are blanked. SavedRetrogradeMarks still holds them for the reports.
            chart.BodyLongitude[i] = DeclinationWheelLongitude(chart.BodyDeclination[i]);
        }
        chart.RetrogradeMarks = std::string(BodyCount, ' ');
        return;
    }
    if (choices.HelioChart) {
        chart.CaptionLines[1] = chart.ChartCaption + " - heliocentric";
        // The heliocentric copy replaces the drawn longitudes, but the retrograde marks stay the
        // geocentric ones.
        chart.BodyLongitude = helioCopy;
    } else {
        chart.BodyLongitude = chart.ZodiacLongitude;
    }
    chart.RetrogradeMarks = savedMarks;
}

}  // namespace

double DeclinationWheelLongitude(double declinationDeg) {
    // A declination of 0 lands at 180; southern ones within 30 degrees fill the first half-turn
    // and northern ones the second.
    return declinationDeg < 0 ? -declinationDeg * 6.0 : Norm360(declinationDeg * 6.0 + 180.0);
}

void CompleteZodiacPositions(ChartState& next, const ProgramOptions& options) {
    // The second AssignHouses places the Part of Fortune at the longitude just computed.
    AssignHouses(next);
    next.NightChart = SunBelowHorizon(next);
    next.BodyLongitude[PartOfFortune] = FortuneLongitude(next, options);
    AssignHouses(next);

    // The reports print NodeLongitude as the mean node beside TrueNode.
    next.NodeLongitude = next.BodyLongitude[NorthNode];
    ComputeAngleDeclinations(next);
    if (options[OptionName::TrueNode] == 1) {
        // Falls back on MeanNode when ComputeBodies left TrueNode unset; the South Node is always
        // set opposite.
        const double trueNode = next.TrueNode.value_or(next.MeanNode);
        next.BodyLongitude[NorthNode] = trueNode;
        next.BodyLongitude[SouthNode] = Norm360(trueNode + 180);
    }
    next.SvpOffset = Norm360(next.SvpValue);
    next.AyanamsaOffset = Norm360(next.AyanamsaValue);

    // ZodiacLongitude is copied while still tropical, and ApplyZodiac shifts it afterwards.
    // DailyMotion is a difference of two longitudes, so the shift would not change it.
    next.ZodiacLongitude = next.BodyLongitude;
    for (int i = 1; i <= BodyCount; ++i) {
        next.DailyMotion[i] = FoldedMotion(next.NextDayLongitude[i], next.BodyLongitude[i]);
    }
    next.SavedRetrogradeMarks = next.RetrogradeMarks;
    ApplyZodiac(next, options);
}

void CompleteOrdinaryWheel(ChartState& chart, const ProgramOptions& options) {
    chart.DeclinationChart = chart.HelioChart = false;
    // Unlike SetDisplayArrays, this also copies spare cusp 13 and resets both wheel flags.
    for (int i = 1; i <= 13; ++i) chart.CuspLongitude[i] = chart.ComputedCusps[i];
    chart.BodyLongitude = chart.ZodiacLongitude;
    AssignHouses(chart);
    TestMoonVoid(chart, options);
}

void CastPositionsAt(ChartState& chart, double utFraction, const ProgramOptions& options,
                     const DataTables& tables) {
    // ComputeBodies keeps a TrueNode that is already set, so clearing it here stops a searched
    // chart from reusing the previous moment's node.
    chart.TrueNode.reset();
    ComputeInstantAndAngles(chart, utFraction);
    ComputeHouseCusps(chart);
    // The cusps are saved here because the display step overwrites CuspLongitude.
    chart.ComputedCusps = chart.CuspLongitude;
    ComputeBodies(chart);
    ComputeChiron(chart, tables);
    CompleteZodiacPositions(chart, options);
    CompleteOrdinaryWheel(chart, options);
}

MessageList CastChart(const ChartChoices& choices, const EnteredMoment& entered,
                      const CastContext& context, ChartState& chart) {
    const ProgramOptions& options = context.options;
    ChartState next;
    next.HouseSystemCode = choices.HouseSystemCode;
    next.HelioChart = choices.HelioChart;
    // Names come from the old chart first; the driver's table then overwrites all but bodies 12,
    // 15 and 16.
    next.BodyNames = chart.BodyNames;
    for (const auto& entry : DriverBodyNames) next.BodyNames[entry.body] = entry.name;

    if (choices.ClockRunning) {
        MessageList refused = CheckHomePlace(options, choices.HouseSystemCode);
        if (!refused.empty()) return refused;  // the previous chart stays as it was
        next.ChartCaption = "Now";
        next.Moment = MomentFromClock(context.now, options, context.regional);
        // The home place's own time zone replaces the fixed option-18 zone that MomentFromClock
        // used.
        if (context.nowZoneHoursWest) next.Moment.Zone = *context.nowZoneHoursWest;
    } else {
        MessageList refused = CheckElectionLatitude(entered, choices.HouseSystemCode);
        if (!refused.empty()) return refused;
        next.ChartCaption = entered.EventText + " - election chart";
        next.Moment = MomentFromElection(entered, context.regional);
    }

    next.TrueNode.reset();
    ComputeTimeAndAngles(next);
    ComputeHouseCusps(next);
    next.ComputedCusps = next.CuspLongitude;
    ComputeBodies(next);
    ComputeChiron(next, context.tables);
    CompleteZodiacPositions(next, options);
    // These are the values SetDisplayArrays restores for the heliocentric and ordinary wheels.
    const BodyArray helioCopy = next.HelioLongitude;
    const std::string savedMarks = next.RetrogradeMarks;

    next.DeclinationChart = choices.DeclinationChart;
    BuildCaptionLines(next, context.regional);
    // BuildCaptionLines clears every line, so the suffix has to be written after it. The
    // heliocentric suffix is added inside SetDisplayArrays for the same reason.
    if (next.DeclinationChart) next.CaptionLines[1] = next.ChartCaption + " - declinations";
    next.CurrentOrbFile = JoinPath(context.programFolder, NatalOrbFileName);

    SetDisplayArrays(next, choices, helioCopy, savedMarks);
    AssignHouses(next);
    if (choices.HelioChart)
        next.MoonVoid = chart.MoonVoid;  // a heliocentric chart leaves the test as it was
    else
        TestMoonVoid(next, options);

    // The old chart is replaced only here, once every step has run.
    chart = std::move(next);
    return {};
}

}  // namespace talvorin
