// talvorin-cli aspects: cast one chart and print the aspect window's list.
#include <cstdio>
#include <string>

#include "cli/cast_options.h"
#include "cli/commands.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "display/wheel.h"
#include "engine/chart_state.h"

namespace talvorin::cli {

// Reads the line and program files, casts, then reads the orbs, in that order; the first failure
// is printed under "aspects" and its status returned.
int RunAspects(int argc, char** argv) {
    CastInputs in;
    // The empty CommandOptions gives aspects no options of its own, so only the shared casting
    // options are accepted.
    if (auto failure = ReadCastInputs(argc, argv, {}, in)) return Report("aspects", *failure);
    ChartState chart;
    if (auto failure = CastInputsChart(in, chart)) return Report("aspects", *failure);
    OrbTable orbs;
    if (auto failure = ReadChartOrbs(in, chart, orbs)) return Report("aspects", *failure);
    // A declination chart lists its aspects as a geocentric one even when --helio is given; the
    // same flag then picks the text form.
    bool helio = chart.HelioChart && !chart.DeclinationChart;
    // Longitudes come from the wheel's copy of the chart, declinations from the chart itself.
    AspectList list = BuildAspectList(CopyWheelState(chart).WheelLongitude, chart.BodyDeclination,
                                      orbs, helio, chart.ChironKnown);
    const std::string text = AspectListText(list, helio);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitDone;
}

}  // namespace talvorin::cli
