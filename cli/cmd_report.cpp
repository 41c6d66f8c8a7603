// talvorin-cli report NAME: cast one chart and print the lines that the data window shows for the
// report NAME, one per line: indices 0 to CurrentReportCount - 1 of the current report, the
// closing empty line of ShowReport included.
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/cast_options.h"
#include "cli/commands.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dataview/data_buffer.h"
#include "dialogs/option_files.h"
#include "engine/chart_state.h"
#include "reports/report_catalog.h"

namespace talvorin::cli {

int RunReport(int argc, char** argv) {
    // --help is recognised only as the first word, where the report name would otherwise be.
    if (argc >= 2 && std::string(argv[1]) == "--help") return PrintCommandHelp("report");
    // The report name has to come before any option. A missing name or a first word that starts
    // with a dash is refused.
    if (argc < 2 || argv[1][0] == '-') {
        return Report("report", {ExitRefused,
                                 {"name the report: basics, almutens, other or "
                                  "cosmodynes"}});
    }
    const std::string name = argv[1];
    const ReportDefinition* definition = FindReport(name);
    if (definition == nullptr) {
        return Report("report", {ExitRefused, {"no report named \"" + Shown(name) + "\""}});
    }
    CastInputs in;
    // Passing argc - 1 and argv + 1 puts the report name in the argv[0] slot that commands keep
    // for their name, so ReadCastInputs sees only the options.
    if (auto failure = ReadCastInputs(argc - 1, argv + 1, {}, in))
        return Report("report", *failure);
    ChartState chart;
    if (auto failure = CastInputsChart(in, chart)) return Report("report", *failure);
    OrbTable orbs;
    // The orbs are read after the cast because ReadChartOrbs takes the cast chart.
    if (auto failure = ReadChartOrbs(in, chart, orbs)) return Report("report", *failure);
    DataBuffers buffers;
    // Messages from the writer go to stderr, so stdout holds nothing but the report lines.
    ReportWriter out(buffers, [](const Message& m) {
        std::fprintf(stderr, "talvorin-cli report: %s\n", m.text.c_str());
    });
    const ReportInput input{chart,     in.options,  orbs,
                            in.tables, in.regional, chart.SavedRetrogradeMarks};
    WriteReport(definition->Kind, input, out);
    // ShowReport fills buffers.CurrentReport. Each of its first CurrentReportCount lines is then
    // written raw, followed by a line feed.
    ShowReport(out, false);
    for (int i = 0; i < buffers.CurrentReportCount(); ++i) {
        const std::string& line = buffers.CurrentReport[static_cast<std::size_t>(i)];
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    return ExitDone;
}

}  // namespace talvorin::cli
