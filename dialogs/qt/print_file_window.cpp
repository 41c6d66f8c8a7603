/*
 * Shows the print file for the user to edit and sends it to the printer. Load should run before
 * the window is shown: it fills the text box and records the long-lines flag, which later chooses
 * the point size. SaveAndPrint first writes the edited text to the file, then prints those same
 * bytes, so the printed pages match the file on disk.
 */
#include "dialogs/qt/print_file_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/text_printing.h"
#include "platform/qt/busy_pointer.h"

namespace talvorin {

std::string InstalledPrintTextFace() {
    // Uses PrintTextFace only if the font database lists it; otherwise the system's fixed-pitch
    // family keeps the columns aligned.
    if (QFontDatabase::families().contains(PrintTextFace)) return PrintTextFace;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString();
}

PrintFileWindow::PrintFileWindow(const PrintFileContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context) {
    setObjectName("PrntFile");
    setWindowTitle(PrintWindowCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    txtContent_ = new QPlainTextEdit(this);
    txtContent_->setObjectName("txtContent");
    txtContent_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QString::fromStdString(InstalledPrintTextFace()));
    font.setStyleHint(QFont::TypeWriter);
    txtContent_->setFont(font);
    btnPrint_ = new QPushButton("Print", this);
    btnPrint_->setObjectName("btnPrint");
    btnCancel_ = new QPushButton("Cancel", this);
    btnCancel_->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(PrintWindowHint, this));
    buttons->addStretch();
    buttons->addWidget(btnPrint_);
    buttons->addWidget(btnCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtContent_);
    layout->addLayout(buttons);
    resize(700, 500);
    connect(btnPrint_, &QPushButton::clicked, this, &PrintFileWindow::SaveAndPrint);
    connect(btnCancel_, &QPushButton::clicked, this, &QWidget::close);
}

bool PrintFileWindow::Load() {
    std::string error;
    const std::optional<PrintFileContent> content =
        LoadPrintFile(context_.programFolder, context_.options, error);
    if (!content) {
        // LoadPrintFile fills error on failure, and the text box is left unfilled.
        context_.messages.Show({error, "Warning!", MessageIcon::Exclamation});
        return false;
    }
    longLines_ = content->LongLinesFlag;
    txtContent_->setPlainText(QString::fromStdString(content->text));
    return true;
}

void PrintFileWindow::SaveAndPrint() {
    std::optional<Message> outcome;
    {
        BusyPointer busy;
        const std::string path = JoinPath(context_.programFolder, PrintFileName);
        // Converts the edited text to file bytes once; the same string is written and then split
        // for printing.
        const std::string bytes = PrintFileBytes(txtContent_->toPlainText().toStdString());
        if (const std::string error = WriteFileAtomically(path, bytes); !error.empty()) {
            outcome = Message{"Nothing was printed: the file " + path + " " + error + ".",
                              "Warning!", MessageIcon::Exclamation};
        } else {
            // What was written is what is printed, line by line.
            outcome = PrintTextLines(context_.printer, PrintWindowCaption, SplitLines(bytes),
                                     context_.options, InstalledPrintTextFace(),
                                     PrintTextPoints(longLines_));
            // Closes only after a successful write. Deletion through WA_DeleteOnClose is deferred,
            // so context_ is still usable for the message below.
            close();
        }
    }
    // Shows either the write error or the printing outcome, after the busy pointer is gone.
    if (outcome) context_.messages.Show(*outcome);
}

}  // namespace talvorin
