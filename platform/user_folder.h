// The user's own program folder of an installed copy: the files the program writes (settings,
// options, orb files, the print file, saved reports) live there, made on the first start from the
// installed defaults, which are never written.
#pragma once

#include <string>

namespace talvorin {

// The user's data folder for the program: $XDG_DATA_HOME/talvorin, else
// $HOME/.local/share/talvorin. A relative XDG_DATA_HOME counts as unset, as the XDG rules say;
// empty when neither gives an absolute folder.
std::string UserFolderPath(const std::string& home, const std::string& xdgDataHome);

// True for the files the user changes through the program (the options file and the orb files):
// once copied they are the user's and an installed copy never replaces them.
bool IsUsersOwnFile(const std::string& fileName);

// Makes the user's folder and copies into it every installed file it lacks; shipped tables and
// texts that differ from the installed copy (after an upgrade) are brought up to date, the user's
// own files are kept. Each copy goes through a temporary file and a rename. Returns the error
// text naming the file or folder, or an empty string when the folder is ready.
std::string PrepareUserFolder(const std::string& installedFolder, const std::string& userFolder);

}  // namespace talvorin
