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

    // Set while the window's image is taken for printing: the wheel on a white background.
    void SetWhiteBackground(bool white) { whiteBackground_ = white; }
    bool WhiteBackground() const { return whiteBackground_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Application& app_;
    bool whiteBackground_ = false;
};

}  // namespace talvorin
