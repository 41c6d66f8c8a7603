/*
 * Builds the shared text-editing window and its two file editors. FileTextEditor owns the text box
 * and the button row. Each subclass passes its own button order to AddButtons and connects Save to
 * its own slot; Quit is already wired to close. Text enters the box through SetEditorText, which
 * picks UTF-8 or Latin-1 and records the choice in latin1_. EditorText encodes with that same
 * codec, so a load should come before a save for the written bytes to match the file's encoding.
 * Save and restore failures are reported through the shared Messages object.
 */
#include "dialogs/qt/editor_windows.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"

namespace talvorin {

namespace {

// One fixed message covers both failing steps of a restore, so the user gets no detail about which
// step failed.
const Message RestoreFailed{"Error in operation. Cannot do what is requested.", "Warning!",
                            MessageIcon::Information};

// Wraps the writer's error text in an exclamation-icon warning.
Message SaveFailed(const std::string& error) {
    return {"The file was not saved: " + error, "Warning!", MessageIcon::Exclamation};
}

}  // namespace

FileTextEditor::FileTextEditor(Messages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      txtContent_(new QPlainTextEdit),
      btnSave_(new QPushButton("Save")),
      btnQuit_(new QPushButton("Quit")),
      buttonRow_(new QHBoxLayout) {
    // Qt deletes the widget after it closes, so a plain pointer to it held elsewhere dangles once
    // the user quits.
    setAttribute(Qt::WA_DeleteOnClose);
    txtContent_->setObjectName("txtContent");
    btnSave_->setObjectName("btnSave");
    btnQuit_->setObjectName("btnQuit");
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    txtContent_->setFont(font);
    txtContent_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtContent_);
    layout->addLayout(buttonRow_);
    connect(btnQuit_, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 520);
}

void FileTextEditor::AddButtons(std::initializer_list<QPushButton*> buttons) {
    buttonRow_->addStretch();
    for (QPushButton* button : buttons) buttonRow_->addWidget(button);
}

std::string FileTextEditor::EditorText() const {
    const QString text = txtContent_->toPlainText();
    // Encodes with the codec chosen at load, so a file read as Latin-1 is written back one byte
    // per character rather than as multi-byte UTF-8.
    const QByteArray bytes = latin1_ ? text.toLatin1() : text.toUtf8();
    return bytes.toStdString();
}

void FileTextEditor::SetEditorText(const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString shown = utf8.decode(bytes);
    // Any invalid UTF-8 sequence switches the whole text to Latin-1, which maps every byte to one
    // character. For example, a lone byte 0xE9 is invalid UTF-8 and shows as é.
    latin1_ = utf8.hasError();
    if (latin1_) shown = QString::fromLatin1(bytes);
    // The box holds LF-only line ends, and EditorText returns them that way; CR LF is not
    // restored.
    shown.replace("\r\n", "\n");
    txtContent_->setPlainText(shown);
}

bool FileTextEditor::LoadFile(const std::string& path) {
    FileText file = EditorTextOfFile(path);
    // Returns before SetEditorText on a read failure, so the box and latin1_ keep their previous
    // state.
    if (!file.ok()) return false;
    SetEditorText(file.content);
    return true;
}

OptionsEditor::OptionsEditor(std::string programFolder, ProgramOptions& options, Messages& messages,
                             std::function<void()> saved, QWidget* parent)
    : FileTextEditor(messages, parent),
      programFolder_(std::move(programFolder)),
      options_(options),
      saved_(std::move(saved)),
      cmdRestoreDefault_(new QPushButton("Restore Default Settings")) {
    setObjectName("Options");
    setWindowTitle(QString("Edit: ") + OptionsFileName);
    cmdRestoreDefault_->setObjectName("cmdRestoreDefault");
    AddButtons({cmdRestoreDefault_, btnQuit(), btnSave()});
    connect(btnSave(), &QPushButton::clicked, this, &OptionsEditor::SaveOptions);
    connect(cmdRestoreDefault_, &QPushButton::clicked, this, &OptionsEditor::RestoreDefaults);
}

bool OptionsEditor::LoadOptionsText() {
    return LoadFile(JoinPath(programFolder_, OptionsFileName));
}

void OptionsEditor::SaveOptions() {
    // SaveOptionsText receives the options table as well as the text; a non-empty result is the
    // error text shown to the user.
    const std::string error = SaveOptionsText(programFolder_, EditorText(), options_);
    if (!error.empty()) messages_.Show(SaveFailed(error));
    // The file may have been written even when reading it back failed: the table is what it holds.
    if (saved_) saved_();
}

void OptionsEditor::RestoreDefaults() {
    // Short-circuit: the text is reloaded only when the restore returned no error, and either
    // failure shows the same message.
    if (!RestoreDefaultOptions(programFolder_).empty() || !LoadOptionsText()) {
        messages_.Show(RestoreFailed);
    }
}

OrbFileEditor::OrbFileEditor(std::string orbFile, Messages& messages, QWidget* parent)
    : FileTextEditor(messages, parent), orbFile_(std::move(orbFile)) {
    setObjectName("OrbsEdit");
    setWindowTitle(QString::fromStdString("Edit: " + orbFile_));
    AddButtons({btnQuit(), btnSave()});
    connect(btnSave(), &QPushButton::clicked, this, &OrbFileEditor::SaveOrbs);
}

bool OrbFileEditor::LoadOrbText() {
    return LoadFile(orbFile_);
}

void OrbFileEditor::SaveOrbs() {
    const std::string error = SaveOrbText(orbFile_, EditorText());
    if (!error.empty()) messages_.Show(SaveFailed(error));
}

}  // namespace talvorin
