// The logic of the file chooser: which entries of a folder its file list shows, which one is
// chosen in advance, and the path that "Select" returns. The window only lists and clicks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvorin {

// The folder separator of the paths the chooser returns.
inline constexpr char FolderSeparator = '/';

// True when `name` matches the list pattern ("*.ORB"): "*" stands for any run of characters,
// "?" for any one; letters match without regard to case, as the file list always did.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// The entries the file list shows for a folder holding the files `names`: those matching the
// pattern, sorted without regard to case.
std::vector<std::string> FileListEntries(std::vector<std::string> names, std::string_view pattern);

// The entry chosen in advance for the current file: the first entry whose name equals, without
// regard to case, the file name at the end of `currentFile`; else the first entry; -1 for an
// empty list. Only a whole file name counts, so "AL.ORB" is not taken for ".../NATAL.ORB".
int PreselectedEntry(const std::vector<std::string>& entries, std::string_view currentFile);

// The path "Select" returns: the folder, one separator (not doubled where the folder, a root,
// already ends in one) and the file name.
std::string SelectedFilePath(std::string_view folder, std::string_view fileName);

}  // namespace talvorin
