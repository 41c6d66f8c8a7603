/*
 * Builds the help text window, a host that keeps one of them at a time, and an About window that
 * paints its own title. ShowHelp closes any previous window and reads the help file. It then
 * either shows the reading error or creates a new self-deleting window, tracked by a QPointer that
 * turns null when Qt destroys the window. AboutWindow places its labels below a top margin and
 * draws the shadowed title in paintEvent. Positions are given in twips and converted to pixels
 * from the screen's logical DPI.
 */
#include "dialogs/qt/help_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/help_texts.h"
#include "platform/qt/escape_key.h"

namespace talvorin {

namespace {

// The About window's labels below the title: data of the window, one line each.
constexpr const char* AboutLines[] = {
    "Version  2.30",
    "",
    "Electional and horary astrology",
    "Copyright (C) the TALVORIN authors",
    "Free software under the GNU General Public License, version 3 or later.",
    "It comes with ABSOLUTELY NO WARRANTY; see Help, License Agreement.",
    "",
    "Click anywhere in this window to close it.",
};

// The shadowed title: 100 black copies a twip apart on the diagonal, then one in yellow.
constexpr const char* AboutTitle = "TALVORIN";
// Title's top-left corner in twips. At 96 logical DPI, 390 twips is 390*96/1440 = 26 pixels across
// and 75 twips is 5 pixels down.
constexpr double TitleLeftTwips = 390, TitleTopTwips = 75;
// Each copy sits one twip further right and down, so the shadow spans 100 twips, about 6.7 pixels
// at 96 DPI.
constexpr int ShadowCopies = 100;
constexpr int TitlePoints = 24;
constexpr double TwipsPerInch = 1440;
// Where the labels start: below the title and its shadow.
constexpr int LabelsTopPixels = 90;

}  // namespace

HelpWindow::HelpWindow(const std::string& helpFileName, const std::string& text, QWidget* parent)
    : QWidget(parent, Qt::Window),
      helpText_(new QPlainTextEdit),
      quitButton_(new QPushButton("Quit")) {
    setObjectName("HelpX");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(helpFileName));
    helpText_->setObjectName("Text1");
    quitButton_->setObjectName("Command1");
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    helpText_->setFont(font);
    helpText_->setReadOnly(true);
    helpText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Decodes the text as UTF-8 and reduces CR LF to LF, so each line end is a single newline in
    // the box.
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace("\r\n", "\n");
    helpText_->setPlainText(shown);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(helpText_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(quitButton_);
    layout->addLayout(buttons);
    connect(quitButton_, &QPushButton::clicked, this, &QWidget::close);
    CloseOnEscape(this);
    resize(700, 560);
}

HelpWindow* HelpWindowHost::ShowHelp(QWidget* parent, const std::string& programFolder,
                                     std::string_view helpFileName, Messages& messages) {
    // Closes first, so even a request that fails leaves no help window open.
    Close();
    HelpText help = ReadHelpText(programFolder, helpFileName);
    if (help.notFound) {
        messages.Show(*help.notFound);
        return nullptr;
    }
    // The window deletes itself on close, and window_ is a QPointer, so Window() returns null once
    // the user has closed it.
    window_ = new HelpWindow(std::string(helpFileName), help.text, parent);
    window_->show();
    return window_.data();
}

void HelpWindowHost::Close() {
    // close() schedules deletion through WA_DeleteOnClose; clear() drops the pointer at once
    // instead of waiting for that deferred delete.
    if (!window_.isNull()) window_->close();
    window_.clear();
}

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("About");
    setWindowTitle("About");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    // The large top margin keeps the labels below the painted title, which is not part of the
    // layout.
    layout->setContentsMargins(24, LabelsTopPixels, 24, 24);
    for (const char* line : AboutLines) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        // A click on a label is a click on the window.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
    }
    CloseOnEscape(this);
    resize(460, 300);
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    QFont font = this->font();
    font.setPointSize(TitlePoints);
    painter.setFont(font);
    // Logical DPI divided by 1440 twips per inch gives pixels per twip; at 96 DPI that is 1/15.
    const double pixelsPerTwipX = logicalDpiX() / TwipsPerInch;
    const double pixelsPerTwipY = logicalDpiY() / TwipsPerInch;
    // drawText places text by its baseline, so adding the ascent puts the text's top at the
    // computed position.
    const double ascent = painter.fontMetrics().ascent();
    // The position is the text's top left, as the window's print position was.
    auto at = [&](int step) {
        return QPointF((TitleLeftTwips + step) * pixelsPerTwipX,
                       (TitleTopTwips + step) * pixelsPerTwipY + ascent);
    };
    painter.setPen(Qt::black);
    // The black copies are drawn first, each one twip further down and right. The yellow copy is
    // drawn last, at step 100, so it lies on top of the shadow.
    for (int step = 0; step < ShadowCopies; ++step) painter.drawText(at(step), AboutTitle);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(at(ShadowCopies), AboutTitle);
}

void AboutWindow::mousePressEvent(QMouseEvent* event) {
    // Accepting keeps the press from reaching the parent. Labels pass clicks through, so a click
    // anywhere in the window closes it.
    event->accept();
    close();
}

}  // namespace talvorin
