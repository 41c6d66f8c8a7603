/*
 * Builds a modal greeting dialog with a column of centred labels below a blank band at the top and
 * a default button that accepts the dialog. The constructor sets up every widget once. paintEvent
 * draws a twelve-spoke wheel into that band, over whatever the base dialog paints.
 */
#include "dialogs/qt/title_window.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvorin {

namespace {

// The window's labels: data of the window, one line each.
constexpr const char* NoticeLines[] = {
    "Electional and horary astrology",
    "Copyright (C) the TALVORIN authors",
    "Free software under the GNU General Public License, version 3 or later.",
    "It comes with ABSOLUTELY NO WARRANTY.",
    "What changed in each version: Help, Revision history.",
    "Questions and reports: see Help, About Window.",
};

// The font is changed only when a size or bold is asked for, so a plain call keeps the label's
// inherited font. A size of 0 or less means no size change.
QLabel* CentredLabel(const QString& text, QWidget* parent, int points = 0, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    if (points > 0 || bold) {
        QFont font = label->font();
        if (points > 0) font.setPointSize(points);
        font.setBold(bold);
        label->setFont(font);
    }
    return label;
}

}  // namespace

TitleWindow::TitleWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("TALVORIN");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The 110-point top margin keeps the labels below the painted wheel. Its outer ring, centred
    // 55 down with radius 42, spans from 13 to 97.
    layout->setContentsMargins(36, 110, 36, 24);
    layout->addWidget(CentredLabel("TALVORIN", this, 28, true));
    layout->addWidget(CentredLabel("Version 2.30", this, 12));
    layout->addSpacing(12);
    for (const char* line : NoticeLines) layout->addWidget(CentredLabel(line, this));
    layout->addSpacing(12);
    continueButton_ = new QPushButton("CONTINUE", this);
    continueButton_->setObjectName("cmdOK");
    // As the default button, it is the one Enter presses, closing the dialog through accept.
    continueButton_->setDefault(true);
    layout->addWidget(continueButton_, 0, Qt::AlignHCenter);
    connect(continueButton_, &QPushButton::clicked, this, &QDialog::accept);
}

// The picture: a wheel of twelve houses above the labels.
void TitleWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, 55);
    const double outer = 42, inner = 26;
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawEllipse(centre, outer, outer);
    painter.drawEllipse(centre, inner, inner);
    for (int house = 0; house < 12; ++house) {
        // fromPolar measures angles counter-clockwise from three o'clock, so house 3 at 90 degrees
        // points straight up. Each drawn line joins the inner ring's point to the outer ring's
        // point at the same angle.
        const QLineF spoke = QLineF::fromPolar(outer, house * 30.0).translated(centre);
        const QLineF hub = QLineF::fromPolar(inner, house * 30.0).translated(centre);
        painter.drawLine(hub.p2(), spoke.p2());
    }
}

}  // namespace talvorin
