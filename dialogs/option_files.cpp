/*
 * Reads and writes the options files and orb files, whose shared format is parsed by
 * ParseValueLines into float tables. ReadValueFile reads a whole file, capped in size, and copies
 * the parsed values into a table starting at index 1. The editor windows go through
 * EditorTextOfFile on opening and EditorTextAsFile on saving. Each writer replaces its file
 * through WriteFileAtomically. Every public function reports failure as a message string and
 * success as an empty one.
 */
#include "dialogs/option_files.h"

#include <algorithm>
#include <string_view>

#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/value_lines.h"

namespace talvorin {

namespace {

// The options and orb files are a few kilobytes; anything far larger is not one of them.
constexpr std::size_t MaxValueFileBytes = 1u << 20;

// Reads the value lines of `path` into values[1..]; entries past the file's last line keep theirs.
template <std::size_t N>
std::string ReadValueFile(const std::string& path, std::array<float, N>& values) {
    FileText file = ReadWholeFile(path, MaxValueFileBytes);
    if (!file.ok()) return path + " " + file.error;
    // N - 1 is the number of slots from index 1 to the end of the table; index 0 is never written
    // here.
    std::vector<float> read = ParseValueLines(file.content, static_cast<int>(N) - 1);
    std::copy(read.begin(), read.end(), values.begin() + 1);
    return {};
}

}  // namespace

std::string EditorTextAsFile(std::string_view text) {
    // Only one final line end is dropped, so "a\r\nb\r\n" becomes "a\r\nb", and the loop and the
    // closing CR LF rebuild exactly "a\r\nb\r\n".
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    } else if (text.ends_with('\n') || text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    std::string content;
    content.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            content += "\r\n";
            // A CR LF pair makes one line end, while a lone CR or a lone LF each make one:
            // "a\rb\nc" gives "a\r\nb\r\nc".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            content.push_back(c);
        }
    }
    return content + "\r\n";
}

FileText EditorTextOfFile(const std::string& path) {
    FileText file = ReadWholeFile(path, MaxValueFileBytes);
    if (!file.ok()) return {{}, path + " " + file.error};
    std::string text;
    text.reserve(file.content.size() + 64);
    for (const std::string& line : SplitLines(file.content)) text += line + "\r\n";
    return {std::move(text), {}};
}

std::string SaveOrbText(const std::string& path, const std::string& editorText) {
    std::string error = WriteFileAtomically(path, EditorTextAsFile(editorText));
    // An empty error stays empty, so success is still reported as "".
    return error.empty() ? error : path + " " + error;
}

std::string LoadProgramOptions(const std::string& programFolder, ProgramOptions& options) {
    return ReadValueFile(JoinPath(programFolder, OptionsFileName), options.value);
}

std::string SaveOptionsText(const std::string& programFolder, const std::string& editorText,
                            ProgramOptions& options) {
    std::string path = JoinPath(programFolder, OptionsFileName);
    std::string error = WriteFileAtomically(path, EditorTextAsFile(editorText));
    if (!error.empty()) return path + " " + error;
    // The table is reloaded only after a successful write; a failed reload returns the read error,
    // and the new file stays written.
    return LoadProgramOptions(programFolder, options);
}

std::string RestoreDefaultOptions(const std::string& programFolder) {
    FileText master =
        ReadWholeFile(JoinPath(programFolder, MasterOptionsFileName), MaxValueFileBytes);
    // A failed read and a failed write both give the one generic message. The master's bytes are
    // copied without any line-end conversion.
    if (master.ok() &&
        WriteFileAtomically(JoinPath(programFolder, OptionsFileName), master.content).empty()) {
        return {};
    }
    return "Error in operation. Cannot do what is requested.";
}

std::string ReadOrbFile(const std::string& path, OrbTable& orbs) {
    return ReadValueFile(path, orbs.value);
}

}  // namespace talvorin
