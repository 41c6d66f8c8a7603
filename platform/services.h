// The operating-system services the program uses, as small interfaces. The Qt implementations
// live in platform/qt; recording implementations for tests in platform/recording_services.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "common/regional.h"

namespace talvorin {

// Modal message boxes.
class Messages {
  public:
    enum class Answer { Ok, Yes, No, Cancel };
    virtual ~Messages() = default;
    // A box with an OK button.
    virtual void Show(const Message& message) = 0;
    // A Yes/No/Cancel question; defaultButton is 1, 2 or 3 (Yes, No, Cancel).
    virtual Answer AskYesNoCancel(const Message& message, int defaultButton) = 0;
};

// The common file-save dialog.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Returns the chosen path, or nothing when the user cancels. filter is like
    // "Data files (*.DOC)"; the default extension is added to a name without one; an existing
    // file is confirmed before it is chosen; defaultName, when given, is the name offered.
    virtual std::optional<std::string> SaveFileName(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& startFolder,
                                                    const std::string& defaultName = "") = 0;
};

// Fonts registered for the run of the program.
class Fonts {
  public:
    virtual ~Fonts() = default;
    // Registers a font file; returns false on failure (callers ignore it).
    virtual bool Register(const std::string& path) = 0;
    virtual void Unregister(const std::string& path) = 0;
};

// The system's regional conventions.
class Regional {
  public:
    virtual ~Regional() = default;
    virtual RegionalSettings Read() const = 0;
    // The time of day in the regional short time format (hours, minutes and seconds with the
    // AM/PM designator where the region uses one), as the caption clock shows it.
    virtual std::string TimeText(const LocalDateTime& t, bool withSeconds) const = 0;
};

// The present moment, as the system's Universal Time (never the computer's own zone: the program
// shows it at the home place).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime NowUtc() const = 0;
};

// Tells whether another copy of the program is running; the first copy holds the claim for
// as long as it runs.
class SingleInstance {
  public:
    virtual ~SingleInstance() = default;
    // True when this process is the only copy (and now holds the claim).
    virtual bool Claim() = 0;
};

}  // namespace talvorin
