// The window "Data To Be Printed": the text of PRNTFILE.XXX for the user to edit, printed on the
// system's printer in a fixed-pitch face with option 49 lines a page.
#pragma once

#include <QWidget>
#include <string>

#include "common/tables.h"
#include "platform/printer.h"
#include "platform/services.h"

class QPlainTextEdit;
class QPushButton;

namespace talvorin {

struct PrintFileContext {
    const std::string& programFolder;
    const ProgramOptions& options;
    Messages& messages;
    Printer& printer;
};

// "Courier New" where it is installed, else the system's fixed-pitch face.
std::string InstalledPrintTextFace();

class PrintFileWindow : public QWidget {
    Q_OBJECT

  public:
    explicit PrintFileWindow(const PrintFileContext& context, QWidget* parent = nullptr);

    // Reads PRNTFILE.XXX into the text box; false (and the message shown) when it cannot.
    bool Load();
    // Writes the edited text back to PRNTFILE.XXX and prints it; the window closes unless the
    // file could not be written (the edits then stay).
    void SaveAndPrint();

    QPlainTextEdit* txtContent() const { return txtContent_; }
    QPushButton* btnPrint() const { return btnPrint_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    bool LongLinesFlag() const { return longLines_; }

  private:
    PrintFileContext context_;
    QPlainTextEdit* txtContent_ = nullptr;
    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    bool longLines_ = false;
};

}  // namespace talvorin
