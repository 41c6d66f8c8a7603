// OPTIONS.OPT / OPTIONS.MST and the orb files: one reader and writer for their shared format
// (line n's first 7 characters hold value n; the first empty line ends the table).
#pragma once

#include <string>
#include <string_view>

#include "common/message.h"
#include "common/tables.h"
#include "common/text_file.h"

namespace talvorin {

// Reads OPTIONS.OPT of the program folder into `options`. Returns an empty string on success,
// otherwise a message naming the file and what is wrong; `options` keeps what it held then.
std::string LoadProgramOptions(const std::string& programFolder, ProgramOptions& options);

// Writes the Options window's text to OPTIONS.OPT (dropping its final two characters and ending
// the file with one CR LF) and reloads the table. Returns an error message or "".
std::string SaveOptionsText(const std::string& programFolder, const std::string& editorText,
                            ProgramOptions& options);

// Copies OPTIONS.MST over OPTIONS.OPT byte for byte. Returns an error message or "".
std::string RestoreDefaultOptions(const std::string& programFolder);

// Reads the orb file at `path` into `orbs`. Returns an error message or "".
std::string ReadOrbFile(const std::string& path, OrbTable& orbs);

// The text an editor window shows for a file: each of its lines followed by CR LF. `error` is
// set (and the text empty) when the file cannot be read.
FileText EditorTextOfFile(const std::string& path);

// The editor's text as the file stores it: a final line end is dropped only when it is there
// (a text whose last line end the user deleted keeps every character), and each line, the last
// one too, ends with CR LF.
std::string EditorTextAsFile(std::string_view text);

// The orb editor's Save: the text written over the orb file at `path`. Nothing is reloaded: the
// aspect window and the printed table read the file again when they next need it. Returns an
// error message or "".
std::string SaveOrbText(const std::string& path, const std::string& editorText);

}  // namespace talvorin
