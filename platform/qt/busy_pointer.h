// The busy (hourglass) pointer over the whole application while a long step runs.
#pragma once

#include <QApplication>

namespace talvorin {

// Shows the busy pointer for the life of the object; nested ones stack and unwind in order.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace talvorin
