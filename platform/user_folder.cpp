/*
 * Finds and fills the per-user data folder. PrepareUserFolder makes the folder, then passes each
 * regular file of the installed folder to CopyWhenNeeded. That copy step keeps user-owned files
 * already present, skips identical shipped files, and otherwise writes the user copy. The walk
 * stops at the first error and returns its text.
 */
#include "platform/user_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/program_file_names.h"
#include "common/text_file.h"

namespace talvorin {

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Brings one installed file into the user's folder when it is missing there, or when it is a
// shipped file whose content differs.
std::string CopyWhenNeeded(const fs::path& installed, const fs::path& user) {
    const std::string name = installed.filename().string();
    std::error_code error;
    const bool present = fs::exists(user, error);
    // An options or .ORB file already in the user folder is kept even when the installed one
    // differs, while a missing one is still copied.
    if (present && IsUsersOwnFile(name)) return {};
    const FileText source = ReadWholeFile(installed.string());
    if (!source.ok()) return installed.string() + " " + source.error;
    if (present) {
        const FileText current = ReadWholeFile(user.string());
        // An unreadable user copy counts as different and is rewritten.
        if (current.ok() && current.content == source.content) return {};
    }
    const std::string written = WriteFileAtomically(user.string(), source.content);
    return written.empty() ? std::string() : user.string() + " " + written;
}

}  // namespace

std::string UserFolderPath(const std::string& home, const std::string& xdgDataHome) {
    // Only absolute paths count, so a relative XDG_DATA_HOME falls through to HOME.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return JoinPath(xdgDataHome, "talvorin");
    if (!home.empty() && home.front() == '/') return JoinPath(home, ".local/share/talvorin");
    return {};
}

bool IsUsersOwnFile(const std::string& fileName) {
    // The upper-cased name is compared, so "chart.orb" counts as an orb file.
    const std::string name = Upper(fileName);
    return name == OptionsFileName || EndsWith(name, ".ORB");
}

std::string PrepareUserFolder(const std::string& installedFolder, const std::string& userFolder) {
    std::error_code error;
    fs::create_directories(userFolder, error);
    if (error || !fs::is_directory(userFolder, error)) {
        return userFolder + " cannot be made (" + error.message() + ")";
    }
    const std::string unreadable = installedFolder + " cannot be read";
    fs::directory_iterator entry(installedFolder, error);
    // increment(error) sets error instead of throwing. The loop then ends, and the return below
    // reports the folder as unreadable.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code kind;
        // Folders and other non-regular entries are skipped, and so is an entry whose status
        // cannot be read.
        if (!entry->is_regular_file(kind)) continue;
        const fs::path target = fs::path(userFolder) / entry->path().filename();
        if (std::string problem = CopyWhenNeeded(entry->path(), target); !problem.empty()) {
            return problem;
        }
    }
    return error ? unreadable + " (" + error.message() + ")" : std::string();
}

}  // namespace talvorin
