// talvorin-cli cast: cast one chart and print it as a JSON object.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "cli/cast_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "engine/chart_state.h"
#include "engine/chart_text.h"

namespace talvorin::cli {

namespace {

// Body 16 is null when Chiron has no position.
std::vector<double> BodyValues(const ChartState& c, const BodyArray& a) {
    // Element 0 of the array is dropped, so body N sits at index N - 1, hence Chiron - 1.
    std::vector<double> values(a.begin() + 1, a.end());
    if (!c.ChironKnown) values[Chiron - 1] = std::numeric_limits<double>::quiet_NaN();
    return values;
}

std::vector<double> CuspValues(const CuspArray& a) {
    // Cusps 1 to 12: element 0 is skipped and begin() + 13 is one past cusp 12, giving twelve
    // values.
    return {a.begin() + 1, a.begin() + 13};
}

// Writes the chart's fields into one JSON object in a fixed order and returns the finished text;
// number, text, boolean and list fields each go through their own writer call.
std::string ChartJson(const ChartState& c) {
    JsonObject json;
    json.Number("JulianDay", c.JulianDay);
    json.Number("DayNumber", c.DayNumber);
    json.Number("UtFraction", c.UtFraction);
    json.Number("CenturiesT", c.CenturiesT);
    json.Number("RamcDegrees", c.RamcDegrees);
    json.Number("ObliquityDegrees", c.ObliquityDegrees);
    json.Text("SiderealTimeText", c.SiderealTimeText);
    json.Number("Nutation", c.Nutation);
    json.Number("SvpOffset", c.SvpOffset);
    json.Number("AyanamsaOffset", c.AyanamsaOffset);
    json.Number("AscendantLongitude", c.AscendantLongitude);
    json.Number("MidheavenLongitude", c.MidheavenLongitude);
    json.Number("MeanNode", c.MeanNode);
    // An absent true node is written as NaN, the same marking as an unknown Chiron.
    json.Number("TrueNode", c.TrueNode.value_or(std::numeric_limits<double>::quiet_NaN()));
    json.Number("NodeLongitude", c.NodeLongitude);
    json.Text("HouseSystemCode", std::string(1, c.HouseSystemCode));
    json.Text("HousePositions", c.HousePositions);
    json.Text("RetrogradeMarks", c.RetrogradeMarks);
    json.Text("SavedRetrogradeMarks", c.SavedRetrogradeMarks);
    json.Text("ChartCaption", c.ChartCaption);
    // Element 0 of the caption lines is skipped, as with the body and cusp arrays.
    json.Texts("CaptionLines", {c.CaptionLines.begin() + 1, c.CaptionLines.end()});
    json.Boolean("NightChart", c.NightChart);
    json.Boolean("MoonVoid", c.MoonVoid);
    json.Boolean("DeclinationChart", c.DeclinationChart);
    json.Boolean("ChironKnown", c.ChironKnown);
    json.Boolean("OutsideAccurateSpan", c.OutsideAccurateSpan);
    // The notes come from the chart text code, not from a field of the chart.
    json.Text("Notes", ChartNotes(c));
    json.Numbers("BodyLongitude", BodyValues(c, c.BodyLongitude));
    json.Numbers("ZodiacLongitude", BodyValues(c, c.ZodiacLongitude));
    json.Numbers("BodyLatitude", BodyValues(c, c.BodyLatitude));
    json.Numbers("BodyDeclination", BodyValues(c, c.BodyDeclination));
    json.Numbers("NextDayLongitude", BodyValues(c, c.NextDayLongitude));
    json.Numbers("DailyMotion", BodyValues(c, c.DailyMotion));
    json.Numbers("HelioLongitude", BodyValues(c, c.HelioLongitude));
    json.Numbers("CuspLongitude", CuspValues(c.CuspLongitude));
    json.Numbers("ComputedCusps", CuspValues(c.ComputedCusps));
    return json.Finish();
}

}  // namespace

// Runs like the aspects command without the orb step, with no options of its own; only a cast that
// succeeds prints anything to standard output.
int RunCast(int argc, char** argv) {
    CastInputs in;
    if (auto failure = ReadCastInputs(argc, argv, {}, in)) return Report("cast", *failure);
    ChartState chart;
    if (auto failure = CastInputsChart(in, chart)) return Report("cast", *failure);
    const std::string json = ChartJson(chart);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return ExitDone;
}

}  // namespace talvorin::cli
