// The file chooser "Select a File": a drive list (on this system one entry, the root), a folder
// list and a file list filtered by the caller's pattern. The caller sets the pattern and
// SelectedFile, shows it modally and reads SelectedFile afterwards: the chosen file's path, the
// value it gave (Select with no file chosen) or "" (Cancel).
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace talvorin {

class SelectFileDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SelectFileDialog(const std::string& startFolder, QWidget* parent = nullptr);

    std::string SelectedFile;

    // The file list's pattern ("*.ORB"); the list is filled again.
    void SetPattern(const std::string& pattern);
    // Shows `folder` in the folder and file lists.
    void SetFolder(const std::string& folder);
    // Chooses the file list's entry for `currentFile` in advance (else its first entry).
    void PreselectFile(const std::string& currentFile);
    const std::string& Folder() const { return folder_; }

    QComboBox* drvList() const { return drvList_; }
    QListWidget* dirList() const { return dirList_; }
    QListWidget* filList() const { return filList_; }
    QPushButton* cmdSelect() const { return cmdSelect_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    // "Select": the chosen file's path (else SelectedFile as it was), and the window closes.
    void SelectChosenFile();
    // Closing the window (Esc, its close box) is Cancel.
    void reject() override;

  private:
    void FillFolderList();
    void FillFileList();
    // Opens the folder of the entry, or the parent folder for "..".
    void OpenFolderEntry(QListWidgetItem* item);

    std::string folder_;
    std::string pattern_ = "*";
    QComboBox* drvList_;
    QLabel* folderPath_;
    QListWidget* dirList_;
    QListWidget* filList_;
    QPushButton* cmdSelect_;
    QPushButton* cmdCancel_;
};

}  // namespace talvorin
