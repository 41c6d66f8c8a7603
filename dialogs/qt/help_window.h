// The help window HelpX (one help text of the program folder, opened anew for every request) and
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

class HelpX : public QWidget {
    Q_OBJECT

  public:
    HelpX(const std::string& helpFileName, const std::string& text, QWidget* parent = nullptr);

    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }

  private:
    QPlainTextEdit* text1_;
    QPushButton* command1_;
};

// Keeps at most one help window open.
class HelpWindowHost {
  public:
    // Closes the open help window and opens `helpFileName` of the program folder in a new one;
    // a file that cannot be read shows its message and no window. Returns the window or nullptr.
    HelpX* ShowHelp(QWidget* parent, const std::string& programFolder,
                    std::string_view helpFileName, Messages& messages);
    void Close();
    HelpX* Window() const { return window_.data(); }

  private:
    QPointer<HelpX> window_;
};

class About : public QWidget {
    Q_OBJECT

  public:
    explicit About(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace talvorin
