// The keyboard goes back to the window that was active when a modal window opened, once it
// closes. A window manager does this by itself; on a bare X server nothing does, and the menu keys
// of that window would do nothing until it is clicked.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace talvorin {

class ReturnFocusAfterModal {
  public:
    ReturnFocusAfterModal() : window_(QApplication::activeWindow()) {}
    ~ReturnFocusAfterModal() {
        if (!window_.isNull() && window_->isVisible()) window_->activateWindow();
    }
    ReturnFocusAfterModal(const ReturnFocusAfterModal&) = delete;
    ReturnFocusAfterModal& operator=(const ReturnFocusAfterModal&) = delete;

  private:
    QPointer<QWidget> window_;
};

}  // namespace talvorin
