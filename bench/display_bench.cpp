// The wheel's paint: a whole ordinary chart (frame, labels, body placement, aspect lines,
// captions) drawn into a 1024 x 768 image, as the main window paints it on every paint event.
// The layout alone is measured on the recorder beside it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/program_files.h"
#include "dialogs/option_files.h"
#include "display/wheel.h"
#include "engine/cast_chart.h"
#include "platform/recording_surface.h"

#ifdef TALVORIN_WITH_QT
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt/painter_surface.h"
#endif

namespace talvorin {
namespace {

// Casts one fixed chart from the build's program folder. `ok` is set only when both files load and
// CastChart returns no error text.
struct WheelBench {
    ProgramOptions options;
    DataTables tables;
    ChartState chart;
    WheelState wheel;
    bool ok = false;

    WheelBench() {
        const std::string folder = TALVORIN_PROGRAM_DIR;
        // On a load error `ok` stays false, so each benchmark skips instead of painting an uncast
        // chart.
        if (!LoadProgramOptions(folder, options).empty() || !LoadDataFiles(folder, tables).empty())
            return;
        EnteredMoment m;
        // 10.30 with the P.M. flag is 22:30, the same time as the 24-hour fields of the context
        // below.
        m.Year = 2026, m.Month = 12, m.Day = 5, m.Hour = 10, m.Minute = 30, m.PmFlag = true;
        m.Zone = 5, m.LongitudeDegrees = 74, m.LatitudeDegrees = 40, m.LatitudeMinutes = 43;
        RegionalSettings regional;
        CastContext context{options, regional, tables, {2026, 12, 5, 22, 30, 0}, folder};
        ok = CastChart(ChartChoices{}, m, context, chart).empty();
        // Copied only after the cast has filled `chart`, because the wheel state is taken from it.
        wheel = CopyWheelState(chart);
    }
    WheelContext Context() const {
        WheelContext c{chart, wheel, options, tables};
        // A fixed scale keeps the layout from depending on any window's shape.
        c.StartScale = 300;
        return c;
    }
};

void BM_PaintWheelLayoutOnly(benchmark::State& state) {
    WheelBench b;
    if (!b.ok) {
        state.SkipWithError("no program files or cast refused");
        return;
    }
    WheelContext c = b.Context();
    for (auto _ : state) {
        // A new recorder each iteration, so each paint starts from an empty recording.
        RecordingSurface surface;
        PaintChart(surface, c);
        benchmark::DoNotOptimize(surface.Primitives().data());
    }
}
BENCHMARK(BM_PaintWheelLayoutOnly)->Unit(benchmark::kMillisecond);

#ifdef TALVORIN_WITH_QT
void BM_PaintWheel(benchmark::State& state) {
    // Qt painting needs an application object. It is made once per process, on the offscreen
    // platform unless one is already chosen, so the benchmark runs without a display; argc and
    // argv are static because Qt keeps them for the application's lifetime.
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "talvorin-bench";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        // Registers the program folder's font so the wheel's glyphs can be drawn with it.
        QFontDatabase::addApplicationFont(QString(TALVORIN_PROGRAM_DIR) + "/dazedo.ttf");
    }
    WheelBench b;
    if (!b.ok) {
        state.SkipWithError("no program files or cast refused");
        return;
    }
    WheelContext c = b.Context();
    QImage image(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is opened and ended within each iteration, so every paint is finished into
        // the image before its bits are used.
        QPainter painter(&image);
        PainterSurface surface(painter, QRectF(0, 0, 1024, 768));
        PaintChart(surface, c);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintWheel)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace talvorin
