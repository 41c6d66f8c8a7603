// The aspect window: the aspects and parallels of the chart as glyph triples in the
// DAZEDO face, a snapshot taken when it opens. The main window owns one AspectWindowHost and
// calls Show for the "&Aspects" command and Close after every cast.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <string>

#include "common/tables.h"
#include "display/wheel.h"
#include "engine/chart_state.h"

namespace talvorin {

class AspectWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AspectWindow(QWidget* parent = nullptr);
    // The list text (lines ended by CR LF, as the list is built).
    void SetListText(const std::string& text);
    QString ListText() const;
    QPlainTextEdit* listView() const { return listView_; }

  private:
    QPlainTextEdit* listView_;
};

class AspectWindowHost {
  public:
    // The "&Aspects" command: closes the window if it is open, then opens it anew with the list
    // of `chart`, reading the orbs afresh from `orbFile` into `orbs` (which keeps its values when
    // the file cannot be read). Returns the orb file's error message, or "".
    std::string Show(QWidget* parent, const ChartState& chart, const WheelState& wheel,
                     const std::string& orbFile, OrbTable& orbs);
    // After every cast: the list never shows an old chart.
    void Close();
    bool IsOpen() const { return !window_.isNull() && window_->isVisible(); }
    AspectWindow* Window() const { return window_.data(); }

  private:
    QPointer<AspectWindow> window_;
};

}  // namespace talvorin
