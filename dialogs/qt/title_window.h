// The greeting window that start-up shows when option 48 is 1: the program's name, its version,
// our notices and a "CONTINUE" button that closes it.
#pragma once

#include <QDialog>

class QPushButton;

namespace talvorin {

class TITLE : public QDialog {
    Q_OBJECT

  public:
    explicit TITLE(QWidget* parent = nullptr);

    QPushButton* cmdOK() const { return cmdOK_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace talvorin
