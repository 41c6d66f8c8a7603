/*
 * Runs a modal file chooser with three lists. SetFolder normalises the folder, falling back to the
 * root when it does not exist, then refills the folder list and the file list; SetPattern refills
 * only the files. Activating a folder entry moves down or up and calls SetFolder again. Select or
 * a double click on a file stores the joined path in SelectedFile and accepts, while every way of
 * rejecting clears it.
 */
#include "dialogs/qt/select_file.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "dialogs/file_chooser.h"

namespace talvorin {

namespace {

// The one drive of this system: the root of the file tree.
constexpr const char* RootDrive = "/";
// Listed above the subfolders except at the root; OpenFolderEntry treats it as cdUp.
constexpr const char* ParentEntry = "..";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

SelectFileDialog::SelectFileDialog(const std::string& startFolder, QWidget* parent)
    : QDialog(parent),
      drvList_(new QComboBox),
      folderPath_(new QLabel),
      dirList_(new QListWidget),
      filList_(new QListWidget),
      cmdSelect_(new QPushButton("Select")),
      cmdCancel_(new QPushButton("Cancel")) {
    setObjectName("SelectFIle");
    setWindowTitle("Select a File");
    setModal(true);
    drvList_->setObjectName("drvList");
    dirList_->setObjectName("dirList");
    filList_->setObjectName("filList");
    cmdSelect_->setObjectName("cmdSelect");
    cmdCancel_->setObjectName("cmdCancel");
    // The drive box holds only the root, and choosing it jumps there.
    drvList_->addItem(RootDrive);
    folderPath_->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Files:"), 0, 0);
    grid->addWidget(filList_, 1, 0, 3, 1);
    grid->addWidget(new QLabel("Folders:"), 0, 1);
    grid->addWidget(folderPath_, 1, 1);
    grid->addWidget(dirList_, 2, 1);
    grid->addWidget(drvList_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect_);
    buttons->addWidget(cmdCancel_);
    grid->addLayout(buttons, 4, 0, 1, 2);
    cmdSelect_->setDefault(true);

    connect(cmdSelect_, &QPushButton::clicked, this, &SelectFileDialog::SelectChosenFile);
    connect(cmdCancel_, &QPushButton::clicked, this, &SelectFileDialog::reject);
    // The lambda drops the clicked item; SelectChosenFile works from the current item instead.
    connect(filList_, &QListWidget::itemDoubleClicked, this, [this] { SelectChosenFile(); });
    connect(dirList_, &QListWidget::itemActivated, this, &SelectFileDialog::OpenFolderEntry);
    // A change of drive shows that drive's folder: the root, the only one.
    connect(drvList_, &QComboBox::activated, this,
            [this](int index) { SetFolder(drvList_->itemText(index).toStdString()); });
    SetFolder(startFolder);
    resize(520, 360);
}

void SelectFileDialog::SetPattern(const std::string& pattern) {
    pattern_ = pattern;
    FillFileList();
}

void SelectFileDialog::SetFolder(const std::string& folder) {
    QDir dir(Q(folder));
    // A missing folder falls back to the root, so the lists are never filled from a path that does
    // not exist.
    if (!dir.exists()) dir = QDir(RootDrive);
    // cleanPath removes "." and ".." steps and doubled separators, so /a/b/../c is stored as /a/c.
    folder_ = QDir::cleanPath(dir.absolutePath()).toStdString();
    folderPath_->setText(Q(folder_));
    FillFolderList();
    FillFileList();
}

void SelectFileDialog::FillFolderList() {
    dirList_->clear();
    const QDir dir(Q(folder_));
    // The parent entry is left out at the root, where there is no folder above.
    if (!dir.isRoot()) dirList_->addItem(ParentEntry);
    // Subfolders are sorted by name; the system's own "." and ".." are excluded, and only the
    // entry added above remains.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        dirList_->addItem(name);
    }
}

void SelectFileDialog::FillFileList() {
    filList_->clear();
    std::vector<std::string> names;
    // Hidden files are listed too; filtering by pattern_ is done by FileListEntries.
    for (const QString& name : QDir(Q(folder_)).entryList(QDir::Files | QDir::Hidden)) {
        names.push_back(name.toStdString());
    }
    for (const std::string& name : FileListEntries(std::move(names), pattern_)) {
        filList_->addItem(Q(name));
    }
}

void SelectFileDialog::PreselectFile(const std::string& currentFile) {
    std::vector<std::string> entries;
    for (int i = 0; i < filList_->count(); ++i)
        entries.push_back(filList_->item(i)->text().toStdString());
    // A negative index means no entry was chosen, and the list's current row is left as it is.
    const int chosen = PreselectedEntry(entries, currentFile);
    if (chosen >= 0) filList_->setCurrentRow(chosen);
}

void SelectFileDialog::OpenFolderEntry(QListWidgetItem* item) {
    const QString name = item->text();
    QDir dir(Q(folder_));
    // cd and cdUp return false when the folder cannot be entered, and the lists then stay as they
    // are.
    if (name == ParentEntry ? dir.cdUp() : dir.cd(name))
        SetFolder(dir.absolutePath().toStdString());
}

void SelectFileDialog::SelectChosenFile() {
    const QListWidgetItem* chosen = filList_->currentItem();
    // The item must be both current and selected; otherwise SelectedFile keeps the caller's value,
    // and the dialog still accepts.
    if (chosen != nullptr && chosen->isSelected()) {
        SelectedFile = SelectedFilePath(folder_, chosen->text().toStdString());
    }
    accept();
}

void SelectFileDialog::reject() {
    // Clearing before QDialog::reject means Esc, the close box and Cancel all leave SelectedFile
    // empty.
    SelectedFile.clear();
    QDialog::reject();
}

}  // namespace talvorin
