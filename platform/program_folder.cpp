/*
 * Decides which folder the program uses for its files. ProgramFolder finds the executable's
 * folder, trying the link /proc/self/exe first, then argv0 made absolute, and last the working
 * directory. ChooseProgramFolder takes that folder, together with CurrentUserEnvironment's home
 * and XDG data folder, and picks the executable's folder when it holds the master options file.
 * Otherwise it picks a prepared user folder, or the installed defaults with a problem text.
 */
#include "platform/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "common/program_file_names.h"
#include "common/text_file.h"
#include "platform/user_folder.h"

namespace talvorin {

namespace fs = std::filesystem;

std::string FolderOfExecutable(const std::string& executablePath) {
    const fs::path parent = fs::path(executablePath).parent_path();
    // A bare name such as "talvorin" has an empty parent, hence ".".
    return parent.empty() ? std::string(".") : parent.string();
}

std::string ProgramFolder(const std::string& argv0) {
    std::error_code error;
    // With the error-code overloads no filesystem call here throws; each failure moves on to the
    // next fallback.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) return self.parent_path().string();
    if (!argv0.empty()) {
        const fs::path absolute = fs::absolute(argv0, error);
        // lexically_normal strips "." and ".." parts without touching the disk.
        if (!error) return FolderOfExecutable(absolute.lexically_normal().string());
    }
    // On failure current_path gives an empty path, so the result can be an empty string.
    return fs::current_path(error).string();
}

bool HoldsProgramFiles(const std::string& folder) {
    std::error_code error;
    return fs::is_regular_file(JoinPath(folder, MasterOptionsFileName), error);
}

std::string InstalledDataFolder(const std::string& executableFolder) {
    // "/usr/bin" gives "/usr/share/talvorin".
    return (fs::path(executableFolder).parent_path() / "share" / "talvorin").string();
}

UserEnvironment CurrentUserEnvironment() {
    UserEnvironment user;
    // An empty HOME counts as unset, and the account's home folder from the password database is
    // used instead.
    if (const char* home = std::getenv("HOME"); home && *home) {
        user.home = home;
    } else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
        user.home = account->pw_dir;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME")) user.xdgDataHome = data;
    return user;
}

ProgramFolderChoice ChooseProgramFolder(const std::string& executableFolder,
                                        const UserEnvironment& user) {
    if (HoldsProgramFiles(executableFolder)) return {executableFolder, {}};
    const std::string installed = InstalledDataFolder(executableFolder);
    const std::string folder = UserFolderPath(user.home, user.xdgDataHome);
    // Both failure cases keep the installed folder, and the problem text explains why.
    if (folder.empty()) return {installed, "The folder of this user is unknown: HOME is not set."};
    std::string problem = PrepareUserFolder(installed, folder);
    if (!problem.empty())
        return {installed, "The folder of this user is not ready: " + problem + "."};
    return {folder, {}};
}

}  // namespace talvorin
