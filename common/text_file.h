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

// Reads the whole file; refuses files larger than maxBytes (error "is larger than N bytes").
FileText ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Splits a text into lines at CR LF, LF or a lone CR; a final line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

// Writes content to path through a temporary file and a rename. Returns the error text, or an
// empty string on success.
std::string WriteFileAtomically(const std::string& path, const std::string& content);

// The program folder joined with a file name ("folder/NAME").
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace talvorin
