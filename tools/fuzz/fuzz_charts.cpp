// libFuzzer harness: whatever a user can save in the Options and orb editors, the program
// survives. The input is the text of OPTIONS.OPT, a NUL, the text of an orb file, a NUL and a few
// bytes that choose the moment and the menu choices. Each run loads the shipped options and orbs,
// overwrites them with the input's lines (as a reload does), casts, paints the wheel to an image,
// builds the aspect list, writes every report and the data file text of its lines.
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/program_files.h"
#include "app/screen_profile.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dataview/data_buffer.h"
#include "dataview/data_file.h"
#include "dialogs/option_files.h"
#include "dialogs/value_lines.h"
#include "display/aspects.h"
#include "display/wheel.h"
#include "engine/cast_chart.h"
#include "engine/house_systems.h"
#include "platform/qt/painter_surface.h"
#include "reports/report_catalog.h"

namespace {

using namespace talvorin;

// The shipped program folder: its options, orbs and data tables are the base of every run.
struct Shipped {
    std::string folder = TALVORIN_DATA_DIR;
    ProgramOptions options;
    OrbTable orbs;
    DataTables tables;
    RegionalSettings regional;
};

Shipped* shipped = nullptr;

std::string_view Cut(std::string_view& rest) {
    const std::size_t end = rest.find('\0');
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

template <std::size_t N>
void Overwrite(std::array<float, N>& values, std::string_view text) {
    const std::vector<float> read = ParseValueLines(text, static_cast<int>(N) - 1);
    std::copy(read.begin(), read.end(), values.begin() + 1);
}

// The byte `i` of the choice bytes, 0 past their end.
unsigned Byte(std::string_view bytes, std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QGuiApplication(qtArgc, qtArgv);
    shipped = new Shipped;
    if (!LoadProgramOptions(shipped->folder, shipped->options).empty() ||
        !ReadOrbFile(JoinPath(shipped->folder, NatalOrbFileName), shipped->orbs).empty() ||
        !LoadDataFiles(shipped->folder, shipped->tables).empty() ||
        !RegisterApplicationFont(JoinPath(shipped->folder, GlyphFontFileName))) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view optionsText = Cut(rest);
    const std::string_view orbText = Cut(rest);
    const std::string_view choice = rest;

    ProgramOptions options = shipped->options;
    Overwrite(options.value, optionsText);
    OrbTable orbs = shipped->orbs;
    Overwrite(orbs.value, orbText);

    // Choices and a moment the chart data dialog would accept.
    ChartChoices choices;
    choices.HouseSystemCode = HouseSystems[Byte(choice, 0) % HouseSystems.size()].letter;
    choices.ClockRunning = (Byte(choice, 1) & 1) != 0;
    choices.HelioChart = (Byte(choice, 1) & 2) != 0;
    choices.DeclinationChart = (Byte(choice, 1) & 4) != 0;
    EnteredMoment entered;
    entered.Year = 1800 + static_cast<int>(Byte(choice, 2) * 300 / 256);
    entered.Month = 1 + static_cast<int>(Byte(choice, 3) % 12);
    entered.Day = 1 + static_cast<int>(Byte(choice, 4) % 28);
    entered.Hour = 1 + static_cast<int>(Byte(choice, 5) % 12);
    entered.Minute = static_cast<int>(Byte(choice, 6) % 60);
    entered.PmFlag = static_cast<int>(Byte(choice, 7) & 1);
    entered.LatitudeDegrees = static_cast<int>(Byte(choice, 8) % 66);
    entered.LongitudeDegrees = static_cast<int>(Byte(choice, 9) % 181);
    entered.SouthFlag = static_cast<int>((Byte(choice, 7) >> 1) & 1);
    entered.WestFlag = static_cast<int>((Byte(choice, 7) >> 2) & 1);
    entered.Zone = static_cast<float>(static_cast<int>(Byte(choice, 10) % 26) - 13);

    const CastContext context{options, shipped->regional, shipped->tables,
                              LocalDateTime{2026, 12, 13, 22, 30, 0}, shipped->folder};
    ChartState chart;
    if (!CastChart(choices, entered, context, chart).empty()) return 0;

    const WheelState wheel = CopyWheelState(chart);
    WheelContext wheelContext{chart, wheel, options, shipped->tables};
    wheelContext.TypeChart = static_cast<int>(Byte(choice, 11) & 1);
    wheelContext.areaWidth = 480;
    wheelContext.areaHeight = 360;
    wheelContext.StartScale = StartScaleFor(480, 360, 287);
    const QImage image =
        RenderToImage(480, 360, [&](Surface& surface) { PaintChart(surface, wheelContext); });
    if (image.isNull()) std::abort();

    const bool helio = chart.HelioChart && !chart.DeclinationChart;
    const AspectList aspects = BuildAspectList(wheel.WheelLongitude, chart.BodyDeclination, orbs,
                                               helio, chart.ChironKnown);
    (void)AspectListText(aspects, helio);

    for (const ReportDefinition& report : ReportCatalog()) {
        DataBuffers buffers;
        ReportWriter out(buffers, [](const Message&) {});
        const ReportInput input{chart,           options,           orbs,
                                shipped->tables, shipped->regional, chart.RetrogradeMarks};
        WriteReport(report.Kind, input, out);
        ShowReport(out, false);
        // Saved as a data file with the page length of option 50.
        (void)DataFileText(buffers.DataBuffer, options[OptionName::SavedPageLength]);
    }
    return 0;
}
