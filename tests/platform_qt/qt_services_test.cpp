/*
 * Runs the Qt-backed platform services with real widgets: the single-instance lock, locale
 * conventions, font registration, message boxes, save dialogs and the printer that falls back to a
 * PDF. A modal window blocks in its own event loop, so each dialog test queues a zero-delay timer
 * before the blocking call; the timer finds the active modal widget, records what it shows and
 * answers it. The printer tests give the printer a factory that wraps its painter in a line-only
 * surface, then inspect the PDF and the folder it was written to.
 */
#include "platform/qt/qt_services.h"

#include <gtest/gtest.h>

#include <random>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/text_file.h"
#include "platform/qt/qt_printer.h"
#include "support/small_disk.h"

namespace talvorin {
namespace {

TEST(QtSingleInstance, ASecondClaimOnTheSameLockIsRefusedUntilTheFirstEnds) {
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("talvorin.lock").toStdString();
    auto first = std::make_unique<QtSingleInstance>(path);
    EXPECT_TRUE(first->Claim());
    EXPECT_TRUE(first->Claim());  // the holder may ask again
    QtSingleInstance second(path);
    EXPECT_FALSE(second.Claim());
    // Destroying the first holder releases the lock; only then can the second one claim it.
    first.reset();
    EXPECT_TRUE(second.Claim());

    QtSingleInstance nowhere("/nonexistent/folder/talvorin.lock");
    EXPECT_TRUE(nowhere.Claim()) << "an impossible lock does not stop the program";
}

TEST(QtRegional, ConventionsOfTheLocale) {
    const LocalDateTime evening{2026, 12, 13, 22, 30, 0};

    const QtRegional us{QLocale(QLocale::English, QLocale::UnitedStates)};
    const RegionalSettings usSettings = us.Read();
    EXPECT_EQ(usSettings.DateOrder, 0);
    EXPECT_EQ(usSettings.Clock24, 0);
    EXPECT_EQ(usSettings.DecimalSeparator, '.');
    EXPECT_EQ(usSettings.MonthNames[12], "Dec");
    // The second argument asks for seconds: true gives 10:30:00, false stops at the minutes.
    const std::string usTime = us.TimeText(evening, true);
    EXPECT_EQ(usTime.substr(0, 8), "10:30:00") << usTime;
    EXPECT_EQ(usTime.substr(usTime.size() - 2), "PM") << usTime;
    const std::string usShort = us.TimeText(evening, false);
    EXPECT_EQ(usShort.substr(0, 5), "10:30") << usShort;
    // Whatever follows 10:30 in the short form must not be a colon, so no seconds field was left
    // in.
    EXPECT_NE(usShort.substr(5, 1), ":") << usShort;

    const RegionalSettings de = QtRegional(QLocale(QLocale::German, QLocale::Germany)).Read();
    EXPECT_EQ(de.DateOrder, 1);
    EXPECT_EQ(de.Clock24, 1);
    EXPECT_EQ(de.DecimalSeparator, ',');
    EXPECT_EQ(QtRegional(QLocale(QLocale::German, QLocale::Germany)).TimeText(evening, true),
              "22:30:00");

    EXPECT_EQ(QtRegional(QLocale(QLocale::Swedish, QLocale::Sweden)).Read().DateOrder, 2);
}

TEST(QtFonts, TheGlyphFaceExistsWhileRegistered) {
    QtFonts fonts;
    EXPECT_FALSE(fonts.Register("/nonexistent/dazedo.ttf"));
    const std::string path = std::string(TALVORIN_PROGRAM_DIR) + "/dazedo.ttf";
    if (!QFile::exists(QString::fromStdString(path))) GTEST_SKIP() << "no dazedo.ttf yet";
    ASSERT_TRUE(fonts.Register(path));
    EXPECT_TRUE(QFontDatabase::families().contains("DAZEDO", Qt::CaseInsensitive));
    fonts.Unregister(path);
    EXPECT_FALSE(QFontDatabase::families().contains("DAZEDO", Qt::CaseInsensitive));
}

// Answers the next modal box: records its title, text and icon, then presses `button`.
struct BoxAnswer {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// The timer fires only once the blocking call that follows has opened its box and entered the
// box's own event loop, so it must be queued before that call; seen is captured by reference and
// must outlive the box.
void AnswerNextBox(BoxAnswer& seen, QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // The default button's pointer is mapped back to its StandardButton value so it can be
        // compared with the enum.
        seen.defaultButton = box->standardButton(box->defaultButton());
        box->button(button)->click();
    });
}

TEST(QtMessages, BoxesCarryTitleIconAndAnswer) {
    QtMessages messages;
    BoxAnswer seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    messages.Show({"TALVORIN is already running.", "WARNING!", MessageIcon::Critical});
    EXPECT_EQ(seen.title, "WARNING!");
    EXPECT_EQ(seen.text, "TALVORIN is already running.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    AnswerNextBox(seen, QMessageBox::No);
    // The returned answer is the pressed No, while the default button, read before the click,
    // reflects the last argument.
    EXPECT_EQ(messages.AskYesNoCancel({"Save?", "Warning!", MessageIcon::Question}, 3),
              Messages::Answer::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
}

TEST(QtFileDialogs, TheDefaultExtensionIsAddedAndCancelGivesNothing) {
    QTemporaryDir folder;
    QtFileDialogs dialogs;
    QString title;
    // As with message boxes, SaveFileName blocks in the dialog's loop, so the answer is queued
    // before the call.
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->selectFile("report");
        // Accepting through the meta-object system runs the dialog's accept slot, as pressing its
        // save button would, with a file name typed without an extension.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<std::string> chosen =
        dialogs.SaveFileName("Save data", "Data files (*.DOC)", "DOC", folder.path().toStdString());
    EXPECT_EQ(title, "Save data");
    ASSERT_TRUE(chosen.has_value());
    // The chosen path joins the starting folder with the typed name plus the default extension,
    // giving report.DOC.
    EXPECT_EQ(*chosen, QDir(folder.path()).filePath("report.DOC").toStdString());

    // Closing the dialog rejects it, and a rejected dialog yields an empty optional.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(
        dialogs.SaveFileName("Save data", "Data files (*.DOC)", "DOC", folder.path().toStdString())
            .has_value());
}

// A page surface that only draws lines, enough to put ink on a PDF page.
class LineSurface : public Surface {
  public:
    explicit LineSurface(QPainter& painter) : painter_(painter) {}
    void Clear() override {}
    void SetScale(double, double, double, double) override {}
    void Line(double x1, double y1, double x2, double y2, int) override {
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Circle(double, double, double, int) override {}
    void SetCurrent(double, double) override {}
    double CurrentX() const override { return 0; }
    double CurrentY() const override { return 0; }
    void PrintText(const std::string&) override {}
    double TextWidth(const std::string&) const override { return 0; }
    double TextHeight(const std::string&) const override { return 0; }
    void SetFont(const std::string&, double, bool, bool) override {}
    void SetForeColour(int) override {}
    void SetBackColour(int) override {}
    void SetTransparentText(bool) override {}

  private:
    QPainter& painter_;
};

TEST(QtPrinter, WithoutAPrinterThePagesGoToAPdfAndTheMessageSaysWhere) {
    QTemporaryDir folder;
    // The factory wraps the printer's own painter in a surface; the folder is where the PDF goes
    // when no printer is used.
    QtPrinter printer(
        [](QPainter& painter, QPrinter&) { return std::make_unique<LineSurface>(painter); },
        folder.path().toStdString());
    Surface* page = printer.Begin("Chart wheel");
    ASSERT_NE(page, nullptr) << printer.LastError();
    page->Line(10, 10, 500, 500, 0);
    printer.NewPage();
    page->Line(10, 500, 500, 10, 0);
    const std::optional<Message> message = printer.End();
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->text.find(printer.PdfPath()), std::string::npos) << message->text;
    QFile pdf(QString::fromStdString(printer.PdfPath()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // Page objects are counted by /Type /Page followed by a newline or a space, which leaves out
    // the /Type /Pages tree node.
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page "), 2)
        << "two pages expected";
    EXPECT_FALSE(printer.End().has_value());  // nothing left to end
    // Written through a temporary: the PDF is all the folder holds.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(QtPrinter, APdfCutShortByAFullDiskIsToldAndTheEarlierFileKept) {
    testing::SmallDisk disk(48 * 1024);
    QtPrinter printer(
        [](QPainter& painter, QPrinter&) { return std::make_unique<LineSurface>(painter); },
        disk.Path());
    printer.SetPdfFile(disk.File("wheel.pdf"));
    // A file with known content is written first, so the test can show that a failed print leaves
    // it untouched and adds no stray file.
    ASSERT_TRUE(WriteFileAtomically(disk.File("wheel.pdf"), "earlier").empty());
    // The disk's limit is saved now and restored right after End, ahead of any assertion that
    // could return early and leave it in force.
    const rlimit before = disk.Limit();
    ASSERT_NE(printer.Begin("Chart wheel"), nullptr) << printer.LastError();
    // Random pixels compress poorly as PNG; the fixed seed makes the picture the same on every
    // run.
    QImage noise(600, 600, QImage::Format_RGB32);  // more than the disk holds, even compressed
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    // Drawing the picture still reports success; the shortage only surfaces in End's message.
    EXPECT_TRUE(printer.DrawPicture(png.toStdString(), 0, 0, 400, 400));
    const std::optional<Message> message = printer.End();
    testing::SmallDisk::Restore(before);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->text.find("could not be sent to the file"), std::string::npos)
        << message->text;
    EXPECT_EQ(ReadWholeFile(disk.File("wheel.pdf")).content, "earlier");
    // One file in the folder: no temporary is left beside the kept PDF.
    EXPECT_EQ(QDir(QString::fromStdString(disk.Path())).entryList(QDir::Files).size(), 1);
}

TEST(QtPrinter, AFolderThatCannotTakeThePdfIsToldAndLeftClean) {
    QTemporaryDir parent;
    const std::string missing = parent.path().toStdString() + "/missing";
    QtPrinter printer(
        [](QPainter& painter, QPrinter&) { return std::make_unique<LineSurface>(painter); },
        missing);
    EXPECT_EQ(printer.Begin("Chart wheel"), nullptr);
    EXPECT_NE(printer.LastError().find(missing), std::string::npos) << printer.LastError();
    EXPECT_TRUE(printer.PdfPath().empty());
    EXPECT_FALSE(printer.End().has_value());
    // The parent must stay empty: neither the missing folder nor any file is created.
    EXPECT_TRUE(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(QtPrinter, PdfNamesCannotLeaveTheFolder) {
    // Each dot and slash of the name becomes an underscore, six for ../../ and one inside
    // etc/passwd, between the program prefix and the stamp.
    EXPECT_EQ(PdfFileName("../../etc/passwd", "2026-12-13 103000"),
              "TALVORIN ______etc_passwd 2026-12-13 103000.pdf");
}

}  // namespace
}  // namespace talvorin
