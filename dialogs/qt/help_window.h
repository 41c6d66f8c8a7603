// The help window (one help text of the program folder, opened anew for every request) and
// the About window (the program's name drawn with a shadow, its version and our notices; a click
// anywhere closes it). Both are modeless.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/services.h"

class QPlainTextEdit;
class QPushButton;

namespace talvorin {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    HelpWindow(const std::string& helpFileName, const std::string& text, QWidget* parent = nullptr);

    QPlainTextEdit* helpText() const { return helpText_; }
    QPushButton* quitButton() const { return quitButton_; }

  private:
    QPlainTextEdit* helpText_;
    QPushButton* quitButton_;
};

// Keeps at most one help window open.
class HelpWindowHost {
  public:
    // Closes the open help window and opens `helpFileName` of the program folder in a new one;
    // a file that cannot be read shows its message and no window. Returns the window or nullptr.
    HelpWindow* ShowHelp(QWidget* parent, const std::string& programFolder,
                         std::string_view helpFileName, Messages& messages);
    void Close();
    HelpWindow* Window() const { return window_.data(); }

  private:
    QPointer<HelpWindow> window_;
};

class AboutWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace talvorin
