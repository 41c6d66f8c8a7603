// The main window's drawing area: paints the wheel of the current chart and keeps StartScale
// in step with its shape.
#pragma once

#include <QWidget>

namespace talvorin {

class Application;

class WheelView : public QWidget {
    Q_OBJECT

  public:
    explicit WheelView(Application& app, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Application& app_;
};

}  // namespace talvorin
