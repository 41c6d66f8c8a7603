// talvorin-cli wheel and aspects, run as the user runs them (skipped when the program is not
// built in this build folder).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "display/glyphs.h"

namespace talvorin {
namespace {

// The CLI is looked for in the build's program folder, and SetUp skips every test when it is not
// there.
const QString kCli = QString(TALVORIN_PROGRAM_DIR) + "/talvorin-cli";
// The same moment is passed on each run; its latitude 40n43 is later looked for in the SVG.
const QStringList kMoment = {"--date", "2026-12-05", "--time", "22:30", "--zone",
                             "5",      "--lon",      "74w00",  "--lat", "40n43"};

struct CliRun {
    int status = -1;
    QByteArray out, err;
};

CliRun Cli(const QStringList& args) {
    QProcess p;
    p.start(kCli, args);
    // Waits up to 30 seconds, then takes the exit code and both output streams; the tests below
    // expect 0 on success, 2 for refused command lines and 1 for an unwritable output.
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

class CliWheel : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists(kCli)) GTEST_SKIP() << "talvorin-cli not built";
    }
    // Each test gets a fresh temporary folder for the files the CLI writes.
    QTemporaryDir dir;
};

TEST_F(CliWheel, WritesAPngOfTheAskedSizeAndAPdf) {
    const QString png = dir.filePath("w.png");
    // --size sets the PNG's pixel size, here 800 by 600.
    CliRun r = Cli(QStringList{"wheel", "--out", png, "--size", "800x600", "--european"} + kMoment);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QImage image(png);
    EXPECT_EQ(image.size(), QSize(800, 600));
    const QString pdf = dir.filePath("w.pdf");
    // This PDF run gives no size; the file must start with the PDF signature and name the DAZEDO
    // face.
    r = Cli(QStringList{"wheel", "--out", pdf} + kMoment);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("DAZEDO"));  // the glyph face is embedded
}

TEST_F(CliWheel, AnSvgKeepsEveryTextAsTextInTheGlyphFace) {
    const QString svg = dir.filePath("w.svg");
    CliRun r = Cli(QStringList{"wheel", "--out", svg, "--size", "640x480"} + kMoment);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    // The viewBox must match the 640 by 480 size that was asked for.
    EXPECT_TRUE(text.contains("viewBox=\"0 0 640 480\""));
    // Glyphs and numbers are text elements in the DAZEDO face, not outlines: the Sun's glyph
    // and the caption's place are there as characters.
    EXPECT_GE(text.count("<text"), 16 * 4 + 7);
    // Besides the count of text elements, the glyph face must be named and the Sun's glyph must be
    // present as a character.
    EXPECT_TRUE(text.contains("font-family=\"DAZEDO\""));
    EXPECT_TRUE(text.contains(QString::fromStdString(GlyphText(224))));
    EXPECT_TRUE(text.contains("40n43"));
}

TEST_F(CliWheel, RefusesBadCommandLines) {
    // Status 2 marks a refused command line: an unsupported .gif output, a 9 by 9 size, or a date
    // that does not exist.
    EXPECT_EQ(Cli(QStringList{"wheel", "--out", dir.filePath("w.gif")} + kMoment).status, 2);
    EXPECT_EQ(
        Cli(QStringList{"wheel", "--out", dir.filePath("w.png"), "--size", "9x9"} + kMoment).status,
        2);
    // This run gives only the bad date, without the rest of the moment.
    EXPECT_EQ(Cli({"wheel", "--out", dir.filePath("w.png"), "--date", "2026-02-30"}).status, 2);
    // The moment goes through the data dialog's checks, as in cast.
    const CliRun badDate = Cli(QStringList{"wheel", "--out", dir.filePath("w.png")} + kMoment +
                               QStringList{"--date", "2026-02-30"});
    // The second --date, 30 February, must fail the same check as cast and print that check's
    // error message.
    EXPECT_EQ(badDate.status, 2);
    EXPECT_TRUE(badDate.err.contains("Error in election data. Please correct."))
        << badDate.err.toStdString();
    // A folder that cannot be written gives status 1, apart from the command-line refusals.
    EXPECT_EQ(Cli(QStringList{"wheel", "--out", "/nonexistent/folder/w.png"} + kMoment).status, 1);
}

TEST_F(CliWheel, AspectsPrintsTheWindowsList) {
    CliRun r = Cli(QStringList{"aspects"} + kMoment);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QString text = QString::fromUtf8(r.out);
    // The aspects list starts with two spaces, the Sun's glyph and a space, and it ends lines with
    // CRLF, so its blank line shows as "\r\n\r\n".
    EXPECT_TRUE(text.startsWith("  " + QString::fromStdString(GlyphText(224)) + " "));
    EXPECT_TRUE(text.contains("\r\n\r\n"));
    // With --helio the list must include the Earth glyph and must not contain glyph 233.
    r = Cli(QStringList{"aspects", "--helio"} + kMoment);
    ASSERT_EQ(r.status, 0);
    text = QString::fromUtf8(r.out);
    EXPECT_TRUE(text.contains(QString::fromStdString(GlyphText(EarthGlyph))));
    EXPECT_FALSE(text.contains(QString::fromStdString(GlyphText(233))));  // no Moon
}

}  // namespace
}  // namespace talvorin
