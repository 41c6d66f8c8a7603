// The two text editors of the program files: OptionsEditor edits OPTIONS.OPT (Save reloads the
// table and tells the main window), OrbFileEditor edits the current orb file. Both are modeless and
// hold the text only while they are open.
#pragma once

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <string>

#include "common/tables.h"
#include "platform/services.h"

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;

namespace talvorin {

// The editing area and the text codec that the two editors share: the file's bytes come back
// unchanged when the text is saved unchanged, whatever their encoding.
class FileTextEditor : public QWidget {
    Q_OBJECT

  public:
    QPlainTextEdit* txtContent() const { return txtContent_; }
    QPushButton* btnSave() const { return btnSave_; }
    QPushButton* btnQuit() const { return btnQuit_; }

    // The text box's text as the editor hands it to the file writer.
    std::string EditorText() const;
    // Replaces the text box's text by `text` (lines ended by CR LF).
    void SetEditorText(const std::string& text);

  protected:
    FileTextEditor(Messages& messages, QWidget* parent);
    // Adds the buttons in the order given to the button row below the text.
    void AddButtons(std::initializer_list<QPushButton*> buttons);
    // Reads `path` into the text box; false (and the text box untouched) when it cannot be read.
    bool LoadFile(const std::string& path);

    Messages& messages_;

  private:
    QPlainTextEdit* txtContent_;
    QPushButton* btnSave_;
    QPushButton* btnQuit_;
    QHBoxLayout* buttonRow_;
    bool latin1_ = false;  // the file was not valid UTF-8: its bytes are shown one per character
};

class OptionsEditor : public FileTextEditor {
    Q_OBJECT

  public:
    // `saved` runs after a Save has reloaded `options` (the title and the wheel follow it).
    OptionsEditor(std::string programFolder, ProgramOptions& options, Messages& messages,
                  std::function<void()> saved, QWidget* parent = nullptr);

    QPushButton* cmdRestoreDefault() const { return cmdRestoreDefault_; }

    // Reads OPTIONS.OPT into the text box; false when it cannot be read.
    bool LoadOptionsText();

    void SaveOptions();
    // "Restore Default Settings": OPTIONS.OPT from the master copy, shown again.
    void RestoreDefaults();

  private:
    std::string programFolder_;
    ProgramOptions& options_;
    std::function<void()> saved_;
    QPushButton* cmdRestoreDefault_;
};

class OrbFileEditor : public FileTextEditor {
    Q_OBJECT

  public:
    OrbFileEditor(std::string orbFile, Messages& messages, QWidget* parent = nullptr);

    // Reads the orb file into the text box; false when it cannot be read.
    bool LoadOrbText();

    void SaveOrbs();

  private:
    std::string orbFile_;
};

}  // namespace talvorin
