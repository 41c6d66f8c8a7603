#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace talvorin {

namespace fs = std::filesystem;

std::string FolderOfExecutable(const std::string& executablePath) {
    const fs::path parent = fs::path(executablePath).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string ProgramFolder(const std::string& argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) return self.parent_path().string();
    if (!argv0.empty()) {
        const fs::path absolute = fs::absolute(argv0, error);
        if (!error) return FolderOfExecutable(absolute.lexically_normal().string());
    }
    return fs::current_path(error).string();
}

}  // namespace talvorin
