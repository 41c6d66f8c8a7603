/*
 * Matches file names against wildcard patterns without regard to case, keeps and sorts the
 * matching names for a file list, picks the entry that names the current file, and joins a folder
 * and a chosen name. Case folding is done with std::toupper.
 */
#include "dialogs/file_chooser.h"

#include <algorithm>
#include <cctype>

namespace talvorin {

namespace {

char Folded(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

// "*" matches any run of characters, "?" matches any one character, and letters are compared
// case-folded.
bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with one back-track point: the last "*" seen.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || Folded(pattern[p]) == Folded(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> FileListEntries(std::vector<std::string> names, std::string_view pattern) {
    std::erase_if(names,
                  [&](const std::string& name) { return !MatchesFilePattern(name, pattern); });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Folded(x) < Folded(y); });
    });
    return names;
}

// Returns -1 for an empty list, and 0 when no entry names the current file.
int PreselectedEntry(const std::vector<std::string>& entries, std::string_view currentFile) {
    if (entries.empty()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        if (entry.size() > currentFile.size()) continue;
        const std::size_t start = currentFile.size() - entry.size();
        // The entry must be a whole name at the end of the path. "DATA.DAT" does not match
        // "C:/XDATA.DAT", because 'X' is not a separator.
        if (start > 0 && !IsSeparator(currentFile[start - 1])) continue;
        if (SameIgnoringCase(currentFile.substr(start), entry)) return static_cast<int>(i);
    }
    return 0;
}

std::string SelectedFilePath(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    // An empty folder still gets a separator, so the path starts with one.
    if (path.empty() || !IsSeparator(path.back())) path += FolderSeparator;
    return path.append(fileName);
}

}  // namespace talvorin
