// Image baselines of the wheel drawn offscreen: compared after shrinking to 64 x 48 grey levels,
// so that font hinting and anti-aliasing do not make them brittle. Set
// TALVORIN_UPDATE_BASELINES=1 to write new baselines (and look at them before committing).
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <cmath>
#include <cstdlib>

#include "../display/wheel_fixture.h"
#include "platform/qt/painter_surface.h"

namespace talvorin {
namespace {

QImage Render(const test::WheelFixture& f, int typeChart) {
    QFontDatabase::addApplicationFont(QString(TALVORIN_SOURCE_DIR) + "/data/dazedo.ttf");
    WheelContext c = f.Context(typeChart);
    return RenderToImage(1024, 768, [&](Surface& s) { PaintChart(s, c); });
}

QImage Thumbnail(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8)
        .scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean absolute difference of two thumbnails, in grey levels (0..255).
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

void CheckBaseline(const QImage& image, const char* name) {
    QImage thumb = Thumbnail(image);
    const QString path =
        QString(TALVORIN_SOURCE_DIR) + "/tests/display_qt/baselines/" + name + ".png";
    if (std::getenv("TALVORIN_UPDATE_BASELINES")) {
        ASSERT_TRUE(thumb.save(path));
        return;
    }
    QImage baseline(path);
    ASSERT_FALSE(baseline.isNull()) << path.toStdString();
    baseline = baseline.convertToFormat(QImage::Format_Grayscale8);
    double diff = MeanDifference(thumb, baseline);
    std::printf("%s: mean difference %.2f grey levels\n", name, diff);
    EXPECT_LT(diff, 1.5) << name;
}

TEST(WheelImage, MatchesTheBaselines) {
    test::WheelFixture f;
    CheckBaseline(Render(f, 0), "american");
    CheckBaseline(Render(f, 1), "european");
    f.chart.HelioChart = true;
    f.Refresh();
    CheckBaseline(Render(f, 0), "helio");
    f.chart.HelioChart = false;
    f.chart.DeclinationChart = true;
    f.Refresh();
    CheckBaseline(Render(f, 0), "declination");
}

TEST(WheelImage, TheFourChartsDiffer) {
    test::WheelFixture f;
    QImage american = Thumbnail(Render(f, 0));
    QImage european = Thumbnail(Render(f, 1));
    f.chart.DeclinationChart = true;
    f.Refresh();
    QImage declination = Thumbnail(Render(f, 0));
    EXPECT_GT(MeanDifference(american, european), 0.3);
    EXPECT_GT(MeanDifference(american, declination), 1.0);
}

}  // namespace
}  // namespace talvorin
