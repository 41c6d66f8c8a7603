// The program folder: where the program looks up all its files. Run from a build folder (or any
// folder that holds the program files beside the executable) it is the executable's folder; an
// installed copy keeps its defaults read-only in <prefix>/share/talvorin and works in the user's
// own folder.
#pragma once

#include <string>

namespace talvorin {

// The folder of the running executable, without a trailing separator. Falls back to the folder
// of `argv0` and then to the working directory when the system cannot tell.
std::string ProgramFolder(const std::string& argv0 = "");

// The folder part of an executable's path ("/opt/talvorin/talvorin" -> "/opt/talvorin"); "." for
// a bare name.
std::string FolderOfExecutable(const std::string& executablePath);

// True when the folder holds the program files (the master options file marks it).
bool HoldsProgramFiles(const std::string& folder);

// The installed defaults of an executable in <prefix>/bin: <prefix>/share/talvorin.
std::string InstalledDataFolder(const std::string& executableFolder);

// What the user's environment says about the user's folders.
struct UserEnvironment {
    std::string home;         // $HOME, else the home folder of the account
    std::string xdgDataHome;  // $XDG_DATA_HOME
};
UserEnvironment CurrentUserEnvironment();

struct ProgramFolderChoice {
    std::string folder;
    std::string problem;  // empty, or why the user's folder could not be made (then the installed
                          // folder is used read-only and writing its files will fail)
};

// The folder the program reads and writes: the executable's folder when it holds the program
// files; else the user's folder, made or brought up to date from the installed defaults; else,
// when that cannot be made, the installed defaults themselves.
ProgramFolderChoice ChooseProgramFolder(const std::string& executableFolder,
                                        const UserEnvironment& user);

}  // namespace talvorin
