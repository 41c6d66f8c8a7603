// Printed pages read back from the PDF the printer writes where there is no printer, and the
// command line's printed pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "../display/wheel_fixture.h"
#include "common/text_file.h"
#include "dialogs/text_printing.h"
#include "display/print_chart.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_printer.h"

namespace talvorin {
namespace {

// Counts page objects by scanning the raw PDF bytes for "/Type /Page" followed by a newline or a
// space. The trailing character keeps the page tree's "/Type /Pages" from being counted.
int PageCount(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

// Yields an empty array when the file cannot be opened, so the checks that follow fail on its
// content instead of stopping the test.
QByteArray ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrintedPdf, FullPageWithTheGlyphFaceEmbedded) {
    // The face must be registered before printing, since the last check looks for its family name
    // inside the written PDF.
    ASSERT_TRUE(RegisterApplicationFont(std::string(TALVORIN_SOURCE_DIR) + "/data/dazedo.ttf"));
    QTemporaryDir folder;
    // With no printer present, the printer writes its PDF into the temporary folder, which is
    // removed when the test ends.
    QtPrinter printer(PrintablePageSurface, folder.path().toStdString());
    test::WheelFixture f;
    // Turning on the aspect table at 10 points also fills the rest of the page. Every orb from 1
    // to Count is set to 6.
    f.options[OptionName::PrintAspectTable] = 1;
    f.options[OptionName::AspectTableFontSize] = 10;
    OrbTable orbs;
    for (int n = 1; n <= OrbTable::Count; ++n) orbs[n] = 6;
    const auto message = PrintFullPage(printer, "Wedding", f.Context(1), orbs);
    ASSERT_TRUE(message);
    // The returned message must name the PDF's path so the user can learn where the page went.
    EXPECT_NE(message->text.find(printer.PdfPath()), std::string::npos) << message->text;
    EXPECT_NE(printer.PdfPath().find("TALVORIN Wedding "), std::string::npos);
    const QByteArray pdf = ReadAll(printer.PdfPath());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(pdf.contains("DAZEDO"));
}

// At 60 lines a page, 130 lines split into 60 + 60 + 10, which makes three pages.
TEST(PrintedPdf, TextOfOneHundredAndThirtyLinesOnThreePages) {
    QTemporaryDir folder;
    QtPrinter printer(PrintablePageSurface, folder.path().toStdString());
    std::vector<std::string> lines;
    for (int i = 1; i <= 130; ++i) lines.push_back("line " + std::to_string(i));
    ProgramOptions options;
    options[OptionName::PrintedLinesPerPage] = 60;
    ASSERT_TRUE(PrintTextLines(printer, "Data To Be Printed", lines, options, "monospace", 10));
    EXPECT_EQ(PageCount(ReadAll(printer.PdfPath())), 3);
}

const QString kCli = QString(TALVORIN_PROGRAM_DIR) + "/talvorin-cli";

TEST(PrintedPdf, CommandLineWritesBothPagesAndTheText) {
    // The command-line tests are skipped rather than failed when that program has not been built.
    if (!QFile::exists(kCli)) GTEST_SKIP() << "talvorin-cli not built";
    QTemporaryDir dir;
    const QStringList moment = {"--date", "2026-12-05", "--time", "22:30", "--zone",
                                "5",      "--lon",      "74w00",  "--lat", "40n43"};
    // Waits up to 60 seconds for the process and returns its exit code.
    auto run = [](const QStringList& args) {
        QProcess p;
        p.start(kCli, args);
        p.waitForFinished(60000);
        return p.exitCode();
    };
    // Both page sizes must exit with 0 and give one page. The embedded face is checked only on the
    // full page.
    for (const QString page : {"full", "half"}) {
        const QString out = dir.filePath(page + ".pdf");
        ASSERT_EQ(run(QStringList{"wheel", "--out", out, "--page", page} + moment), 0)
            << page.toStdString();
        const QByteArray pdf = ReadAll(out.toStdString());
        EXPECT_EQ(PageCount(pdf), 1) << page.toStdString();
        if (page == "full") {
            EXPECT_TRUE(pdf.contains("DAZEDO"));
        }
    }
    // A PNG output path or an unknown page size such as "quarter" is refused with exit status 2.
    EXPECT_EQ(run(QStringList{"wheel", "--out", dir.filePath("x.png"), "--page", "full"} + moment),
              2);
    EXPECT_EQ(
        run(QStringList{"wheel", "--out", dir.filePath("x.pdf"), "--page", "quarter"} + moment), 2);

    std::string text;
    // One line beyond option 51's 80 characters: 10 points, where 60 lines fit on a page.
    for (int i = 1; i <= 130; ++i) text += "line " + std::to_string(i) + "\r\n";
    text.replace(0, 6, std::string(81, '-'));
    const std::string txt = dir.filePath("t.txt").toStdString();
    // An empty string returned from WriteFileAtomically means the write succeeded. The text keeps
    // its CRLF line ends.
    ASSERT_EQ(WriteFileAtomically(txt, text), "");
    const QString out = dir.filePath("t.pdf");
    // No lines-per-page option is passed, so the page count relies on the program's own setting.
    ASSERT_EQ(run({"print-text", QString::fromStdString(txt), "--out", out}), 0);
    EXPECT_EQ(PageCount(ReadAll(out.toStdString())), 3);  // 60 lines a page as shipped
    // A missing input file exits with 1, which sets it apart from the usage errors that exit with
    // 2. Leaving out --out is such a usage error.
    EXPECT_EQ(run({"print-text", dir.filePath("missing.txt"), "--out", out}), 1);
    EXPECT_EQ(run({"print-text", QString::fromStdString(txt)}), 2);
}

}  // namespace
}  // namespace talvorin
