// The aspect window: opened with a fresh list in the DAZEDO face, closed by the next cast.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "../display/wheel_fixture.h"
#include "display/glyphs.h"
#include "display/qt/aspect_window.h"

namespace talvorin {
namespace {

TEST(AspectWindow, ShowsTheListInDazedoAndClosesOnTheNextCast) {
    QFontDatabase::addApplicationFont(QString(TALVORIN_SOURCE_DIR) + "/data/dazedo.ttf");
    test::WheelFixture f;
    f.Put({{Sun, 100}, {Ascendant, 100.5}, {Mars, 190}});
    AspectWindowHost host;
    OrbTable orbs;
    const std::string orbFile = std::string(TALVORIN_SOURCE_DIR) + "/data/NATAL.ORB";
    EXPECT_EQ(host.Show(nullptr, f.chart, f.wheel, orbFile, orbs), "");
    ASSERT_TRUE(host.IsOpen());
    EXPECT_GT(orbs[1], 0.0f);  // read afresh from the orb file
    QFont font = host.Window()->listView()->font();
    EXPECT_EQ(font.family(), "DAZEDO");
    EXPECT_EQ(font.pointSize(), 12);
    const QString sun = QString::fromStdString(GlyphText(224));
    const QString asc = QString::fromStdString(GlyphText(237));
    const QString conj = QString::fromStdString(GlyphText(161));
    QString text = host.Window()->ListText();
    EXPECT_TRUE(text.contains("  " + sun + " " + conj + " " + asc + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n\n"));  // the empty line before the parallels

    // Opening again replaces the window; a cast closes it.
    AspectWindow* first = host.Window();
    host.Show(nullptr, f.chart, f.wheel, orbFile, orbs);
    EXPECT_NE(host.Window(), first);
    host.Close();
    EXPECT_FALSE(host.IsOpen());
}

TEST(AspectWindow, AnUnreadableOrbFileKeepsTheOrbs) {
    test::WheelFixture f;
    AspectWindowHost host;
    OrbTable orbs;
    orbs[1] = 3;
    EXPECT_NE(host.Show(nullptr, f.chart, f.wheel, "/nonexistent/NATAL.ORB", orbs), "");
    EXPECT_EQ(orbs[1], 3.0f);
    EXPECT_TRUE(host.IsOpen());
    host.Close();
}

}  // namespace
}  // namespace talvorin
