/*
 * Test doubles that keep each request in public members. They answer from queues the test fills
 * beforehand, and fall back to a fixed answer when a queue is empty.
 */
#include "platform/recording_services.h"

#include <algorithm>

#include "platform/regional_format.h"

namespace talvorin {

void RecordingMessages::Show(const Message& message) {
    shown.push_back(message);
}

Messages::Answer RecordingMessages::AskYesNoCancel(const Message& message, int defaultButton) {
    shown.push_back(message);
    if (answers.empty()) {
        // Maps the default button as QtMessages does: 2 is No, 3 is Cancel, any other value is
        // Yes.
        return defaultButton == 2 ? Answer::No : defaultButton == 3 ? Answer::Cancel : Answer::Yes;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> RecordingFileDialogs::SaveFileName(const std::string& title,
                                                              const std::string& filter,
                                                              const std::string& defaultExtension,
                                                              const std::string& startFolder,
                                                              const std::string& defaultName) {
    // Recorded before answering, so a cancelled request is listed too.
    requests.push_back({title, filter, defaultExtension, startFolder, defaultName});
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

bool RecordingFonts::Register(const std::string& path) {
    log.push_back("+" + path);
    // The attempt is logged even when registration is set to fail.
    if (!registerSucceeds) return false;
    registered.push_back(path);
    return true;
}

void RecordingFonts::Unregister(const std::string& path) {
    log.push_back("-" + path);
    const auto found = std::find(registered.begin(), registered.end(), path);
    // Removes only one occurrence; an unknown path only adds a log entry.
    if (found != registered.end()) registered.erase(found);
}

std::string FixedRegional::TimeText(const LocalDateTime& t, bool withSeconds) const {
    const std::string pattern =
        withSeconds ? PatternWithSeconds(timePattern) : PatternWithoutSeconds(timePattern);
    // Goes through the same pattern helpers as QtRegional, but with no locale.
    return FormatTime(t.hour, t.minute, t.second, pattern);
}

bool RecordingSingleInstance::Claim() {
    ++claims;
    return !anotherCopyRunning;
}

Surface* RecordingPrinter::Begin(const std::string& documentName) {
    documents.push_back(documentName);
    // Each job starts at page 1. Without a surface, Begin returns null and opens no job, so
    // NewPage does nothing and DrawPicture returns false.
    pages = 1;
    inJob = surface_ != nullptr;
    return surface_;
}

void RecordingPrinter::NewPage() {
    if (inJob) ++pages;
}

std::optional<Message> RecordingPrinter::End() {
    inJob = false;
    return endMessage;
}

bool RecordingPrinter::DrawPicture(const std::string& png, double left, double top, double width,
                                   double height) {
    // Only the picture's byte count is kept, not its content, and an empty PNG is refused.
    if (!inJob || png.empty()) return false;
    pictures.push_back({png.size(), left, top, width, height});
    return true;
}

std::string RecordingPrinter::LastError() const {
    // The error depends only on whether a surface was handed in.
    return surface_ ? "" : "No printer.";
}

}  // namespace talvorin
