/*
 * Provides the platform services over Qt: message boxes and the save dialog, modal to an optional
 * parent; application fonts kept by path so they can be removed; a locale's date, time, decimal
 * and month conventions; the UTC clock; and a per-user lock file that keeps a second copy from
 * starting. Every box and dialog holds a ReturnFocusAfterModal for its whole life. After
 * StopShowing, no box is built at all.
 */
#include "platform/qt/qt_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/qt/modal_focus.h"
#include "platform/qt/painter_surface.h"
#include "platform/regional_format.h"

namespace talvorin {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessages::Show(const Message& message) {
    if (stopped_) {
        // With boxes stopped, the title and the text are written to standard error as one line.
        std::fprintf(stderr, "%s %s\n", message.title.c_str(), message.text.c_str());
        return;
    }
    // Constructed before the box, so it is destroyed after the box has closed.
    const ReturnFocusAfterModal focus;
    QMessageBox box(IconOf(message.icon), Q(message.title), Q(message.text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

Messages::Answer QtMessages::AskYesNoCancel(const Message& message, int defaultButton) {
    if (stopped_) return Answer::Cancel;
    const ReturnFocusAfterModal focus;
    QMessageBox box(IconOf(message.icon), Q(message.title), Q(message.text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // 2 selects No, 3 selects Cancel, and any other value selects Yes.
    box.setDefaultButton(defaultButton == 2   ? QMessageBox::No
                         : defaultButton == 3 ? QMessageBox::Cancel
                                              : QMessageBox::Yes);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Any other result, such as a box closed by Escape or its close box, counts as Cancel.
        default:
            return Answer::Cancel;
    }
}

std::optional<std::string> QtFileDialogs::SaveFileName(const std::string& title,
                                                       const std::string& filter,
                                                       const std::string& defaultExtension,
                                                       const std::string& startFolder,
                                                       const std::string& defaultName) {
    const ReturnFocusAfterModal focus;
    QFileDialog dialog(parent_, Q(title), Q(startFolder), Q(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is given without a dot; Qt adds it when the typed name has none.
    dialog.setDefaultSuffix(Q(defaultExtension));
    if (!defaultName.empty()) dialog.selectFile(Q(defaultName));
    // A rejected dialog, or one accepted with no file, counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first().toStdString();
}

bool QtFonts::Register(const std::string& path) {
    const int id = AddApplicationFontFile(path);
    if (id < 0) return false;
    // The id is kept by path because removal needs the id. Unregister on a path that was never
    // registered does nothing.
    ids_[path] = id;
    return true;
}

void QtFonts::Unregister(const std::string& path) {
    const auto found = ids_.find(path);
    if (found == ids_.end()) return;
    QFontDatabase::removeApplicationFont(found->second);
    ids_.erase(found);
}

RegionalSettings QtRegional::Read() const {
    RegionalSettings settings;
    settings.DateOrder =
        DateOrderFromPattern(locale_.dateFormat(QLocale::ShortFormat).toStdString());
    settings.Clock24 = Clock24FromPattern(locale_.timeFormat(QLocale::ShortFormat).toStdString());
    const QString point = locale_.decimalPoint();
    // The number text of the program is single-byte; a separator outside ASCII stays '.'.
    if (point.size() == 1 && point.at(0).unicode() < 128) {
        settings.DecimalSeparator = point.at(0).toLatin1();
    }
    for (int month = 1; month <= 12; ++month) {
        // MonthNames is filled at indexes 1 to 12; index 0 is left as RegionalSettings made it.
        settings.MonthNames[static_cast<std::size_t>(month)] =
            locale_.monthName(month, QLocale::ShortFormat).toStdString();
    }
    return settings;
}

std::string QtRegional::TimeText(const LocalDateTime& t, bool withSeconds) const {
    const std::string shortPattern = locale_.timeFormat(QLocale::ShortFormat).toStdString();
    // Both forms start from the locale's short time pattern.
    const std::string pattern =
        withSeconds ? PatternWithSeconds(shortPattern) : PatternWithoutSeconds(shortPattern);
    return locale_.toString(QTime(t.hour, t.minute, t.second), Q(pattern)).toStdString();
}

LocalDateTime QtClock::NowUtc() const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    // Every field comes from the UTC moment, not from local time.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtSingleInstance::DefaultLockPath() {
    // The lock belongs to the user's session, not to the program folder: a folder shared by
    // several users, or one that is read-only, must not let one user's copy stop another's.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        // A folder of this user's own in the temporary folder, readable by no one else.
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("talvorin-%1").arg(::getuid()));
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    return QDir(folder).filePath("talvorin.lock").toStdString();
}

QtSingleInstance::QtSingleInstance(const std::string& lockPath)
    : lock_(std::make_unique<QLockFile>(Q(lockPath))) {
    // Only a lock whose process has ended is stale, however long the first copy runs.
    lock_->setStaleLockTime(0);
}

bool QtSingleInstance::Claim() {
    // A lock this object already holds is claimed again without touching the file.
    if (lock_->isLocked()) return true;
    // A timeout of zero means tryLock does not wait for the other copy to exit.
    if (lock_->tryLock(0)) return true;
    // Only a lock held by another copy refuses the start; a lock that cannot be made at all (an
    // unwritable folder) must not keep the program from running.
    return lock_->error() != QLockFile::LockFailedError;
}

}  // namespace talvorin
