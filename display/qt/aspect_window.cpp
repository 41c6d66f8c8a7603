#include "display/qt/aspect_window.h"

#include <QApplication>
#include <QFont>
#include <QVBoxLayout>

#include "common/program_file_names.h"
#include "dialogs/option_files.h"
#include "display/aspects.h"
#include "platform/qt/busy_pointer.h"

namespace talvorin {

CWAspect::CWAspect(QWidget* parent) : QWidget(parent, Qt::Window), text1_(new QPlainTextEdit) {
    setWindowTitle("Aspects");
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(GlyphFace);
    font.setPointSize(12);
    text1_->setFont(font);
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text area fills the client area and follows every resize.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text1_);
    resize(260, 520);
}

void CWAspect::SetListText(const std::string& text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace("\r\n", "\n");
    text1_->setPlainText(shown);
}

QString CWAspect::ListText() const {
    return text1_->toPlainText();
}

std::string AspectWindowHost::Show(QWidget* parent, const ChartState& chart,
                                   const WheelState& wheel, const std::string& orbFile,
                                   OrbTable& orbs) {
    Close();
    BusyPointer busy;
    window_ = new CWAspect(parent);
    window_->show();
    OrbTable fresh = orbs;
    std::string error = ReadOrbFile(orbFile, fresh);
    if (error.empty()) orbs = fresh;
    bool helio = chart.HelioChart && !chart.DeclinationChart;
    AspectList list = BuildAspectList(wheel.WheelLongitude, chart.BodyDeclination, orbs, helio,
                                      chart.ChironKnown);
    window_->SetListText(AspectListText(list, helio));
    return error;
}

void AspectWindowHost::Close() {
    if (!window_.isNull()) window_->close();
    window_.clear();
}

}  // namespace talvorin
