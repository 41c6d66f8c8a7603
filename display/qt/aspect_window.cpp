/*
 * Builds the chart's aspect list and shows it in its own top-level window of read-only, unwrapped
 * text. AspectWindowHost::Show replaces any open window, refreshes the orb table from the orb
 * file, then fills the new window from the wheel's longitudes and the chart's declinations; Close
 * dismisses it. Each window deletes itself when closed, so the host holds it only through a
 * guarded pointer.
 */
#include "display/qt/aspect_window.h"

#include <QApplication>
#include <QFont>
#include <QVBoxLayout>

#include "common/program_file_names.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "platform/qt/busy_pointer.h"
#include "platform/qt/escape_key.h"

namespace talvorin {

AspectWindow::AspectWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), listView_(new QPlainTextEdit) {
    setWindowTitle("Aspects");
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(GlyphFace);
    font.setPointSize(12);
    listView_->setFont(font);
    listView_->setReadOnly(true);
    listView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text area fills the client area and follows every resize.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listView_);
    CloseOnEscape(this);
    resize(260, 520);
}

void AspectWindow::SetListText(const std::string& text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace("\r\n", "\n");
    listView_->setPlainText(shown);
}

QString AspectWindow::ListText() const {
    return listView_->toPlainText();
}

std::string AspectWindowHost::Show(QWidget* parent, const ChartState& chart,
                                   const WheelState& wheel, const std::string& orbFile,
                                   OrbTable& orbs) {
    Close();
    BusyPointer busy;
    window_ = new AspectWindow(parent);
    window_->show();
    OrbTable fresh = orbs;
    std::string error = ReadOrbFile(orbFile, fresh);
    if (error.empty()) orbs = fresh;
    // A declination chart is never listed as heliocentric, the same rule as IsHelioChart on the
    // wheel.
    bool helio = chart.HelioChart && !chart.DeclinationChart;
    AspectList list = BuildAspectList(wheel.WheelLongitude, chart.BodyDeclination, orbs, helio,
                                      chart.ChironKnown);
    window_->SetListText(AspectListText(list, helio));
    return error;
}

void AspectWindowHost::Close() {
    // Once a closed window has deleted itself the QPointer reads null, so it is not closed a
    // second time.
    if (!window_.isNull()) window_->close();
    window_.clear();
}

}  // namespace talvorin
