// Esc leaves a window that only shows something, as it leaves the program's dialogs.
#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace talvorin {

inline void CloseOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace talvorin
