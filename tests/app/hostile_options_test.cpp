// Whatever a user saves in the Options or orb editor, the program survives it: every option and
// every orb set in turn to values a careless edit gives (0, a negative count, a palette number
// past 15, absurd sizes) still casts, paints, lists the aspects and writes every report. A crash,
// a hang (the test's time limit) or a sanitizer report in the sanitizer build is the failure.
#include <gtest/gtest.h>

#include <string>

#include "app/program_files.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dataview/data_buffer.h"
#include "dataview/data_file.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "display/wheel.h"
#include "engine/cast_chart.h"
#include "platform/recording_surface.h"
#include "reports/report_catalog.h"

namespace talvorin {
namespace {

constexpr float HostileValues[] = {0, 1, -3, 99, 1e30f, -1e30f, 0.5f, 32768};

struct Program {
    std::string folder = TALVORIN_SOURCE_DIR "/data";
    ProgramOptions options;
    OrbTable orbs;
    DataTables tables;
    RegionalSettings regional;

    Program() {
        EXPECT_EQ(LoadProgramOptions(folder, options), "");
        EXPECT_EQ(ReadOrbFile(JoinPath(folder, NatalOrbFileName), orbs), "");
        EXPECT_EQ(LoadDataFiles(folder, tables), "");
    }

    // A typed moment, or the running clock at the home place of the options; both wheel styles
    // and the declination chart. Returns false when the cast refused the options' home place.
    bool CastPaintAndReport(const ProgramOptions& o, const OrbTable& orbTable, bool clockRunning,
                            bool declination) const {
        ChartChoices choices;
        choices.ClockRunning = clockRunning;
        choices.DeclinationChart = declination;
        EnteredMoment entered;
        entered.Year = 2026, entered.Month = 12, entered.Day = 13, entered.Hour = 10;
        entered.LongitudeDegrees = 74, entered.LatitudeDegrees = 40, entered.Zone = 5;
        const CastContext context{o, regional, tables, LocalDateTime{2026, 12, 13, 22, 30, 0},
                                  folder};
        ChartState chart;
        if (!CastChart(choices, entered, context, chart).empty()) return false;
        const WheelState wheel = CopyWheelState(chart);
        for (int typeChart : {0, 1}) {
            WheelContext w{chart, wheel, o, tables};
            w.TypeChart = typeChart;
            RecordingSurface surface;
            PaintChart(surface, w);
        }
        const AspectList aspects = BuildAspectList(wheel.WheelLongitude, chart.BodyDeclination,
                                                   orbTable, false, chart.ChironKnown);
        (void)AspectListText(aspects, false);
        for (const ReportDefinition& report : ReportCatalog()) {
            DataBuffers buffers;
            ReportWriter out(buffers, [](const Message&) {});
            WriteReport(report.Kind, {chart, o, orbTable, tables, regional, chart.RetrogradeMarks},
                        out);
            ShowReport(out, false);
            (void)DataFileText(buffers.DataBuffer, o[OptionName::SavedPageLength]);
        }
        return true;
    }
};

TEST(HostileOptions, EveryOptionAtEveryHostileValueIsSurvived) {
    const Program program;
    for (int n = 1; n <= ProgramOptions::Count; ++n) {
        for (float value : HostileValues) {
            ProgramOptions o = program.options;
            o[n] = value;
            SCOPED_TRACE("option " + std::to_string(n) + " = " + std::to_string(value));
            const bool declination = n % 2 == 0;
            EXPECT_TRUE(program.CastPaintAndReport(o, program.orbs, false, declination));
            // The running clock casts for the home place of options 18 to 24 (or refuses it).
            if (n >= 18 && n <= 24) program.CastPaintAndReport(o, program.orbs, true, declination);
        }
    }
}

TEST(HostileOptions, EveryOrbAtEveryHostileValueIsSurvived) {
    const Program program;
    for (int n = 1; n <= OrbTable::Count; ++n) {
        for (float value : HostileValues) {
            OrbTable orbs = program.orbs;
            orbs[n] = value;
            SCOPED_TRACE("orb " + std::to_string(n) + " = " + std::to_string(value));
            EXPECT_TRUE(program.CastPaintAndReport(program.options, orbs, false, false));
        }
    }
}

TEST(HostileOptions, AllOptionsHostileAtOnce) {
    const Program program;
    for (float value : HostileValues) {
        ProgramOptions o;
        for (int n = 1; n <= ProgramOptions::Count; ++n) o[n] = value;
        SCOPED_TRACE(std::to_string(value));
        program.CastPaintAndReport(o, program.orbs, false, false);
        program.CastPaintAndReport(o, program.orbs, false, true);
    }
}

}  // namespace
}  // namespace talvorin
