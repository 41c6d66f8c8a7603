// The platform services on Qt: message boxes, the file-save dialog, application fonts, the
// system's regional conventions, the clock and the single-instance lock.
#pragma once

#include <QLocale>
#include <QLockFile>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

namespace talvorin {

class QtMessages : public Messages {
  public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Show(const Message& message) override;
    Answer AskYesNoCancel(const Message& message, int defaultButton) override;
    // From now on no box is shown: the program is ending on the system's request, and a box
    // would hold it up. Messages go to standard error; questions are answered Cancel.
    void StopShowing() { stopped_ = true; }

  private:
    QPointer<QWidget> parent_;
    bool stopped_ = false;
};

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& defaultExtension,
                                            const std::string& startFolder,
                                            const std::string& defaultName = "") override;

  private:
    QPointer<QWidget> parent_;
};

// Font files added to the application's font database for the run.
class QtFonts : public Fonts {
  public:
    bool Register(const std::string& path) override;
    void Unregister(const std::string& path) override;

  private:
    std::map<std::string, int> ids_;
};

// The conventions of a locale, the system's by default.
class QtRegional : public Regional {
  public:
    explicit QtRegional(const QLocale& locale = QLocale::system()) : locale_(locale) {}

    RegionalSettings Read() const override;
    std::string TimeText(const LocalDateTime& t, bool withSeconds) const override;

  private:
    QLocale locale_;
};

class QtClock : public Clock {
  public:
    LocalDateTime NowUtc() const override;
};

// A lock file held for the life of the process. A second process (or a second object) that asks
// for the same file is refused while the first holds it; a lock left by a process that died is
// taken over. Where no lock file can be made at all, every copy may run.
class QtSingleInstance : public SingleInstance {
  public:
    // The user's runtime folder joined with "talvorin.lock", or in the temporary folder a lock
    // named for the user ("talvorin-UID.lock"): one copy per user.
    static std::string DefaultLockPath();

    explicit QtSingleInstance(const std::string& lockPath = DefaultLockPath());
    bool Claim() override;

  private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace talvorin
