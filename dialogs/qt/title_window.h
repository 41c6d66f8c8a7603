// The greeting window that start-up shows when option 48 is 1: the program's name, its version,
// our notices and a "CONTINUE" button that closes it.
#pragma once

#include <QDialog>

class QPushButton;

namespace talvorin {

class TitleWindow : public QDialog {
    Q_OBJECT

  public:
    explicit TitleWindow(QWidget* parent = nullptr);

    QPushButton* continueButton() const { return continueButton_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* continueButton_ = nullptr;
};

}  // namespace talvorin
