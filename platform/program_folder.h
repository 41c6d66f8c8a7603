// The program folder: the folder that holds the running executable, where the program looks up
// all its files.
#pragma once

#include <string>

namespace talvorin {

// The folder of the running executable, without a trailing separator. Falls back to the folder
// of `argv0` and then to the working directory when the system cannot tell.
std::string ProgramFolder(const std::string& argv0 = "");

// The folder part of an executable's path ("/opt/talvorin/talvorin" -> "/opt/talvorin"); "." for
// a bare name.
std::string FolderOfExecutable(const std::string& executablePath);

}  // namespace talvorin
