#include "dataview/qt/data_window.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/numeric.h"
#include "dataview/data_file.h"
#include "dataview/data_font.h"
#include "platform/qt/busy_pointer.h"

namespace talvorin {

namespace {

// The menu tree: a row with a command is an item of the last menu row before it, or a command on
// the menu bar when `onBar` is set.
struct DataMenuRow {
    std::string_view name;
    std::string_view caption;
    void (DataWindow::*command)();
    bool onBar = false;
    bool checkable = false;
};

constexpr std::array<DataMenuRow, 12> DataMenuRows{{
    {"mnuFile", "&File", nullptr},
    {"mnuFileSave", "&Save", &DataWindow::SaveData},
    {"mnuFileSaveAs", "Save &As", &DataWindow::SaveDataAs},
    {"mnuFonts", "F&ont", nullptr},
    {"mnuFontsIncrease", "&Increase", &DataWindow::IncreaseFont},
    {"mnuFontsDecrease", "&Decrease", &DataWindow::DecreaseFont},
    {"mnuFontsBold", "&Bold", &DataWindow::ToggleBold, false, true},
    {"mnuFontsItalic", "I&talic", &DataWindow::ToggleItalic, false, true},
    {"mnuClearBuffer", "&Clear all data", &DataWindow::ClearAllData, true},
    {"mnuPrint", "&Print page", &DataWindow::PrintPage, true},
    {"mnuPrintData", "Print &data", &DataWindow::PrintData, true},
    {"mnuHelp", "&Help", nullptr, true},
}};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The window's text from ShowReport's CR LF lines; the report lines are 8-bit text of the
// system's code page.
QString WindowTextOf(const std::string& text) {
    QString shown = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith('\n')) shown.chop(1);
    return shown;
}

int TwipsToWholePixels(double twips, double twipsPerPixel) {
    return twipsPerPixel > 0 ? static_cast<int>(std::lround(twips / twipsPerPixel)) : 0;
}

// Where a window stored at `at` opens: there when its top edge can be reached on one of the
// screens; a place kept from a larger or another screen is brought onto the primary one, or the
// window could not be seen, moved or closed.
QPoint ReachablePlace(QPoint at, QSize size) {
    const QRect grip(at, QSize(std::min(size.width(), 200), 30));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(grip);
        if (seen.width() >= 40 && seen.height() >= 10) return at;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return at;
    const QRect area = primary->availableGeometry();
    return {
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

// Judged by the glyphs drawn: what a face declares about itself is not always there to read.
bool FixedPitch(const QFont& font) {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W');
}

// A size Qt can draw: the settings file may hold anything.
bool UsablePointSize(double size) {
    return std::isfinite(size) && size >= 1 && size <= 500;
}

}  // namespace

DataWindow::DataWindow(const DataWindowContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("DataWindow");
    setAttribute(Qt::WA_DeleteOnClose);  // closing unloads: the next report makes a new one
    setWindowTitle("Data");
    reportText_ = new QPlainTextEdit(this);
    reportText_->setObjectName("ReportText");
    reportText_->setReadOnly(true);
    reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);  // columns stay columns
    reportText_->setContextMenuPolicy(Qt::NoContextMenu);  // the right button is the Esc action
    reportText_->installEventFilter(this);
    reportText_->viewport()->installEventFilter(this);
    setCentralWidget(reportText_);
    BuildMenus();
    ApplyStoredGeometry();
    ApplyStoredFont();
    reportText_->clear();
}

void DataWindow::BuildMenus() {
    QMenu* menu = nullptr;
    for (const DataMenuRow& row : DataMenuRows) {
        QAction* action = nullptr;
        if (row.command == nullptr && !row.onBar) {
            menu = menuBar()->addMenu(Q(row.caption));
            action = menu->menuAction();
        } else if (row.onBar) {
            action = menuBar()->addAction(Q(row.caption));
        } else {
            action = menu->addAction(Q(row.caption));
        }
        action->setObjectName(Q(row.name));
        action->setCheckable(row.checkable);
        actions_[std::string(row.name)] = action;
        if (row.command != nullptr) {
            connect(action, &QAction::triggered, this,
                    [this, command = row.command] { (this->*command)(); });
        }
    }
    QAction* help = action("mnuHelp");
    help->setEnabled(static_cast<bool>(context_.showHelp));
    connect(help, &QAction::triggered, this, [this] {
        if (context_.showHelp) context_.showHelp();
    });
}

QAction* DataWindow::action(std::string_view name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

void DataWindow::ApplyStoredGeometry() {
    const DataWindowSettings& s = context_.settings;
    placing_ = true;
    const QSize size(std::max(1, TwipsToWholePixels(s.DataWidth, context_.twipsPerPixelX)),
                     std::max(1, TwipsToWholePixels(s.DataHeight, context_.twipsPerPixelY)));
    move(ReachablePlace(QPoint(TwipsToWholePixels(s.DataLeft, context_.twipsPerPixelX),
                               TwipsToWholePixels(s.DataTop, context_.twipsPerPixelY)),
                        size));
    resize(size);
    placing_ = false;
}

void DataWindow::ApplyStoredFont() {
    const DataWindowSettings& s = context_.settings;
    QFont font(Q(context_.fontName));
    font.setStyleHint(QFont::TypeWriter);
    // The report columns need a fixed-pitch face; where the named one resolves to another kind,
    // the system's fixed-pitch face takes its place.
    if (!FixedPitch(font)) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const bool usable = UsablePointSize(s.FontSize) && FixedPitch(font);
    if (UsablePointSize(s.FontSize)) font.setPointSizeF(s.FontSize);
    font.setBold(FontFlagIsOn(s.FontBold));
    font.setItalic(FontFlagIsOn(s.FontItalic));
    reportText_->setFont(font);
    action("mnuFontsBold")->setChecked(FontFlagIsOn(s.FontBold));
    action("mnuFontsItalic")->setChecked(FontFlagIsOn(s.FontItalic));
    EnableFontSteps();
    if (!usable) context_.messages.Show(CourierFontMessage());
}

void DataWindow::RecordGeometry() {
    if (placing_ || isMinimized() || isMaximized()) return;
    DataWindowSettings& s = context_.settings;
    s.DataTop = RoundHalfEven16(y() * context_.twipsPerPixelY);
    s.DataLeft = RoundHalfEven16(x() * context_.twipsPerPixelX);
    s.DataWidth = RoundHalfEven16(width() * context_.twipsPerPixelX);
    s.DataHeight = RoundHalfEven16(height() * context_.twipsPerPixelY);
}

void DataWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RecordGeometry();  // the text area fills the client area through the layout
}

void DataWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RecordGeometry();
}

bool DataWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool onText = watched == reportText_ || watched == reportText_->viewport();
    if (onText && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (context_.escapeAction) context_.escapeAction();
        return true;  // swallowed
    }
    if (onText && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (context_.escapeAction) context_.escapeAction();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

ReportWriter DataWindow::Writer() {
    return ReportWriter(context_.buffers, [this](const Message& m) { context_.messages.Show(m); });
}

void DataWindow::ShowReport() {
    ReportWriter out = Writer();
    const ShownReport shown = talvorin::ShowReport(out, isMinimized());
    if (!shown.Shown) return;
    reportText_->setPlainText(WindowTextOf(shown.WindowText));
    if (shown.NearlyFull) context_.messages.Show(NearlyFullMessage());
    show();
    setWindowTitle(Q(context_.titlePrefix + "Data"));
}

void DataWindow::RefreshDataWindow() {
    // The step bounds follow the stored size even with nothing to show, so the size cannot run
    // away past them.
    EnableFontSteps();
    if (context_.buffers.CurrentReportCount() == 0) return;
    BusyPointer busy;
    ShowReport();
}

void DataWindow::EnableFontSteps() {
    action("mnuFontsDecrease")->setEnabled(CanDecreaseDataFont(context_.settings.FontSize));
    action("mnuFontsIncrease")->setEnabled(CanIncreaseDataFont(context_.settings.FontSize));
}

void DataWindow::IncreaseFont() {
    StepFont(IncreasedDataFont);
}

void DataWindow::DecreaseFont() {
    StepFont(DecreasedDataFont);
}

// One font step: the text takes the new size where the step allows it; the stored size always
// moves.
void DataWindow::StepFont(DataFontChange (*step)(double fontSize, double step)) {
    double& size = context_.settings.FontSize;
    const DataFontChange change = step(size, DataFontStep(context_.displayScale));
    if (change.TextSize && UsablePointSize(*change.TextSize)) {
        QFont font = reportText_->font();
        font.setPointSizeF(*change.TextSize);
        reportText_->setFont(font);
    }
    size = change.FontSize;
    RefreshDataWindow();
}

void DataWindow::ToggleBold() {
    QFont font = reportText_->font();
    font.setBold(!font.bold());
    reportText_->setFont(font);
    action("mnuFontsBold")->setChecked(font.bold());
    context_.settings.FontBold = StoredFontFlag(font.bold());
    RefreshDataWindow();
}

void DataWindow::ToggleItalic() {
    QFont font = reportText_->font();
    font.setItalic(!font.italic());
    reportText_->setFont(font);
    action("mnuFontsItalic")->setChecked(font.italic());
    context_.settings.FontItalic = StoredFontFlag(font.italic());
    RefreshDataWindow();
}

void DataWindow::WriteDataFileTo(const std::string& path) {
    BusyPointer busy;
    const std::optional<Message> failure = WriteDataFile(
        path, context_.buffers.DataBuffer, context_.options[OptionName::SavedPageLength]);
    if (failure) {
        context_.messages.Show(*failure);
        return;
    }
    dataFileName_ = path;
}

void DataWindow::SaveDataAs() {
    if (context_.buffers.DataBufferCount() == 0) {
        context_.messages.Show(NoDataToWriteMessage());
        return;
    }
    const std::optional<std::string> path = context_.fileDialogs.SaveFileName(
        "Save As", DataFileFilter, DataFileExtension, context_.programFolder,
        DefaultDataFileName(context_.chartCaption));
    if (!path || path->empty()) return;  // cancelled: nothing to say
    WriteDataFileTo(*path);
}

void DataWindow::SaveData() {
    if (context_.buffers.DataBufferCount() == 0) {
        context_.messages.Show(NoDataToWriteMessage());
        return;
    }
    if (dataFileName_.empty()) {
        SaveDataAs();
        return;
    }
    WriteDataFileTo(dataFileName_);
}

void DataWindow::ClearAllData() {
    context_.buffers.ClearDataBuffer();
    context_.messages.Show(DataClearedMessage());
}

void DataWindow::PrintPage() {
    if (context_.buffers.CurrentReportCount() == 0) return;
    std::optional<BusyPointer> busy(std::in_place);
    const Message written = WritePrintFile(context_.programFolder, context_.buffers.CurrentReport);
    busy.reset();
    HandOverPrintFile(written);
}

void DataWindow::PrintData() {
    if (context_.buffers.DataBufferCount() == 0) {
        context_.messages.Show(NoDataToPrintMessage());
        return;
    }
    std::optional<BusyPointer> busy(std::in_place);
    const Message written = WritePrintFile(context_.programFolder, context_.buffers.DataBuffer);
    busy.reset();
    HandOverPrintFile(written);
}

// A file that could not be written is reported; one that was goes to the print window.
void DataWindow::HandOverPrintFile(const Message& written) {
    if (written.icon != MessageIcon::Information || !context_.openPrintWindow) {
        context_.messages.Show(written);
        return;
    }
    context_.openPrintWindow();
}

DataWindow& DataWindowHost::Touch(QWidget* parent) {
    if (window_.isNull()) window_ = new DataWindow(context_, parent);
    return *window_;
}

void DataWindowHost::RunReport(QWidget* parent, const std::function<void(ReportWriter&)>& write) {
    Touch(parent);
    ReportWriter out(context_.buffers, [this](const Message& m) { context_.messages.Show(m); });
    write(out);
    // Touched again: the window may have been closed while a message box was up.
    Touch(parent).ShowReport();
}

}  // namespace talvorin
