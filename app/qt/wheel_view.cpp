/*
 * Draws the chart wheel from the application's current state on each paint event, sized to the
 * widget. A resize updates the StartScale setting, which the next paint passes to PaintChart.
 */
#include "app/qt/wheel_view.h"

#include <QPainter>
#include <QResizeEvent>

#include "app/application.h"
#include "display/print_chart.h"
#include "display/wheel.h"
#include "platform/qt/painter_surface.h"

namespace talvorin {

WheelView::WheelView(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
    // The paint covers every pixel, so Qt does not erase the background first. StrongFocus lets
    // the wheel take the keyboard focus from FocusMainWindow.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void WheelView::paintEvent(QPaintEvent*) {
    const ApplicationState& s = app_.state();
    QPainter painter(this);
    PainterSurface surface(painter, QRectF(rect()));
    // The white-background variant of the options is used only while printing sets
    // whiteBackground_.
    const ProgramOptions white = whiteBackground_ ? WhiteBackgroundOptions(s.Options) : s.Options;
    const WheelContext context{s.Chart,
                               s.Wheel,
                               white,
                               s.Tables,
                               s.Settings.TypeChart,
                               s.Settings.StartScale,
                               static_cast<double>(width()),
                               static_cast<double>(height())};
    PaintChart(surface, context);
}

void WheelView::resizeEvent(QResizeEvent* event) {
    IniSettings& settings = app_.state().Settings;
    // The new scale comes from the new size and the previous scale.
    settings.StartScale =
        StartScaleFor(event->size().width(), event->size().height(), settings.StartScale);
    QWidget::resizeEvent(event);
}

}  // namespace talvorin
