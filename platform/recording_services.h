// Test doubles of the platform services: they record what the program asked for and answer from
// queues, so a window or a start-up sequence can run without a user or a system behind it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/services.h"

namespace talvorin {

// Lists every box shown (questions included) and answers questions from a queue; an empty queue
// answers with the question's default button.
class RecordingMessages : public Messages {
  public:
    std::vector<Message> shown;
    std::deque<Answer> answers;

    void Show(const Message& message) override;
    Answer AskYesNoCancel(const Message& message, int defaultButton) override;
};

class RecordingFileDialogs : public FileDialogs {
  public:
    struct Request {
        std::string title, filter, defaultExtension, startFolder, defaultName;
    };
    std::vector<Request> requests;
    // Answers in order; an empty queue answers "cancelled".
    std::deque<std::optional<std::string>> answers;

    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& defaultExtension,
                                            const std::string& startFolder,
                                            const std::string& defaultName = "") override;
};

class RecordingFonts : public Fonts {
  public:
    std::vector<std::string> registered;  // currently registered paths
    std::vector<std::string> log;         // "+path" for each Register, "-path" for Unregister
    bool registerSucceeds = true;

    bool Register(const std::string& path) override;
    void Unregister(const std::string& path) override;
};

// Fixed conventions; the time text follows `timePattern` (see FormatTime).
class FixedRegional : public Regional {
  public:
    RegionalSettings settings;
    std::string timePattern = "h:mm:ss AP";

    RegionalSettings Read() const override { return settings; }
    std::string TimeText(const LocalDateTime& t, bool withSeconds) const override;
};

// A clock that shows the moment it was set to (Universal Time).
class FixedClock : public Clock {
  public:
    LocalDateTime now;

    FixedClock() = default;
    explicit FixedClock(const LocalDateTime& moment) : now(moment) {}
    LocalDateTime NowUtc() const override { return now; }
};

class RecordingSingleInstance : public SingleInstance {
  public:
    bool anotherCopyRunning = false;
    int claims = 0;

    bool Claim() override;
};

// Counts jobs and pages and draws every page on the surface the test hands it.
class RecordingPrinter : public Printer {
  public:
    explicit RecordingPrinter(Surface* pageSurface) : surface_(pageSurface) {}

    std::vector<std::string> documents;  // names of the jobs begun
    int pages = 0;                       // pages of the last job
    bool inJob = false;
    std::optional<Message> endMessage;  // what End() returns
    PageSize page;                      // what PrintablePage() returns
    struct Picture {
        std::size_t bytes = 0;
        double left = 0, top = 0, width = 0, height = 0;
    };
    std::vector<Picture> pictures;  // drawn by DrawPicture

    Surface* Begin(const std::string& documentName) override;
    void NewPage() override;
    std::optional<Message> End() override;
    std::string LastError() const override;
    PageSize PrintablePage() const override { return page; }
    bool DrawPicture(const std::string& png, double left, double top, double width,
                     double height) override;

  private:
    Surface* surface_;
};

}  // namespace talvorin
