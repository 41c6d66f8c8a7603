// Whole-file reading and writing for the program folder's text files. Writes go to a temporary
// file in the same folder that replaces the target only when complete, so a failure never leaves
// half a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace talvorin {

struct FileText {
    std::string content;
    std::string error;  // empty on success: what went wrong, for a message naming the file
    bool ok() const { return error.empty(); }
};

// Reads the whole file; refuses files larger than maxBytes (error "is larger than N bytes") and
// anything that is not a regular file (a folder, pipe, socket or device), without waiting on it.
FileText ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Splits a text into lines at CR LF, LF or a lone CR; a final line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

// The temporary files of WriteFileAtomically are named "NAME.tmp" and random letters, created
// anew beside the target.
inline constexpr const char* TemporaryMarker = ".tmp";
inline constexpr std::size_t TemporarySuffixLength = 8;

// Writes content to path through a new temporary file that replaces the target only after a
// checked write, sync and close. Returns the error text with its cause ("cannot be written (No
// space left on device)"), or an empty string on success; on failure the target is untouched.
std::string WriteFileAtomically(const std::string& path, const std::string& content);

// For a writer that opens its file by name itself (the printer's PDF): ReserveTemporary creates a
// new empty temporary beside path and names it in temp; CommitTemporary syncs it and moves it
// over path, removing it on failure. Both return the error text, or an empty string.
std::string ReserveTemporary(const std::string& path, std::string& temp);
std::string CommitTemporary(const std::string& temp, const std::string& path);

// Removes the temporaries that a write cut off (a killed process) left beside the given files of
// `folder`: entries named "NAME.tmp..." for each NAME. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

// The program folder joined with a file name ("folder/NAME").
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace talvorin
